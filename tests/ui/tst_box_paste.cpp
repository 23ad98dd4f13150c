// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Text pasted into a box keeps only its first line, through every way a
// paste comes in. A copied spreadsheet cell holds
// "1361\n": the box must then hold 1361, which Enter commits.
#include "main_window_fixture.h"

#include <QClipboard>
#include <QMimeData>

using caldrix::testing::MainWindowFixture;

namespace {

enum class PastePath { CtrlV, ShiftInsert, EditMenu };

const QStringList kStart{"288.00", "15.00", "59.00", "30.00", "557.26"};
const QStringList kToa{"360.03", "87.03", "188.66", "30.00", "1361.00"};

// Chooses Paste in the box's edit menu, as a right click opens it.
bool paste_from_edit_menu(const MainWindowFixture& f, QLineEdit* box) {
    QMenu* menu = f.open_edit_menu(box);
    if (menu == nullptr) return false;
    const QString paste_keys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().endsWith(paste_keys)) paste = action;
    }
    menu->close();
    if (paste == nullptr || !paste->isEnabled()) return false;
    paste->trigger();
    f.window->activateWindow(); // offscreen, the menu took the activation
    return QTest::qWaitForWindowActive(f.window.get());
}

} // namespace

Q_DECLARE_METATYPE(PastePath)

class TestBoxPaste : public QObject {
    Q_OBJECT

  private slots:
    void paste_keeps_the_first_line_data();
    void paste_keeps_the_first_line();
    void drop_keeps_the_first_line();
};

void TestBoxPaste::paste_keeps_the_first_line_data() {
    QTest::addColumn<PastePath>("path");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("after_enter");
    const struct {
        const char* name;
        QString clipboard;
        QString pasted;
        QStringList after_enter;
    } texts[] = {
        {"LF", "1361\n", "1361", kToa},
        {"CRLF", "1361\r\n", "1361", kToa},
        {"CR", "1361\r", "1361", kToa},
        {"a break in the middle", "1361\n42\n", "1361", kToa},
        {"blanks, then a break", " 1361 \n", " 1361 ", kToa},
        {"a break first", "\r\n1361", "", kStart}, // the box empties, Enter puts the value back
        {"one line", "1361", "1361", kToa},
    };
    const std::pair<const char*, PastePath> paths[] = {{"Ctrl+V", PastePath::CtrlV},
                                                       {"Shift+Insert", PastePath::ShiftInsert},
                                                       {"edit menu", PastePath::EditMenu}};
    for (const auto& [path_name, path] : paths) {
        for (const auto& text : texts) {
            QTest::addRow("%s, %s", path_name, text.name)
                << path << text.clipboard << text.pasted << text.after_enter;
        }
    }
}

// The whole power box replaced by the paste, then Enter.
void TestBoxPaste::paste_keeps_the_first_line() {
    QFETCH(PastePath, path);
    QFETCH(QString, clipboard);
    QFETCH(QString, pasted);
    QFETCH(QStringList, after_enter);
    MainWindowFixture f;
    QVERIFY(f.ok);
    QGuiApplication::clipboard()->setText(clipboard);
    QLineEdit* box = f.edit("Power_UIEdit");
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    switch (path) {
    case PastePath::CtrlV:
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case PastePath::ShiftInsert:
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case PastePath::EditMenu:
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(paste_from_edit_menu(f, box));
        break;
    }
    QCOMPARE(box->text(), pasted);
    QCOMPARE(f.focused(), QString("Power_UIEdit"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(f.shown(), after_enter);
}

// Text dragged from another program and dropped on the box.
void TestBoxPaste::drop_keeps_the_first_line() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    QLineEdit* box = f.edit("Power_UIEdit");
    QMimeData dragged;
    dragged.setText("1361\n42\n");
    const QPoint at(3, box->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, {});
    QApplication::sendEvent(box, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, {});
    QApplication::sendEvent(box, &drop);
    QCOMPARE(box->text(), QString("1361557.26"));
}

QTEST_MAIN(TestBoxPaste)
#include "tst_box_paste.moc"
