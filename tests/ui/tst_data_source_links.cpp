// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two link labels open the data page: exactly that address, once per
// click or double click, without touching the window's values or focus.
#include "main_window_fixture.h"
#include "qvExtras_2.h"

#include <QUrl>

using caldrix::testing::MainWindowFixture;
using caldrix::testing::UrlCatcher;

// Each row gets a fresh window, while the list of opened addresses belongs to the test object and
// outlives the row.
class TestDataSourceLinks : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void opens_the_page_once_data();
    void opens_the_page_once();

  private:
    UrlCatcher catcher_;
};

// QTest calls this before every data row; without it the second row would still hold the first
// row's address and the compare with a one-element list would fail.
void TestDataSourceLinks::init() { catcher_.opened.clear(); }

void TestDataSourceLinks::opens_the_page_once_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("double_click");
    QTest::newRow("TOA_UILabel click") << "TOA_UILabel" << false;
    QTest::newRow("Label23 click") << "Label23" << false;
    QTest::newRow("TOA_UILabel double click") << "TOA_UILabel" << true;
    QTest::newRow("Label23 double click") << "Label23" << true;
}

void TestDataSourceLinks::opens_the_page_once() {
    QFETCH(QString, label);
    QFETCH(bool, double_click);
    MainWindowFixture f;
    QVERIFY(f.ok);
    // Leaves an uncommitted edit in the box: if the click moved the focus, the box would commit,
    // 50 would turn into 50.00 and the temperature would change.
    f.click_and_type("Albedo_UIEdit", "50");
    QWidget* link = f.find(label.toLatin1().constData());
    const QPoint at = link->mapTo(f.window.get(), QPoint(10, link->height() / 2));
    // Through the window, as the platform delivers clicks.
    if (double_click) {
        // A double click contains a whole single click before its second press, so a label
        // reacting to both would add two addresses.
        QTest::mouseDClick(f.window->windowHandle(), Qt::LeftButton, {}, at);
    } else {
        QTest::mouseClick(f.window->windowHandle(), Qt::LeftButton, {}, at);
    }
    // Comparing whole lists checks number and address together, and a failure returns before
    // first() could meet an empty list.
    QCOMPARE(catcher_.opened, QList<QUrl>{QUrl(QString(DATA_SOURCE_URL))});
    QCOMPARE(catcher_.opened.first().toString(), QString("http://eosweb.larc.nasa.gov/PRODOCS/ceres/EBAF/"
                                                         "Quality_Summaries/CER_EBAF_Terra_Edition1A.html"));
    QCOMPARE(f.focused(), QString("Albedo_UIEdit"));
    QCOMPARE(f.shown(), QStringList({"288.00", "15.00", "59.00", "50", "557.26"}));
}

QTEST_MAIN(TestDataSourceLinks)
#include "tst_data_source_links.moc"
