// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's keyboard navigation: its own Tab cycle, and the arrow
// keys within a row of radio buttons.
#include "Caldrix_frm.h"

#include "ui_Caldrix_frm.h"

#include <QRadioButton>
#include <algorithm>

// Within a row the arrow keys move to the row's other enabled radio button,
// wrapping, and check it.
bool TForm1::move_within_radio_row(QRadioButton* from, int key) {
    int step = 0;
    if (key == Qt::Key_Right || key == Qt::Key_Down) step = 1;
    if (key == Qt::Key_Left || key == Qt::Key_Up) step = -1;
    if (step == 0) return false;
    QList<QRadioButton*> row;
    for (QRadioButton* radio :
         from->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (radio->isEnabled()) row << radio;
    }
    std::sort(row.begin(), row.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    const qsizetype at = row.indexOf(from);
    if (at < 0) return false;
    QRadioButton* to = row[(at + step + row.size()) % row.size()];
    to->setFocus(Qt::OtherFocusReason);
    to->setChecked(true);
    return true;
}

// Edit boxes, buttons, then the checked radio button of each row.
QList<QWidget*> TForm1::tab_cycle() const {
    QList<QWidget*> cycle{ui->Temp_K_UIEdit, ui->Temp_C_UIEdit,      ui->Temp_F_UIEdit,
                          ui->Power_UIEdit,  ui->Albedo_UIEdit,      ui->Dummy_Compute_UIButton,
                          ui->TOA_UIButton,  ui->TOA_over_4_UIButton};
    for (QWidget* row : {ui->Panel2, ui->Panel3, ui->Panel4}) {
        for (QRadioButton* radio : row->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
            if (radio->isChecked()) cycle << radio;
        }
    }
    return cycle;
}

// Our own Tab order: the toolkit would enter a radio row at its first enabled
// button rather than the checked one.
bool TForm1::focusNextPrevChild(bool next) {
    const QList<QWidget*> cycle = tab_cycle();
    QWidget* current = focusWidget();
    qsizetype at = cycle.indexOf(current);
    if (at < 0 && current != nullptr) { // an unchecked radio button: find its row's place
        for (qsizetype i = 0; i < cycle.size(); ++i) {
            if (cycle[i]->parentWidget() == current->parentWidget() && qobject_cast<QRadioButton*>(current))
                at = i;
        }
    }
    const qsizetype count = cycle.size();
    const qsizetype to = at < 0 ? 0 : (at + (next ? 1 : count - 1)) % count;
    cycle[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
