// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening a target through the desktop. The test takes the desktop's place:
// it installs its own handlers for the schemes a target can turn into and
// records what would have been opened.
#include "qvExtras_2.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// The schemes a target could turn into, including ones that must be
// refused, so that a target let through by mistake shows up in the record.
const QStringList SCHEMES = {"http", "https", "file", "javascript", "ftp"};

// An http address of exactly `length` characters.
QString address_of_length(qsizetype length) {
    QString address = "http://example.org/";
    return address + QString(length - address.size(), 'a');
}

} // namespace

class TestShellOpen : public QObject {
    Q_OBJECT

  public slots:
    void open(const QUrl& url) { opened_ << url; }

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opens_data();
    void opens();

  private:
    QTemporaryDir dir_;
    QList<QUrl> opened_;
};

void TestShellOpen::initTestCase() {
    QVERIFY(dir_.isValid());
    QFile document(dir_.filePath("notes.txt"));
    QVERIFY(document.open(QIODevice::WriteOnly));
    // Relative names are looked up from the current directory.
    QVERIFY(QDir::setCurrent(dir_.path()));
    // Addresses read as relative paths too: the data page's address, and a
    // malformed one, stand on disk here as folders.
    QVERIFY(QDir().mkpath("http:/eosweb.larc.nasa.gov/PRODOCS/ceres/EBAF/Quality_Summaries/"
                          "CER_EBAF_Terra_Edition1A.html"));
    QVERIFY(QDir().mkpath("http:/exa mple.org"));
}

void TestShellOpen::init() {
    for (const QString& scheme : SCHEMES) QDesktopServices::setUrlHandler(scheme, this, "open");
}

void TestShellOpen::cleanup() {
    for (const QString& scheme : SCHEMES) QDesktopServices::unsetUrlHandler(scheme);
    opened_.clear();
}

void TestShellOpen::opens_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("show");
    QTest::addColumn<QList<QUrl>>("expected");

    const QUrl data_source(
        "http://eosweb.larc.nasa.gov/PRODOCS/ceres/EBAF/Quality_Summaries/CER_EBAF_Terra_Edition1A.html");
    QTest::newRow("DATA_SOURCE_URL") << QString(DATA_SOURCE_URL) << 1 << QList{data_source};
    QTest::newRow("DATA_SOURCE_URL, show command 0") << QString(DATA_SOURCE_URL) << 0 << QList{data_source};
    QTest::newRow("address before a folder of the same path")
        << QString(DATA_SOURCE_URL) << 1 << QList{data_source};

    QTest::newRow("300 characters") << address_of_length(300) << 1 << QList{QUrl(address_of_length(300))};
    QTest::newRow("301 characters") << address_of_length(301) << 1 << QList<QUrl>();
    QTest::newRow("empty") << QString() << 1 << QList<QUrl>();
    QTest::newRow("HTTPS://EXAMPLE.ORG/A")
        << "HTTPS://EXAMPLE.ORG/A" << 1 << QList{QUrl("https://example.org/A")};
    QTest::newRow("http://exa mple.org, also a folder") << "http://exa mple.org" << 1 << QList<QUrl>();
    QTest::newRow("http://example.org/%zz") << "http://example.org/%zz" << 1 << QList<QUrl>();
    QTest::newRow("http://") << "http://" << 1 << QList<QUrl>();
    QTest::newRow("www.example.org") << "www.example.org" << 1 << QList<QUrl>();
    QTest::newRow("javascript:alert(1)") << "javascript:alert(1)" << 1 << QList<QUrl>();
    QTest::newRow("file URL") << QUrl::fromLocalFile(dir_.filePath("notes.txt")).toString() << 1
                              << QList<QUrl>();
    QTest::newRow("missing document") << "missing.txt" << 1 << QList<QUrl>();

    const QUrl notes = QUrl::fromLocalFile(dir_.filePath("notes.txt"));
    QTest::newRow("document by absolute path") << dir_.filePath("notes.txt") << 1 << QList{notes};
    QTest::newRow("document by relative path") << "notes.txt" << 1 << QList{notes};
    QTest::newRow("folder") << dir_.path() << 1 << QList{QUrl::fromLocalFile(dir_.path())};
}

void TestShellOpen::opens() {
    QFETCH(QString, target);
    QFETCH(int, show);
    QFETCH(QList<QUrl>, expected);

    Shell_Open(target, show);
    QCOMPARE(opened_, expected);
}

QTEST_MAIN(TestShellOpen)
#include "tst_shell_open.moc"
