// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The About dialog and the context-menu requests that open it: right clicks
// and Shift+F10 through the window, as the platform delivers them, and the
// menu key's request as the toolkit hands it to the focus widget (the
// offscreen platform does not make one from the key). The dialog is modal, so
// what it shows is looked at, and it is closed, from inside its own event
// loop.
#include "AboutBox_Form.h"
#include "main_window_fixture.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <functional>

using caldrix::testing::MainWindowFixture;

namespace {

// The texts of the project's identity, from the build.
// REUSE-IgnoreStart (a text the dialog shows, not this file's copyright)
const QStringList kTexts{CALDRIX_NAME, "Version " CALDRIX_VERSION, "Copyright " CALDRIX_COPYRIGHT,
                         "Convert temperatures and compute the power or albedo needed to produce those "
                         "temperatures"};
// REUSE-IgnoreEnd
const QStringList kStart{"288.00", "15.00", "59.00", "30.00", "557.26"};

QLabel* label(const TAboutBox* dialog, const char* name) {
    return dialog->findChild<QLabel*>(QString::fromLatin1(name));
}

QPushButton* ok_button(const TAboutBox* dialog) {
    return dialog->findChild<QPushButton*>(QStringLiteral("OKButton"));
}

QStringList texts(const TAboutBox* dialog) {
    QStringList shown;
    for (const char* name : {"ProductName", "Version", "Copyright", "Comments"})
        shown << label(dialog, name)->text();
    return shown;
}

// The menu key's request, as the toolkit delivers it to the focus widget:
// at the caret, or the middle of a control without one.
void menu_key(QWidget* focus) {
    const QPoint at = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
    QApplication::sendEvent(focus, &event);
}

// Where a right click in the middle of `target` lands in its window.
QPoint middle_of(const QWidget* target) { return target->mapTo(target->window(), target->rect().center()); }

// A right click through the window, as the platform delivers it.
void right_click(QWidget* target) {
    QTest::mouseClick(target->window()->windowHandle(), Qt::RightButton, {}, middle_of(target));
}

void request(QWidget* target, bool keyboard) {
    if (keyboard) {
        target->setFocus(Qt::TabFocusReason);
        menu_key(target);
    } else {
        right_click(target);
    }
}

// Counts the showings of the dialog. Each time it is shown it notes what the
// dialog shows, runs `while_shown`, then closes it with `close`; should that
// fail, the dialog is closed anyway after a while so that no test hangs.
class DialogWatcher : public QObject {
  public:
    explicit DialogWatcher(TAboutBox* dialog) : dialog_(dialog) { dialog->installEventFilter(this); }

    std::function<void()> while_shown = [] {};
    std::function<void()> close = [this] { QTest::mouseClick(ok_button(dialog_), Qt::LeftButton); };

    int showings = 0;
    bool was_modal = false;
    bool was_active = false;
    QStringList shown;
    QRect geometry; // with the frame
    const QWindow* transient_parent = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == dialog_ && event->type() == QEvent::Show) {
            ++showings;
            QTimer::singleShot(0, this, [this] { on_shown(); });
        }
        return false;
    }

  private:
    void on_shown() {
        was_active = QTest::qWaitForWindowActive(dialog_);
        was_modal = QApplication::activeModalWidget() == dialog_ && dialog_->isModal();
        shown = texts(dialog_);
        geometry = dialog_->frameGeometry();
        transient_parent = dialog_->windowHandle()->transientParent();
        while_shown();
        close();
        QTimer::singleShot(3000, dialog_, [dialog = dialog_] {
            if (dialog->isVisible()) dialog->done(-1);
        });
    }

    TAboutBox* dialog_;
};

// The menu an edit box pops up after the dialog, once the window is active
// again, closed again. Waits for it while one is `expected`.
bool edit_menu_appeared(bool expected = false) {
    if (expected) (void)QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || !menu->isVisible()) return false;
    menu->close();
    return true;
}

// What a label shows, drawn into an image of its size.
QImage rendered(QLabel* label) {
    QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    label->render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

// The topmost row of an image that is not all white, or -1.
int first_inked_row(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) return y;
        }
    }
    return -1;
}

} // namespace

