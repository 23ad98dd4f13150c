// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "single_line_edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

QString first_line(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\r') || text[i] == QLatin1Char('\n')) return text.left(i);
    }
    return text;
}

void SingleLineEdit::paste_first_line(QClipboard::Mode mode) {
    if (isReadOnly()) return;
    const QString line = first_line(QGuiApplication::clipboard()->text(mode));
    // As the toolkit's paste: nothing to paste over no selection changes
    // nothing; over a selection it removes the selection.
    if (!line.isEmpty() || hasSelectedText()) insert(line);
}

void SingleLineEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        // Ctrl+Shift+Insert is the X11 selection's paste key.
        const bool selection = QGuiApplication::clipboard()->supportsSelection() &&
                               event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        paste_first_line(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SingleLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection() ||
        isReadOnly()) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    deselect();
    paste_first_line(QClipboard::Selection);
    // The toolkit still ends the click, without a paste of its own.
    QMouseEvent rest(event->type(), event->position(), event->scenePosition(), event->globalPosition(),
                     Qt::NoButton, event->buttons(), event->modifiers(), event->pointingDevice());
    QLineEdit::mouseReleaseEvent(&rest);
}

// The toolkit's own edit menu, its Paste action pasting the first line.
void SingleLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (menu == nullptr) return;
    for (QAction* action : menu->actions()) {
        // The toolkit connects its Paste by the slot's name.
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste())) ||
            disconnect(action, &QAction::triggered, this, &QLineEdit::paste))
            connect(action, &QAction::triggered, this, [this] { paste_first_line(); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void SingleLineEdit::dropEvent(QDropEvent* event) {
    const QMimeData* dropped = event->mimeData();
    if (dropped == nullptr || !dropped->hasText() || first_line(dropped->text()) == dropped->text()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData line;
    line.setText(first_line(dropped->text()));
    QDropEvent cut(event->position(), event->possibleActions(), &line, event->buttons(), event->modifiers(),
                   event->type());
    cut.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&cut);
    event->setDropAction(cut.dropAction());
    event->setAccepted(cut.isAccepted());
}
