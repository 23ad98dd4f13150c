// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Worked examples through the real window: typed text, Tab, Enter, clicks on
// buttons and radio buttons. Every row starts from the start-up state and
// lists the boxes afterwards (kelvin, Celsius, Fahrenheit, albedo, power).
#include "main_window_fixture.h"

#include <QPushButton>
#include <utility>
#include <vector>

using caldrix::testing::MainWindowFixture;

namespace {

// One step of a row, replayed by commits(). Which fields count depends on kind: Type reads target
// and text, the two clicks read only target, and Key reads key, modifiers and text, where an empty
// text means an ordinary key press. The pointer in target is not owned and must last until the row
// runs; the rows pass string literals, which do.
struct Action {
    enum Kind { Type, Key, Click, MiddleClick } kind;
    const char* target = nullptr;
    QString text;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = {};
};

Action type(const char* box, const QString& text) { return {Action::Type, box, text, Qt::Key_unknown, {}}; }
Action key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    return {Action::Key, nullptr, {}, key, modifiers};
}
// Ctrl+M as the desktop delivers it: the key M carrying the carriage
// return it types.
Action ctrl_m(Qt::KeyboardModifiers modifiers) {
    return {Action::Key, nullptr, QStringLiteral("\r"), Qt::Key_M, Qt::ControlModifier | modifiers};
}
Action click(const char* control) { return {Action::Click, control, {}, Qt::Key_unknown, {}}; }
// The middle button, through the window as the platform delivers it.
Action middle_click(const char* control) { return {Action::MiddleClick, control, {}, Qt::Key_unknown, {}}; }

using Actions = std::vector<Action>;

// The boxes agree with each other: power times (1 - albedo) is what a body at the kelvin
// temperature radiates, here 557.26 * 0.70 = 390.08 at 288 K. Celsius is kelvin minus 273, without
// a fraction.
const QStringList kStart{"288.00", "15.00", "59.00", "30.00", "557.26"};
// Here 1361 * 0.70 = 952.70 is absorbed, which gives 360.03 K. Fahrenheit comes from the unrounded
// temperature: the shown 87.03 would give 188.65, not 188.66.
const QStringList kToa{"360.03", "87.03", "188.66", "30.00", "1361.00"};

} // namespace

// Makes the vector a metatype, the form in which QTest stores a column and QFETCH reads it back.
// The macro specializes a Qt template and so stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Actions)

class TestMainWindowCommits : public QObject {
    Q_OBJECT

  private slots:
    void commits_data();
    void commits();
};