class TestAboutDialog : public QObject {
    Q_OBJECT

  private slots:
    // The last tests make the dialog without the main window.
    void initTestCase() { caldrix::prepare_application(); }
    void made_hidden_with_the_window();
    void request_opens_the_dialog_once_data();
    void request_opens_the_dialog_once();
    void shift_f10_is_a_request();
    void right_button_press_alone_opens_nothing();
    void second_showing_keeps_texts_and_place();
    void request_commits_nothing_data();
    void request_commits_nothing();
    void edit_menu_of_another_box_takes_the_focus();
    void main_window_is_blocked_while_shown();
    void closing_data();
    void closing();
    void ampersand_shows_as_itself();
    void description_wraps_and_is_clipped();
    void texts_fit_and_controls_do_not_overlap();
};

void TestAboutDialog::made_hidden_with_the_window() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    TAboutBox* dialog = f.window->about_box();
    QVERIFY(dialog != nullptr);
    QVERIFY(!dialog->isVisible());
    QVERIFY(dialog->isWindow());
    QCOMPARE(dialog->windowTitle(), QString("About"));
    QCOMPARE(dialog->size(), QSize(298, 213));
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    const Qt::WindowFlags flags = dialog->windowFlags();
    QCOMPARE(dialog->windowType(), Qt::Dialog);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(QFontInfo(label(dialog, "Comments")->font()).pixelSize(), 11);
    QVERIFY(ok_button(dialog)->isDefault());
}

void TestAboutDialog::request_opens_the_dialog_once_data() {
    QTest::addColumn<QString>("target"); // the window itself when empty
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<bool>("edit_menu");
    const bool mouse = false;
    const bool keyboard = true;
    QTest::newRow("right click on the background") << "" << mouse << false;
    QTest::newRow("right click on a label") << "Label10" << mouse << false;
    QTest::newRow("right click on a link label") << "TOA_UILabel" << mouse << false;
    QTest::newRow("right click on a label in a panel") << "Label21" << mouse << false;
    QTest::newRow("right click on Panel1") << "Panel1" << mouse << false;
    QTest::newRow("right click on a row panel") << "Panel3" << mouse << false;
    QTest::newRow("right click on a push button") << "TOA_UIButton" << mouse << false;
    QTest::newRow("right click on a radio button") << "Compute_AP_UIRadioButton" << mouse << false;
    QTest::newRow("right click on a disabled radio button") << "Compute_AA_UIRadioButton" << mouse << false;
    QTest::newRow("right click on an edit box") << "Temp_C_UIEdit" << mouse << true;
    QTest::newRow("menu key in an edit box") << "Power_UIEdit" << keyboard << true;
    QTest::newRow("menu key on a push button") << "Dummy_Compute_UIButton" << keyboard << false;
    QTest::newRow("menu key on a radio button") << "Compute_TP_UIRadioButton" << keyboard << false;
}

void TestAboutDialog::request_opens_the_dialog_once() {
    QFETCH(QString, target);
    QFETCH(bool, keyboard);
    QFETCH(bool, edit_menu);
    MainWindowFixture f;
    QVERIFY(f.ok);
    QWidget* widget = target.isEmpty() ? f.window.get() : f.find(target.toLatin1().constData());
    if (!keyboard) { // nothing lies over the control where the click lands
        QWidget* under = f.window->childAt(middle_of(widget));
        QCOMPARE(under ? under : f.window.get(), widget);
    }
    DialogWatcher watcher(f.window->about_box());
    request(widget, keyboard);
    QCOMPARE(watcher.showings, 1);
    QVERIFY(watcher.was_modal);
    QCOMPARE(watcher.shown, kTexts);
    // A dialog of the main window, never of the toolkit's hidden one: the
    // window manager keeps it above the calculator and brings it back.
    QCOMPARE(watcher.transient_parent, f.window->windowHandle());
    QCOMPARE(f.window->about_box()->result(), int(QDialog::Accepted));
    QCOMPARE(edit_menu_appeared(edit_menu), edit_menu);
}

