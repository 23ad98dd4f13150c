// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Long values stay readable: every rewrite of a box (commit, preset,
// start-up, a restored text) shows the text from its first character, caret
// at the start and nothing selected, also in the box that keeps the focus
// after Enter. A box entered by Tab has its whole text selected, caret at the
// start. Checked on what the box draws, not only on its text.
#include "main_window_fixture.h"

#include <QImage>

using caldrix::testing::BOX_NAMES;
using caldrix::testing::MainWindowFixture;

namespace {

QRect caret_rect(const QLineEdit* box) { return box->inputMethodQuery(Qt::ImCursorRectangle).toRect(); }

// What `box` draws inside its frame, beside what a line edit of the same
// place and text draws with its caret at `position`. The frame and, in the
// focused box, the caret's own column are left out: they show the focus.
struct Drawn {
    QImage box;
    QImage reference;
};

Drawn draw(QLineEdit* box, int position) {
    QLineEdit reference(box->parentWidget());
    reference.setGeometry(box->geometry());
    reference.setText(box->text());
    reference.setCursorPosition(position);
    const QImage shown = box->grab().toImage();
    QRect inside = box->rect().adjusted(3, 3, -3, -3);
    if (box->hasFocus()) inside.setLeft(caret_rect(box).right() + 2);
    return {shown.copy(inside), reference.grab().toImage().copy(inside)};
}

// Where the box draws its caret, once painted: at its left edge only when
// the text is drawn from its first character.
bool caret_drawn_at_the_left(QLineEdit* box) {
    box->grab();
    return caret_rect(box).center().x() <= 4;
}

bool draws_from_start(QLineEdit* box) {
    const Drawn drawn = draw(box, 0);
    return drawn.box == drawn.reference;
}

} // namespace

class TestBoxRewrites : public QObject {
    Q_OBJECT

  private slots:
    void rewrites_show_the_start_data();
    void rewrites_show_the_start();
    void tab_entry_selects_with_the_caret_at_the_start_data();
    void tab_entry_selects_with_the_caret_at_the_start();
    void first_focus_selects_with_the_caret_at_the_start();
};

void TestBoxRewrites::rewrites_show_the_start_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("power");

    QTest::newRow("kelvin 30057, Tab") << "Temp_K_UIEdit"
                                       << "30057" << Qt::Key_Tab << "66110058496.00";
    QTest::newRow("kelvin 1e38, Tab") << "Temp_K_UIEdit"
                                      << "1e38" << Qt::Key_Tab << "557.26";
    // The kelvin box keeps the focus.
    QTest::newRow("kelvin 1e38, Enter") << "Temp_K_UIEdit"
                                        << "1e38" << Qt::Key_Return << "557.26";
    QTest::newRow("power 1e32, Enter") << "Power_UIEdit"
                                       << "1e32" << Qt::Key_Return << "1.00000003318135351E32";
    // A text that is no number is put back from the stored value.
    QTest::newRow("restored power, Tab") << "Power_UIEdit"
                                         << "a long text, not a number" << Qt::Key_Tab << "557.26";
    // A typed text longer than the one written back, which still does not
    // fit: the box had scrolled to the typed text's end.
    QTest::newRow("kelvin 1500.000000000000, Enter") << "Temp_K_UIEdit"
                                                     << "1500.000000000000" << Qt::Key_Return << "410062.50";
    QTest::newRow("kelvin 1500.000000000000, Tab") << "Temp_K_UIEdit"
                                                   << "1500.000000000000" << Qt::Key_Tab << "410062.50";
    QTest::newRow("power 410062.5000000000000000, Enter")
        << "Power_UIEdit"
        << "410062.5000000000000000" << Qt::Key_Return << "410062.50";
    QTest::newRow("kelvin 123456789012345678901234567890, Enter")
        << "Temp_K_UIEdit"
        << "123456789012345678901234567890" << Qt::Key_Return << "557.26";
    QTest::newRow("kelvin -1500.000000000000, Enter")
        << "Temp_K_UIEdit"
        << "-1500.000000000000" << Qt::Key_Return << "410062.50";
}

void TestBoxRewrites::rewrites_show_the_start() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(Qt::Key, key);
    QFETCH(QString, power);
    MainWindowFixture f;
    QVERIFY(f.ok);
    f.click_and_type(qPrintable(box), text);
    f.edit(qPrintable(box))->grab(); // painted after the typing, as a screen does after every key
    f.key(key);
    QCOMPARE(f.edit("Power_UIEdit")->text(), power);
    for (const char* name : BOX_NAMES) {
        QLineEdit* edit = f.edit(name);
        if (edit->hasFocus() && key == Qt::Key_Tab) continue; // entered by Tab: the other test
        QCOMPARE(edit->cursorPosition(), 0);
        QVERIFY2(!edit->hasSelectedText(), name);
        QVERIFY2(draws_from_start(edit), name);
    }
    // The check can see the fault: the long kelvin text drawn with the caret
    // at its end is not its start.
    QLineEdit* kelvin = f.edit("Temp_K_UIEdit");
    if (kelvin->fontMetrics().horizontalAdvance(kelvin->text()) > kelvin->width()) {
        const Drawn at_end = draw(kelvin, static_cast<int>(kelvin->text().size()));
        QVERIFY(at_end.box != at_end.reference);
    }
}

void TestBoxRewrites::tab_entry_selects_with_the_caret_at_the_start_data() {
    QTest::addColumn<QString>("typed_into");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left_from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("entered");

    QTest::newRow("Tab into Celsius 1e38") << "Temp_K_UIEdit"
                                           << "1e38"
                                           << "Temp_K_UIEdit" << Qt::Key_Tab << "Temp_C_UIEdit";
    QTest::newRow("Shift+Tab into power 1e32") << "Power_UIEdit"
                                               << "1e32"
                                               << "Albedo_UIEdit" << Qt::Key_Backtab << "Power_UIEdit";
    QTest::newRow("Shift+Tab into kelvin 1e38") << "Temp_K_UIEdit"
                                                << "1e38"
                                                << "Temp_C_UIEdit" << Qt::Key_Backtab << "Temp_K_UIEdit";
}

void TestBoxRewrites::tab_entry_selects_with_the_caret_at_the_start() {
    QFETCH(QString, typed_into);
    QFETCH(QString, typed);
    QFETCH(QString, left_from);
    QFETCH(Qt::Key, key);
    QFETCH(QString, entered);
    MainWindowFixture f;
    QVERIFY(f.ok);
    f.click_and_type(qPrintable(typed_into), typed);
    f.key(Qt::Key_Return);
    f.click(qPrintable(left_from));
    f.key(key);
    QCOMPARE(f.focused(), entered);
    QLineEdit* box = f.edit(qPrintable(entered));
    QVERIFY(box->text().size() > 12);
    QCOMPARE(box->selectedText(), box->text());
    QCOMPARE(box->cursorPosition(), 0);
    QVERIFY(caret_drawn_at_the_left(box));
}

// The first focus selects the kelvin box's text as keyboard entry does.
void TestBoxRewrites::first_focus_selects_with_the_caret_at_the_start() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    QLineEdit* kelvin = f.edit("Temp_K_UIEdit");
    QCOMPARE(kelvin->selectedText(), QString("288.00"));
    QCOMPARE(kelvin->cursorPosition(), 0);
    for (const char* name : BOX_NAMES) QCOMPARE(f.edit(name)->cursorPosition(), 0);
}

QTEST_MAIN(TestBoxRewrites)
#include "tst_box_rewrites.moc"