// With the start-up selection, a new albedo or power recomputes the temperature, and a new
// temperature recomputes the power. Rows that need another selection click a radio button first.
void TestMainWindowCommits::commits_data() {
    QTest::addColumn<Actions>("actions");
    QTest::addColumn<QStringList>("expected");
    const Action tab = key(Qt::Key_Tab);
    const Action enter = key(Qt::Key_Return);

    QTest::newRow("start") << Actions{} << kStart;
    QTest::newRow("TOA button") << Actions{click("TOA_UIButton")} << kToa;
    // The temperature is held and the albedo follows from it: 1 - 390.08 / 1361 = 0.7134.
    QTest::newRow("TOA button computing albedo")
        << Actions{click("Compute_PA_UIRadioButton"), click("TOA_UIButton")}
        << QStringList{"288.00", "15.00", "59.00", "71.34", "1361.00"};
    QTest::newRow("TOA/4 button") << Actions{click("TOA_over_4_UIButton")}
                                  << QStringList{"254.58", "-18.42", "-1.15", "30.00", "340.25"};
    // A computed albedo is not limited to 0..100 as a typed one is: 1 - 390.08 / 340.25 = -0.1464.
    QTest::newRow("TOA/4 button computing albedo")
        << Actions{click("Compute_PA_UIRadioButton"), click("TOA_over_4_UIButton")}
        << QStringList{"288.00", "15.00", "59.00", "-14.64", "340.25"};
    QTest::newRow("celsius 20 then Tab") << Actions{type("Temp_C_UIEdit", "20"), tab}
                                         << QStringList{"293.00", "20.00", "68.00", "30.00", "596.97"};
    QTest::newRow("celsius 20 then Shift+Tab") << Actions{type("Temp_C_UIEdit", "20"), key(Qt::Key_Backtab)}
                                               << QStringList{"293.00", "20.00", "68.00", "30.00", "596.97"};
    // A typed albedo is limited to 0..100. 150 commits as 100, which absorbs nothing and gives 0
    // K; -5 then commits as 0, and the full 557.26 gives 314.86 K. The power must survive the
    // first commit for the second to come out right.
    QTest::newRow("albedo 150 then -5")
        << Actions{type("Albedo_UIEdit", "150"), tab, type("Albedo_UIEdit", "-5"), tab}
        << QStringList{"314.86", "41.86", "107.35", "0.00", "557.26"};
    QTest::newRow("albedo 150 keypad Enter")
        << Actions{type("Albedo_UIEdit", "150"), key(Qt::Key_Enter, Qt::KeypadModifier)}
        << QStringList{"0.00", "-273.00", "-459.40", "100.00", "557.26"};
    // At albedo 100 the power would be 390.08 / 0, so there is no result to show and the power box
    // keeps its value.
    QTest::newRow("albedo 150 computing power")
        << Actions{click("Compute_AP_UIRadioButton"), type("Albedo_UIEdit", "150"), tab}
        << QStringList{"288.00", "15.00", "59.00", "100.00", "557.26"};
    // The temperature is still 288 K after the commit without a result, so albedo 0 gives 390.08 /
    // 1.
    QTest::newRow("albedo 150 then -5 computing power")
        << Actions{click("Compute_AP_UIRadioButton"), type("Albedo_UIEdit", "150"), tab,
                   type("Albedo_UIEdit", "-5"), tab}
        << QStringList{"288.00", "15.00", "59.00", "0.00", "390.08"};
    // A typed power below zero commits as 0, which leads to 0 K.
    QTest::newRow("power -10 Enter") << Actions{type("Power_UIEdit", "-10"), enter}
                                     << QStringList{"0.00", "-273.00", "-459.40", "30.00", "0.00"};
    // With power 0 the albedo would need a division by zero; it keeps its 30.00, and the
    // temperature stays too.
    QTest::newRow("power -10 computing albedo")
        << Actions{click("Compute_PA_UIRadioButton"), type("Power_UIEdit", "-10"), enter}
        << QStringList{"288.00", "15.00", "59.00", "30.00", "0.00"};
    QTest::newRow("albedo 12.125 Enter") << Actions{type("Albedo_UIEdit", "12.125"), enter}
                                         << QStringList{"304.85", "31.85", "89.33", "12.13", "557.26"};
    // Enter leaves the focus in the box, so Tab commits a second time, now reading the rounded
    // 12.13 that the first commit wrote. The temperature moves from 304.85 to 304.84, while the
    // row above shows the result of the exact 12.125.
    QTest::newRow("albedo 12.125 Enter then Tab")
        << Actions{type("Albedo_UIEdit", "12.125"), enter, tab}
        << QStringList{"304.84", "31.84", "89.32", "12.13", "557.26"};
    // Leaving a box commits it even when nothing was typed. 1361.00 reads back as the exact value,
    // so nothing moves.
    QTest::newRow("TOA then leave the unchanged power box")
        << Actions{click("TOA_UIButton"), click("Power_UIEdit"), tab} << kToa;
    // The same commit from the kelvin box loses digits: the shown 360.03 is slightly below the
    // exact temperature, so the power comes back as 1360.94.
    QTest::newRow("TOA then leave the unchanged kelvin box")
        << Actions{click("TOA_UIButton"), click("Temp_K_UIEdit"), tab}
        << QStringList{"360.03", "87.03", "188.65", "30.00", "1360.94"};
    // The press commits with the old selection; the new one applies next time.
    QTest::newRow("radio press commits with the old selection")
        << Actions{type("Power_UIEdit", "1361"), click("Compute_PA_UIRadioButton")} << kToa;
    // The click commits 1361 by the old rule, giving 360.03 K. The next commit holds that
    // temperature and computes the albedo: 1 - 952.70 / 340.25 = -1.80.
    QTest::newRow("new selection applies from the next commit")
        << Actions{type("Power_UIEdit", "1361"), click("Compute_PA_UIRadioButton"),
                   type("Power_UIEdit", "340.25"), tab}
        << QStringList{"360.03", "87.03", "188.66", "-180.00", "340.25"};
    QTest::newRow("Compute button only commits")
        << Actions{type("Temp_C_UIEdit", "20"), click("Dummy_Compute_UIButton")}
        << QStringList{"293.00", "20.00", "68.00", "30.00", "596.97"};
    // A focused push button is clicked by Enter as by Space.
    QTest::newRow("Enter on the TOA button") << Actions{click("Albedo_UIEdit"), tab, tab, enter} << kToa;
    // Relies on the tab order: from the albedo box two Tabs reach the TOA button and three the
    // TOA/4 button. Each box left on the way commits its unchanged value.
    QTest::newRow("keypad Enter on the TOA/4 button")
        << Actions{click("Albedo_UIEdit"), tab, tab, tab, key(Qt::Key_Enter, Qt::KeypadModifier)}
        << QStringList{"254.58", "-18.42", "-1.15", "30.00", "340.25"};
    QTest::newRow("Space on the TOA button")
        << Actions{click("Albedo_UIEdit"), tab, tab, key(Qt::Key_Space)} << kToa;
    QTest::newRow("Enter on the Compute button does nothing")
        << Actions{type("Temp_C_UIEdit", "20"), click("Dummy_Compute_UIButton"), enter}
        << QStringList{"293.00", "20.00", "68.00", "30.00", "596.97"};
    QTest::newRow("clicking another box commits")
        << Actions{type("Temp_C_UIEdit", "20"), click("Albedo_UIEdit")}
        << QStringList{"293.00", "20.00", "68.00", "30.00", "596.97"};
    // The middle button pastes X11's selection into a box, taking the focus
    // there; on a button or a radio button it does nothing at all.
    QTest::newRow("middle click into another box commits")
        << Actions{type("Temp_C_UIEdit", "20"), middle_click("Albedo_UIEdit")}
        << QStringList{"293.00", "20.00", "68.00", "30.00", "596.97"};
    // A box still showing 20 instead of 20.00 is the sign that no commit took place, since a
    // commit rewrites the boxes with two decimals.
    QTest::newRow("middle click on a push button commits nothing")
        << Actions{type("Temp_C_UIEdit", "20"), middle_click("TOA_UIButton")}
        << QStringList{"288.00", "20", "59.00", "30.00", "557.26"};
    // Enter reveals where the focus is: in the Celsius box it commits 20, whereas on the TOA
    // button it would click it and set the power to 1361.00.
    QTest::newRow("middle click on a push button neither clicks nor focuses it")
        << Actions{type("Temp_C_UIEdit", "20"), middle_click("TOA_UIButton"), enter}
        << QStringList{"293.00", "20.00", "68.00", "30.00", "596.97"};
    QTest::newRow("middle click on a radio button commits nothing")
        << Actions{type("Temp_C_UIEdit", "20"), middle_click("Compute_TA_UIRadioButton")}
        << QStringList{"288.00", "20", "59.00", "30.00", "557.26"};
    // The commit by Enter still recomputes the power and leaves the albedo at 30.00, so the
    // start-up selection is in force.
    QTest::newRow("middle click on a radio button checks nothing")
        << Actions{type("Temp_C_UIEdit", "20"), middle_click("Compute_TA_UIRadioButton"), enter}
        << QStringList{"293.00", "20.00", "68.00", "30.00", "596.97"};
    QTest::newRow("power with blanks") << Actions{type("Power_UIEdit", "  1361  "), tab} << kToa;
    QTest::newRow("letters are restored") << Actions{type("Power_UIEdit", "abc"), tab} << kStart;
    QTest::newRow("empty box is restored") << Actions{type("Power_UIEdit", ""), tab} << kStart;
    QTest::newRow("comma under the point is restored")
        << Actions{type("Power_UIEdit", "1,361"), tab} << kStart;
    // The number is far beyond the range of a double, and the box treats it like unreadable text.
    QTest::newRow("kelvin 1e5000 is restored") << Actions{type("Temp_K_UIEdit", "1e5000"), tab} << kStart;
    // Enter with a command modifier is no Enter for the box.
    for (const auto& [name, modifier] :
         {std::pair{"Ctrl", Qt::ControlModifier}, std::pair{"Alt", Qt::AltModifier},
          std::pair{"Meta", Qt::MetaModifier}}) {
        QTest::addRow("%s+Enter commits nothing", name)
            << Actions{type("Temp_C_UIEdit", "20"), key(Qt::Key_Return, modifier)}
            << QStringList{"288.00", "20", "59.00", "30.00", "557.26"};
    }
    // Ctrl+M types the carriage return that Enter types.
    QTest::newRow("celsius 20 Ctrl+M") << Actions{type("Temp_C_UIEdit", "20"), ctrl_m({})}
                                       << QStringList{"293.00", "20.00", "68.00", "30.00", "596.97"};
    QTest::newRow("celsius 20 Ctrl+Shift+M")
        << Actions{type("Temp_C_UIEdit", "20"), ctrl_m(Qt::ShiftModifier)}
        << QStringList{"293.00", "20.00", "68.00", "30.00", "596.97"};
    for (const auto& [name, modifier] :
         {std::pair{"Alt", Qt::AltModifier}, std::pair{"Meta", Qt::MetaModifier}}) {
        QTest::addRow("Ctrl+%s+M commits nothing", name)
            << Actions{type("Temp_C_UIEdit", "20"), ctrl_m(modifier)}
            << QStringList{"288.00", "20", "59.00", "30.00", "557.26"};
    }
    QTest::newRow("Esc does nothing") << Actions{type("Temp_C_UIEdit", "20"), key(Qt::Key_Escape)}
                                      << QStringList{"288.00", "20", "59.00", "30.00", "557.26"};
    QTest::newRow("clicking a label commits nothing")
        << Actions{type("Temp_C_UIEdit", "20"), click("Label10")}
        << QStringList{"288.00", "20", "59.00", "30.00", "557.26"};
    // A disabled radio button takes no focus, so the Celsius box keeps both the focus and its
    // uncommitted text.
    QTest::newRow("clicking a disabled radio commits nothing")
        << Actions{type("Temp_C_UIEdit", "20"), click("Compute_PP_UIRadioButton")}
        << QStringList{"288.00", "20", "59.00", "30.00", "557.26"};
}

