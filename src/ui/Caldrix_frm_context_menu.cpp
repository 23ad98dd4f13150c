// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's context-menu sequence: every request shows the About
// dialog, and over an edit box the box's edit menu follows once the dialog
// has closed.
#include "Caldrix_frm.h"

#include "AboutBox_Form.h"
#include "fixed_window_size.h"
#include "qvExtras.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

using caldrix::Box;

namespace {

// A request made here goes the way the toolkit's own go: to `target`, then
// up its parents while no one handles it.
void send_context_menu_request(QWidget* target, QContextMenuEvent::Reason reason, QPoint at) {
    QContextMenuEvent request(reason, at, target->mapToGlobal(at), QGuiApplication::keyboardModifiers());
    QCoreApplication::sendEvent(target, &request);
}

} // namespace

void TForm1::FormContextPopup(QObject* /*sender*/, QPoint /*mouse_position*/, bool& /*handled*/) {
    const Tqv_File_Version_Info& info = File_Version_Info();
    AboutBox->set_texts({info.ProductName, tr("Version %1").arg(info.FileVersion),
                         tr("Copyright %1").arg(info.LegalCopyright), info.FileDescription});
    AboutBox->exec();
    // The window the dialog came from is active again, with the focus where
    // it was, whatever the window manager would pick next.
    activateWindow();
}

// Labels, panels, buttons and radio buttons leave the request to their
// parent, so it reaches the window once, whichever control it began on. No
// default processing follows in the window itself.
void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    raise_context_popup(this, *event);
    event->ignore();
}

// FormContextPopup keeps the designed handler's signature, whose `handled`
// could stop the request's default processing; it never sets it, so the
// default processing always follows (over an edit box, its edit menu).
void TForm1::raise_context_popup(QObject* sender, const QContextMenuEvent& request) {
    const bool keyboard = request.reason() == QContextMenuEvent::Keyboard;
    bool handled = false;
    FormContextPopup(sender, keyboard ? QPoint(-1, -1) : request.pos(), handled);
}

// Shift+F10: a request to the focus widget, at its caret, as the menu key's.
void TForm1::request_context_menu_by_key() {
    QWidget* target = focusWidget() != nullptr ? focusWidget() : this;
    send_context_menu_request(target, QContextMenuEvent::Keyboard,
                              target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
}

// A right-button release at `at`, in the window's coordinates: a request to
// the control under it, as the toolkit would make it.
void TForm1::request_context_menu_at(QPoint at) {
    QWidget* target = childAt(at) != nullptr ? childAt(at) : this;
    send_context_menu_request(target, QContextMenuEvent::Mouse, target->mapFrom(this, at));
}

// The edit menu that follows the dialog. On X11 it opens once the window is
// active again, so that a screen reader hears the box get its focus back
// first and then the menu, which is not left open behind a window that has
// not yet got the keys. On Wayland a menu may only open in answer to the
// latest input, so it opens at once, in answer to the click or key press that
// closed the dialog; the window's activation comes much later there.
void TForm1::follow_with_edit_menu(Box box, const QContextMenuEvent& request) {
    pending_edit_menu_ = PendingEditMenu{box, request.reason(), request.pos()};
    if (isActiveWindow() || runs_on_wayland()) open_pending_edit_menu();
}

void TForm1::open_pending_edit_menu() {
    if (!pending_edit_menu_) return;
    const PendingEditMenu pending = *pending_edit_menu_;
    pending_edit_menu_.reset();
    if (!isVisible()) return; // closed meanwhile (the program is ending)
    QLineEdit* edit = edits_[static_cast<std::size_t>(pending.box)];
    if (!edit->hasFocus()) {
        // Whatever the menu does happens in the box that has the keys: the
        // box takes the focus first, as a left click gives it (nothing
        // selected), and the box that loses it is committed as on any move
        // within the window. Where the window is not active yet (Wayland),
        // that commit comes with its activation.
        edit->setFocus(Qt::MouseFocusReason);
        edit->deselect();
    }
    QContextMenuEvent request(pending.reason, pending.at, edit->mapToGlobal(pending.at));
    replaying_menu_request_ = true;
    QCoreApplication::sendEvent(edit, &request);
    replaying_menu_request_ = false;
    // A menu opened from the keyboard starts on its first item, which a
    // screen reader announces with the menu.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu != nullptr && pending.reason == QContextMenuEvent::Keyboard) {
        for (QAction* action : menu->actions()) {
            if (action->isEnabled() && !action->isSeparator()) {
                menu->setActiveAction(action);
                break;
            }
        }
    }
}
