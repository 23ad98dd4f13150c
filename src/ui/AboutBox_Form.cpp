// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AboutBox_Form.h"

#include "designed_fonts.h"
#include "fixed_window_size.h"
#include "ui_AboutBox_Form.h"

#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TAboutBox>()) {
    ui->setupUi(this);
    use_designed_pixel_fonts(this, {});

    // A fixed-size dialog with a close button only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    keep_fixed_size(this, QSize(298, 213));
    ui->OKButton->setFocus();
    connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::set_texts(const Texts& texts) {
    ui->ProductName->setText(texts.ProductName);
    ui->Version->setText(texts.Version);
    ui->Copyright->setText(texts.Copyright);
    ui->Comments->setText(texts.Comments);
    for (QLabel* label : {ui->ProductName, ui->Version, ui->Copyright}) label->adjustSize();
}

void TAboutBox::setVisible(bool visible) {
    if (visible && !placed_) {
        // The frame counts where the platform knows it before the first
        // showing. Moving the dialog marks it as placed, so the toolkit
        // neither centres it over another window now nor moves it later.
        placed_ = true;
        create();
        // On X11 the dialog's own frame is known only once the window
        // manager has framed it; the main window's is the same frame.
        QMargins frame = windowHandle()->frameMargins();
        if (frame.isNull() && parentWidget() != nullptr && parentWidget()->windowHandle() != nullptr)
            frame = parentWidget()->windowHandle()->frameMargins();
        QRect outer(QPoint(), size().grownBy(frame));
        outer.moveCenter(screen()->geometry().center());
        move(outer.topLeft());
    }
    QDialog::setVisible(visible);
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) return;
    QDialog::keyPressEvent(event);
}
