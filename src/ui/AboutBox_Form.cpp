// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AboutBox_Form.h"

#include "designed_fonts.h"
#include "fixed_window_size.h"
#include "ui_AboutBox_Form.h"
#include "window_placement.h"

#include <QKeyEvent>
#include <QScreen>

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
        // Its frame centred on the screen, within the room the screen has.
        // Moving the dialog marks it as placed, so the toolkit neither
        // centres it over another window now nor moves it later.
        placed_ = true;
        place_frame(this, [this](QSize frame, const QRect& available) {
            return centred_within(screen()->geometry().center(), frame, available);
        });
    }
    QDialog::setVisible(visible);
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) return;
    QDialog::keyPressEvent(event);
}
