// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "curve_table.h"

#include "number_labels.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

namespace {

// Offers one sampled curve as a read-only table and copies it as text. set_table() replaces the
// whole content at once; the view then reads the prepared texts, while copying goes back to the
// floats. Rows are counted from the texts but index the floats too, so both lists of a DataTable
// must have the same length.
constexpr int COLUMNS = 3; // the across quantity, kelvin, Celsius

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

} // namespace

CurveTableModel::CurveTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void CurveTableModel::set_table(caldrix::chart::DataTable table, const caldrix::DecimalSeparator& separator) {
    // The swap has to stay between the two reset calls, so that views drop their old indexes and
    // read the new row count.
    beginResetModel();
    table_ = std::move(table);
    separator_ = separator;
    endResetModel();
}

int CurveTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and the cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int CurveTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : COLUMNS; }

QVariant CurveTableModel::data(const QModelIndex& index, int role) const {
    // Row and column need no further check: QAbstractTableModel::index() gives a valid index only
    // within rowCount() and columnCount().
    if (!index.isValid()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    if (role == Qt::DisplayRole) return text(table_.rows[row][column]);
    if (role == Qt::UserRole) return table_.values[row][column];
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant CurveTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return text(table_.headers[static_cast<std::size_t>(section)]);
}

// Plain ASCII numbers that read back as the floats themselves.
QString CurveTableModel::tab_separated() const {
    QString table;
    for (int column = 0; column < COLUMNS; ++column)
        table += headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() +
                 (column + 1 < COLUMNS ? '\t' : '\n');
    for (const std::array<float, 3>& row : table_.values) {
        for (std::size_t column = 0; column < row.size(); ++column)
            table += text(caldrix::chart::plain_number(row[column], separator_)) +
                     (column + 1 < row.size() ? '\t' : '\n');
    }
    return table;
}

CurveTable::CurveTable(const QString& name, CurveTableModel* model, QWidget* parent)
    : QTableView(parent), model_(model) {
    setObjectName(name);
    setModel(model);
    setTabKeyNavigation(false); // Tab leaves the table, the arrows walk it
    setSelectionBehavior(QAbstractItemView::SelectRows);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setVisible(false);
}

void CurveTable::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(model_->tab_separated());
        // Returning keeps the event from the base class, whose own copy would overwrite the
        // clipboard with the current cell alone.
        return;
    }
    QTableView::keyPressEvent(event);
}
