// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// When the window commits and where the focus goes: first focus, the Tab
// cycle, keyboard and mouse entry, arrow keys in a radio row, and the moves
// that must commit nothing (deactivation, popups, closing).
#include "main_window_fixture.h"

#include <QMenu>

using caldrix::testing::MainWindowFixture;

namespace {

// Another top-level window that takes the activation, as switching to
// another program does.
struct OtherProgram {
    // Waits until the window system reports this window active and keeps the answer in active. A
    // constructor cannot fail a test by itself, so each test that builds one has to check active
    // before going on.
    OtherProgram() {
        window.setGeometry(0, 0, 100, 100);
        window.show();
        window.activateWindow();
        active = QTest::qWaitForWindowActive(&window);
    }
    // Destroyed with the struct, so the activation stays away from the calculator only while the
    // OtherProgram lives or until the test calls activate().
    QWidget window;
    bool active = false;
};

} // namespace

// Each test builds its own MainWindowFixture, so no text, focus or radio choice carries over from
// one slot to the next. A slot ending in _data supplies the rows for the slot of the same name
// without that ending.
class TestMainWindowFocus : public QObject {
    Q_OBJECT

  private slots:
    void first_focus_selects_kelvin();
    void tab_cycle_data();
    void tab_cycle();
    void tab_stops_at_the_checked_radio_of_each_row();
    void keyboard_entry_selects_mouse_entry_does_not();
    void enter_keeps_the_focus_in_the_box();
    void arrow_keys_move_within_a_row_data();
    void arrow_keys_move_within_a_row();
    void leaving_the_window_commits_nothing();
    void press_while_inactive_commits_on_return();
    void popup_commits_nothing();
    void closing_commits_nothing();
};

void TestMainWindowFocus::first_focus_selects_kelvin() {
    MainWindowFixture f;
    // QVERIFY returns from the slot when it fails, so nothing below runs on a window that did not
    // come up.
    QVERIFY(f.ok);
    QCOMPARE(f.focused(), QString("Temp_K_UIEdit"));
    QCOMPARE(f.edit("Temp_K_UIEdit")->selectedText(), QString("288.00"));
}

void TestMainWindowFocus::tab_cycle_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QStringList>("order");
    const QStringList forward{"Temp_C_UIEdit",
                              "Temp_F_UIEdit",
                              "Power_UIEdit",
                              "Albedo_UIEdit",
                              "Dummy_Compute_UIButton",
                              "TOA_UIButton",
                              "TOA_over_4_UIButton",
                              "Compute_PT_UIRadioButton",
                              "Compute_AT_UIRadioButton",
                              "Compute_TP_UIRadioButton",
                              "Temp_K_UIEdit"};
    // Both orders start from the kelvin box and must end there. Skipping the first reversed entry
    // drops Temp_K_UIEdit, so the list runs from Compute_TP_UIRadioButton down to Temp_C_UIEdit;
    // the kelvin box is then put back at the end, giving 11 stops again.
    QStringList backward(forward.rbegin() + 1, forward.rend());
    backward << "Temp_K_UIEdit";
    QTest::newRow("Tab") << Qt::Key_Tab << forward;
    QTest::newRow("Shift+Tab") << Qt::Key_Backtab << backward;
}

void TestMainWindowFocus::tab_cycle() {
    QFETCH(Qt::Key, key);
    QFETCH(QStringList, order);
    MainWindowFixture f;
    QVERIFY(f.ok);
    QStringList visited;
    for (qsizetype i = 0; i < order.size(); ++i) {
        f.key(key);
        visited << f.focused();
    }
    // Comparing whole lists after the loop lets the cycle finish even if one stop is wrong.
    QCOMPARE(visited, order);
}

// The toolkit alone would enter a row at its first enabled button.
void TestMainWindowFocus::tab_stops_at_the_checked_radio_of_each_row() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    // These three are the radios that the plain Tab cycle does not stop at, so the result depends
    // on the new choice in each row.
    f.click("Compute_PA_UIRadioButton");
    f.click("Compute_AP_UIRadioButton");
    f.click("Compute_TA_UIRadioButton");
    // Brings the focus back to the start of the cycle, so that 11 presses go round once.
    f.click("Temp_K_UIEdit");
    QStringList visited;
    for (int i = 0; i < 11; ++i) {
        f.key(Qt::Key_Tab);
        visited << f.focused();
    }
    // Stops 0 to 6 are the other four boxes and the three buttons, 7 to 9 the radio rows, and 10
    // the kelvin box again.
    QCOMPARE(visited.mid(7, 3), QStringList({"Compute_PA_UIRadioButton", "Compute_AP_UIRadioButton",
                                             "Compute_TA_UIRadioButton"}));
}

void TestMainWindowFocus::keyboard_entry_selects_mouse_entry_does_not() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    f.key(Qt::Key_Tab);
    QCOMPARE(f.edit("Temp_C_UIEdit")->selectedText(), QString("15.00"));
    f.key(Qt::Key_Backtab);
    QCOMPARE(f.edit("Temp_K_UIEdit")->selectedText(), QString("288.00"));
    f.click("Power_UIEdit");
    QCOMPARE(f.focused(), QString("Power_UIEdit"));
    QVERIFY(!f.edit("Power_UIEdit")->hasSelectedText());
}