void TestAboutDialog::shift_f10_is_a_request() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    DialogWatcher watcher(f.window->about_box());
    f.find("TOA_UIButton")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.window->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(watcher.showings, 1);
    QCOMPARE(watcher.shown, kTexts);
    QVERIFY(!edit_menu_appeared());
    QTRY_VERIFY(f.window->isActiveWindow());
    f.find("Temp_K_UIEdit")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.window->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(watcher.showings, 2);
    QVERIFY(edit_menu_appeared(true));
}

// The request comes with the release of the button, and the press moves no
// focus: the box being typed in keeps it.
void TestAboutDialog::right_button_press_alone_opens_nothing() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    f.click_and_type("Temp_C_UIEdit", "20");
    QWidget* toa = f.find("TOA_UIButton");
    DialogWatcher watcher(f.window->about_box());
    QTest::mousePress(f.window->windowHandle(), Qt::RightButton, {}, middle_of(toa));
    QCOMPARE(watcher.showings, 0);
    QCOMPARE(f.focused(), QString("Temp_C_UIEdit"));
    QTest::mouseRelease(f.window->windowHandle(), Qt::RightButton, {}, middle_of(toa));
    QCOMPARE(watcher.showings, 1);
    QCOMPARE(f.shown(), QStringList({"288.00", "20", "59.00", "30.00", "557.26"}));
}

void TestAboutDialog::second_showing_keeps_texts_and_place() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    TAboutBox* dialog = f.window->about_box();
    DialogWatcher watcher(dialog);
    watcher.while_shown = [dialog] { dialog->move(30, 40); };
    right_click(f.find("Label5"));
    QCOMPARE(watcher.showings, 1);
    QCOMPARE(watcher.geometry.center(), dialog->screen()->geometry().center());
    QVERIFY(!dialog->isVisible());
    QCOMPARE(texts(dialog), kTexts);

    watcher.while_shown = [] {};
    menu_key(f.find("Compute_AT_UIRadioButton"));
    QCOMPARE(watcher.showings, 2);
    QCOMPARE(watcher.shown, kTexts);
    QCOMPARE(watcher.geometry.topLeft(), QPoint(30, 40));
    QCOMPARE(dialog->pos(), QPoint(30, 40));
}

void TestAboutDialog::request_commits_nothing_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<bool>("edit_menu");
    QTest::addColumn<QString>("focus"); // afterwards
    QTest::addColumn<QStringList>("shown");
    const QStringList typed{"288.00", "20", "59.00", "30.00", "557.26"};
    const QStringList committed{"293.00", "20.00", "68.00", "30.00", "596.97"};
    QTest::newRow("right click on a label") << "Label11" << false << false << "Temp_C_UIEdit" << typed;
    QTest::newRow("right click on a push button")
        << "Dummy_Compute_UIButton" << false << false << "Temp_C_UIEdit" << typed;
    QTest::newRow("right click on a radio button")
        << "Compute_TA_UIRadioButton" << false << false << "Temp_C_UIEdit" << typed;
    QTest::newRow("right click on the box") << "Temp_C_UIEdit" << false << true << "Temp_C_UIEdit" << typed;
    // The other box's menu takes the focus to that box, as a click would:
    // that move commits the box being typed in, not the dialog.
    QTest::newRow("right click on another box")
        << "Albedo_UIEdit" << false << true << "Albedo_UIEdit" << committed;
    QTest::newRow("menu key in the box") << "Temp_C_UIEdit" << true << true << "Temp_C_UIEdit" << typed;
}

