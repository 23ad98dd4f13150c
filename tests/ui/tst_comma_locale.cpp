// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window under a German locale: the comma as the decimal separator, and
// Qt's own texts in German. CTest runs this program with LC_ALL=de_DE.UTF-8.
#include "main_window_fixture.h"
#include "number_text.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>
#include <locale.h>

using caldrix::testing::MainWindowFixture;

class TestCommaLocale : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void reads_and_writes_the_comma();
    void locale_change_applies_to_the_next_commit();
    void qt_texts_speak_german();
};

void TestCommaLocale::initTestCase() {
    const locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
    if (german == static_cast<locale_t>(nullptr)) {
        // CI generates the locale and must not pass by skipping.
        if (qEnvironmentVariableIsSet("CALDRIX_REQUIRE_LOCALES")) QFAIL("the de_DE.UTF-8 locale is missing");
        QSKIP("needs the de_DE.UTF-8 locale (tools/install-deps generates it)");
    }
    freelocale(german);
}

void TestCommaLocale::reads_and_writes_the_comma() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    QCOMPARE(f.shown(), QStringList({"288,00", "15,00", "59,00", "30,00", "557,26"}));
    f.click_and_type("Power_UIEdit", "1,361");
    f.key(Qt::Key_Tab);
    QCOMPARE(f.shown(), QStringList({"64,02", "-208,98", "-344,16", "30,00", "1,36"}));
}

// After a change of the regional settings the boxes keep the old separator
// until they are rewritten; a box committed with the old one keeps its value.
void TestCommaLocale::locale_change_applies_to_the_next_commit() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    const QByteArray saved = qgetenv("LC_ALL");
    const auto restore = qScopeGuard([&] { qputenv("LC_ALL", saved); });
    qputenv("LC_ALL", "C.UTF-8");
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(f.window.get(), &change);
    QCOMPARE(f.shown(), QStringList({"288,00", "15,00", "59,00", "30,00", "557,26"}));
    f.click("Temp_C_UIEdit");
    f.key(Qt::Key_Tab); // commits "15,00", which no longer reads
    QCOMPARE(f.shown(), QStringList({"288.00", "15.00", "59.00", "30.00", "557.26"}));
}

// The boxes' edit menu is Qt's, in the user's language; the window's own
// texts stay as they are.
void TestCommaLocale::qt_texts_speak_german() {
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm")) {
        if (qEnvironmentVariableIsSet("CALDRIX_REQUIRE_LOCALES")) QFAIL("Qt's German catalogue is missing");
        QSKIP("needs Qt's German catalogue qtbase_de.qm (package qt6-translations-l10n)");
    }
    MainWindowFixture f;
    QVERIFY(f.ok);
    QMenu* menu = f.open_edit_menu(f.edit("Power_UIEdit"));
    QVERIFY(menu != nullptr);
    QStringList items;
    for (const QAction* action : menu->actions()) items << action->text().section('\t', 0, 0);
    menu->close();
    QVERIFY2(items.contains(QString::fromUtf8("Einf&ügen")), qPrintable(items.join(", ")));
    QCOMPARE(f.find<QPushButton>("TOA_UIButton")->text(), QString("TOA = 1,361"));
}

QTEST_MAIN(TestCommaLocale)
#include "tst_comma_locale.moc"
