// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The About dialog: product name, version, copyright and description of the
// program, shown modally when the main window gets a context-menu request.
// One instance is made at start-up and reused, so between showings it keeps
// the texts and the place of its last showing.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>

class QKeyEvent;

namespace Ui {
class TAboutBox;
}

class TAboutBox : public QDialog {
    Q_OBJECT

  public:
    // What the four labels show.
    struct Texts {
        QString ProductName;
        QString Version;
        QString Copyright;
        QString Comments;
    };

    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

    // Shows each text exactly as it stands: an "&" is drawn as "&", never as
    // a keyboard accelerator. The name, version and copyright labels size
    // themselves to their text; the description wraps inside its fixed box
    // and is clipped there.
    void set_texts(const Texts& texts);

    // Centred on the screen the first time it is shown; afterwards it opens
    // where it was when last closed.
    void setVisible(bool visible) override;

  protected:
    // There is no cancel button, so Esc does nothing; the close button and
    // Alt+F4 still close the dialog.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    std::unique_ptr<Ui::TAboutBox> ui;
    bool placed_ = false;
};