// The box being typed in loses the focus to the dialog only because another
// window became active (and, for its own menu, to a popup); neither is a
// move within the window, so the typed text stays uncommitted.
void TestAboutDialog::request_commits_nothing() {
    QFETCH(QString, target);
    QFETCH(bool, keyboard);
    QFETCH(bool, edit_menu);
    QFETCH(QString, focus);
    QFETCH(QStringList, shown);
    MainWindowFixture f;
    QVERIFY(f.ok);
    f.click_and_type("Temp_C_UIEdit", "20");
    QList<Qt::FocusReason> focus_out;
    DialogWatcher watcher(f.window->about_box());
    struct FocusOutSpy : QObject {
        QList<Qt::FocusReason>* reasons = nullptr;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::FocusOut) *reasons << static_cast<QFocusEvent*>(event)->reason();
            return false;
        }
    } spy;
    spy.reasons = &focus_out;
    f.edit("Temp_C_UIEdit")->installEventFilter(&spy);

    request(f.find(target.toLatin1().constData()), keyboard);
    QCOMPARE(watcher.showings, 1);
    QCOMPARE(focus_out.value(0), Qt::ActiveWindowFocusReason);
    QCOMPARE(edit_menu_appeared(edit_menu), edit_menu);
    // Offscreen, the menu takes the activation that was on its way back to
    // the window; a desktop gives a menu no activation.
    if (edit_menu) f.window->activateWindow();
    QTRY_VERIFY(f.window->isActiveWindow());
    QCOMPARE(f.focused(), focus);
    QCOMPARE(f.shown(), shown);
    QCOMPARE(f.window->values().Temp_C, shown[1] == "20" ? 15.0F : 20.0F);
}

// The edit menu of a box without the focus acts on the box the user then
// types in: that box has the focus while the menu shows, the box it came
// from was committed, and a paste from the menu is committed by Tab.
void TestAboutDialog::edit_menu_of_another_box_takes_the_focus() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    QGuiApplication::clipboard()->setText("123");
    f.click_and_type("Temp_C_UIEdit", "20");
    DialogWatcher watcher(f.window->about_box());
    right_click(f.find("Temp_F_UIEdit"));
    QCOMPARE(watcher.showings, 1);
    QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QCOMPARE(f.window->focusWidget(), f.find("Temp_F_UIEdit"));
    QVERIFY(!f.edit("Temp_F_UIEdit")->hasSelectedText());
    QCOMPARE(f.shown(), QStringList({"293.00", "20.00", "68.00", "30.00", "596.97"}));
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().remove('&').startsWith("Paste")) paste = action;
    }
    QVERIFY(paste != nullptr && paste->isEnabled());
    menu->close();
    paste->trigger();
    f.window->activateWindow(); // offscreen, the menu took the activation
    QTRY_VERIFY(f.window->isActiveWindow());
    QCOMPARE(f.focused(), QString("Temp_F_UIEdit"));
    QCOMPARE(f.edit("Temp_F_UIEdit")->text(), QString("12368.00"));
    f.key(Qt::Key_Tab);
    QCOMPARE(f.window->values().Temp_F, 12368.0F);
    QCOMPARE(f.edit("Temp_F_UIEdit")->text(), QString("12368.00"));
    QCOMPARE(f.edit("Temp_C_UIEdit")->text(), QString("6853.33"));
}

// While the dialog shows, a click on a preset button of the main window is
// not delivered, so nothing is recomputed.
void TestAboutDialog::main_window_is_blocked_while_shown() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    QWidget* toa = f.find("TOA_UIButton");
    DialogWatcher watcher(f.window->about_box());
    watcher.while_shown = [&] {
        QTest::mouseClick(f.window->windowHandle(), Qt::LeftButton, {},
                          toa->mapTo(f.window.get(), toa->rect().center()));
    };
    right_click(f.find("Label8"));
    QCOMPARE(watcher.showings, 1);
    QCOMPARE(f.shown(), kStart);
    f.click("TOA_UIButton");
    QCOMPARE(f.edit("Power_UIEdit")->text(), QString("1361.00"));
}

void TestAboutDialog::closing_data() {
    QTest::addColumn<Qt::Key>("key"); // Qt::Key_unknown: a click
    QTest::addColumn<bool>("close_button");
    QTest::addColumn<int>("result");
    QTest::newRow("OK clicked") << Qt::Key_unknown << false << int(QDialog::Accepted);
    QTest::newRow("Enter") << Qt::Key_Return << false << int(QDialog::Accepted);
    QTest::newRow("keypad Enter") << Qt::Key_Enter << false << int(QDialog::Accepted);
    QTest::newRow("Space") << Qt::Key_Space << false << int(QDialog::Accepted);
    QTest::newRow("close button") << Qt::Key_unknown << true << int(QDialog::Rejected);
}