void TestMainWindowFocus::enter_keeps_the_focus_in_the_box() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    f.click_and_type("Temp_C_UIEdit", "20");
    f.key(Qt::Key_Return);
    QCOMPARE(f.focused(), QString("Temp_C_UIEdit"));
    // The typed "20" turning into "20.00" is the sign of a commit; the power moving from 557.26 to
    // 596.97 shows that the other quantities followed.
    QCOMPARE(f.edit("Temp_C_UIEdit")->text(), QString("20.00"));
    QCOMPARE(f.edit("Power_UIEdit")->text(), QString("596.97"));
}

void TestMainWindowFocus::arrow_keys_move_within_a_row_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("power row, Left") << "Compute_PT_UIRadioButton" << Qt::Key_Left
                                     << "Compute_PA_UIRadioButton";
    QTest::newRow("power row, Left wraps")
        << "Compute_PA_UIRadioButton" << Qt::Key_Left << "Compute_PT_UIRadioButton";
    QTest::newRow("power row, Right wraps")
        << "Compute_PT_UIRadioButton" << Qt::Key_Right << "Compute_PA_UIRadioButton";
    QTest::newRow("albedo row skips the disabled middle")
        << "Compute_AT_UIRadioButton" << Qt::Key_Down << "Compute_AP_UIRadioButton";
    QTest::newRow("temperature row, Up")
        << "Compute_TP_UIRadioButton" << Qt::Key_Up << "Compute_TA_UIRadioButton";
}

void TestMainWindowFocus::arrow_keys_move_within_a_row() {
    QFETCH(QString, start);
    QFETCH(Qt::Key, key);
    QFETCH(QString, expected);
    MainWindowFixture f;
    QVERIFY(f.ok);
    // The click both checks the radio and gives it the focus. The temporary from toLatin1() lives
    // until the end of this statement, so its pointer must not be stored for later use.
    f.click(start.toLatin1().constData());
    f.key(key);
    QCOMPARE(f.focused(), expected);
    // Focus alone is not enough: the arrow key must also move the check mark, and the old radio
    // must lose it.
    QVERIFY(f.find<QRadioButton>(expected.toLatin1().constData())->isChecked());
    QVERIFY(!f.find<QRadioButton>(start.toLatin1().constData())->isChecked());
}

void TestMainWindowFocus::leaving_the_window_commits_nothing() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    f.click_and_type("Temp_C_UIEdit", "20");
    OtherProgram other;
    // Without this check the test could pass simply because the calculator never lost the
    // activation.
    QVERIFY(other.active);
    // The order is kelvin, Celsius, Fahrenheit, albedo, power. A bare "20" beside four start
    // values means the entry is still pending.
    QCOMPARE(f.shown(), QStringList({"288.00", "20", "59.00", "30.00", "557.26"}));
    QVERIFY(f.activate());
    QCOMPARE(f.focused(), QString("Temp_C_UIEdit"));
    // Coming back must not commit either: the pending text stays and its box has the focus again.
    QCOMPARE(f.shown(), QStringList({"288.00", "20", "59.00", "30.00", "557.26"}));
}

// The press reaches the inactive window before its activation: the focus
// moves to the other box without the first one hearing of it.
void TestMainWindowFocus::press_while_inactive_commits_on_return() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    f.click_and_type("Temp_C_UIEdit", "20");
    OtherProgram other;
    QVERIFY(other.active);
    f.click("Albedo_UIEdit");
    QVERIFY(f.activate());
    QCOMPARE(f.focused(), QString("Albedo_UIEdit"));
    // The pending 20 is now committed: 20 + 273 = 293 and 20 × 9 / 5 + 32 = 68. The albedo box
    // only received the focus, so it keeps 30.00.
    QCOMPARE(f.shown(), QStringList({"293.00", "20.00", "68.00", "30.00", "596.97"}));
}

void TestMainWindowFocus::popup_commits_nothing() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    f.click_and_type("Temp_C_UIEdit", "20");
    QMenu menu;
    menu.addAction("Item");
    menu.popup(f.window->mapToGlobal(QPoint(10, 10)));
    // The menu has to be really on screen before it closes, or the calculator would never have met
    // a popup.
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    menu.close();
    QCOMPARE(f.shown(), QStringList({"288.00", "20", "59.00", "30.00", "557.26"}));
}

void TestMainWindowFocus::closing_commits_nothing() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    f.click_and_type("Temp_C_UIEdit", "20");
    f.window->close();
    // The window object outlives close(), so its stored values can still be read: 15 remains
    // although the box shows 20. The F suffix keeps both sides float, as QCOMPARE expects matching
    // types.
    QCOMPARE(f.window->values().Temp_C, 15.0F);
    QCOMPARE(f.shown(), QStringList({"288.00", "20", "59.00", "30.00", "557.26"}));
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindowFocus)
#include "tst_main_window_focus.moc"
