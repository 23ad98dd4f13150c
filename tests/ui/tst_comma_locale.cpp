// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window under a locale whose decimal separator is the comma. CTest runs
// this program with LC_ALL=de_DE.UTF-8.
#include "main_window_fixture.h"
#include "number_text.h"

#include <locale.h>

using caldrix::testing::MainWindowFixture;

class TestCommaLocale : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void reads_and_writes_the_comma();
    void locale_change_applies_to_the_next_commit();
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

QTEST_MAIN(TestCommaLocale)
#include "tst_comma_locale.moc"