// Replays the row's steps in order on a window of its own and compares the boxes only once, after
// the last step. A row that has to prove something about a step in between needs a further step
// that makes it visible in the final values.
void TestMainWindowCommits::commits() {
    QFETCH(Actions, actions);
    QFETCH(QStringList, expected);
    MainWindowFixture f;
    QVERIFY(f.ok);
    for (const Action& action : actions) {
        switch (action.kind) {
        case Action::Type:
            f.click_and_type(action.target, action.text);
            break;
        case Action::Key:
            if (action.text.isEmpty()) {
                f.key(action.key, action.modifiers);
            } else {
                // The event must carry the text given by the row, so it is built here instead of
                // through f.key(), which is passed only key and modifiers. It goes straight to the
                // focused widget, so an earlier step must have put the focus into a box.
                QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), action.key, action.text,
                                    action.modifiers);
            }
            break;
        case Action::Click:
            f.click(action.target);
            break;
        // The braces give target a scope of its own within the switch. The centre of the control
        // is mapped to window coordinates because the click goes to the window, and Qt then picks
        // the widget under that point and decides about the focus.
        case Action::MiddleClick: {
            const QWidget* target = f.find(action.target);
            QTest::mouseClick(f.window->windowHandle(), Qt::MiddleButton, {},
                              target->mapTo(f.window.get(), target->rect().center()));
            break;
        }
        }
    }
    // Compares the texts, not the numbers, so rounding, the decimal separator and uncommitted
    // input all count.
    QCOMPARE(f.shown(), expected);
}

QTEST_MAIN(TestMainWindowCommits)
#include "tst_main_window_commits.moc"
