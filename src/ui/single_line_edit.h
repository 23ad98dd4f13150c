// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's edit boxes hold one line, as the single-line boxes of the
// designed desktop do: text that comes in from outside (pasted, dropped) is
// cut at its first line break, CR or LF, whichever way it comes: Ctrl+V,
// Shift+Insert, the edit menu's Paste, the middle button's selection on X11,
// a drop. A copied spreadsheet cell ("1361\n") then gives the box "1361"
// instead of a text that looks right and is refused at the commit. Typed
// text passes untouched.
#pragma once

#include <QClipboard>
#include <QLineEdit>

// `text` up to its first CR or LF; all of it where it has none.
QString first_line(const QString& text);

class SingleLineEdit : public QLineEdit {
    Q_OBJECT

  public:
    using QLineEdit::QLineEdit;

    // As QLineEdit::paste(), with the first line of the clipboard's text;
    // `mode` Selection pastes X11's selection.
    void paste_first_line(QClipboard::Mode mode = QClipboard::Clipboard);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