void TestAboutDialog::closing() {
    QFETCH(Qt::Key, key);
    QFETCH(bool, close_button);
    QFETCH(int, result);
    MainWindowFixture f;
    QVERIFY(f.ok);
    TAboutBox* dialog = f.window->about_box();
    DialogWatcher watcher(dialog);
    bool open_after_esc = false;
    watcher.close = [&] {
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
        open_after_esc = dialog->isVisible();
        if (close_button) {
            dialog->windowHandle()->close(); // as the window manager asks
        } else if (key == Qt::Key_unknown) {
            QTest::mouseClick(ok_button(dialog), Qt::LeftButton);
        } else {
            QTest::keyClick(dialog->windowHandle(), key);
        }
    };
    right_click(f.window.get());
    QCOMPARE(watcher.showings, 1);
    QVERIFY(watcher.was_active);
    QVERIFY(open_after_esc);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), result);
}

// Drawn as it stands, an "&" keeps its place in the text; taken for an
// accelerator, it would vanish and underline the next letter.
void TestAboutDialog::ampersand_shows_as_itself() {
    TAboutBox dialog;
    dialog.set_texts({"R&D", "Version 1.0&2", "Copyright A & B", "Q&A"});
    QCOMPARE(texts(&dialog), QStringList({"R&D", "Version 1.0&2", "Copyright A & B", "Q&A"}));
    for (const char* name : {"ProductName", "Version", "Copyright", "Comments"}) {
        QLabel* shown = label(&dialog, name);
        QImage expected(shown->size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        painter.setFont(shown->font());
        painter.setPen(shown->palette().color(QPalette::WindowText));
        painter.drawText(shown->rect(), int(shown->alignment()) | Qt::TextWordWrap, shown->text());
        painter.end();
        QCOMPARE(rendered(shown), expected);
        QVERIFY(shown->width() >= shown->fontMetrics().horizontalAdvance(shown->text()));
    }
}

// The description wraps inside its box, from its top; a longer one is
// clipped at the bottom, so the first lines show whatever follows them.
void TestAboutDialog::description_wraps_and_is_clipped() {
    TAboutBox dialog;
    QLabel* comments = label(&dialog, "Comments");
    dialog.set_texts({{}, {}, {}, kTexts[3]});
    QVERIFY(comments->wordWrap());
    QCOMPARE(comments->size(), QSize(265, 49));
    const int needed = comments->heightForWidth(265);
    QVERIFY2(needed > comments->fontMetrics().lineSpacing() && needed <= 49,
             qPrintable(QString::number(needed)));
    QVERIFY(first_inked_row(rendered(comments)) < comments->fontMetrics().lineSpacing() / 2);

    const QString long_text = QString(kTexts[3] + ' ').repeated(3);
    dialog.set_texts({{}, {}, {}, long_text});
    QCOMPARE(comments->size(), QSize(265, 49));
    QVERIFY(comments->heightForWidth(265) > 49);
    const QImage clipped = rendered(comments);
    dialog.set_texts({{}, {}, {}, long_text + long_text});
    QCOMPARE(rendered(comments), clipped);
}

// With the program's own texts, every label holds its text, every control
// lies inside its parent, and none runs into another.
void TestAboutDialog::texts_fit_and_controls_do_not_overlap() {
    TAboutBox dialog;
    dialog.set_texts({kTexts[0], kTexts[1], kTexts[2], kTexts[3]});
    for (QWidget* parent : {static_cast<QWidget*>(&dialog), dialog.findChild<QWidget*>("Panel1")}) {
        const QList<QWidget*> children =
            parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* child : children) {
            QVERIFY2(parent->contentsRect().contains(child->geometry()), qPrintable(child->objectName()));
            for (QWidget* other : children) {
                QVERIFY2(other == child || !child->geometry().intersects(other->geometry()),
                         qPrintable(child->objectName() + " overlaps " + other->objectName()));
            }
            if (auto* text = qobject_cast<QLabel*>(child); text && !text->wordWrap()) {
                QVERIFY2(text->fontMetrics().horizontalAdvance(text->text()) <= text->width(),
                         qPrintable(text->objectName()));
            }
        }
    }
}

QTEST_MAIN(TestAboutDialog)
#include "tst_about_dialog.moc"
