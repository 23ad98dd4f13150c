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

enum Column { ACROSS, KELVIN, CELSIUS, COLUMNS };

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

} // namespace

CurveTableModel::CurveTableModel(const QString& across_title, QObject* parent)
    : QAbstractTableModel(parent), across_title_(across_title) {}

void CurveTableModel::set_curve(std::vector<caldrix::chart::CurvePoint> curve,
                                const caldrix::DecimalSeparator& separator) {
    beginResetModel();
    curve_ = std::move(curve);
    separator_ = separator;
    endResetModel();
}

int CurveTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(curve_.size());
}

int CurveTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : COLUMNS; }

// The Celsius temperature as the model derives it from kelvin.
float CurveTableModel::value(int row, int column) const {
    const caldrix::chart::CurvePoint& point = curve_[static_cast<std::size_t>(row)];
    switch (column) {
    case ACROSS:
        return point.x;
    case KELVIN:
        return point.kelvin;
    default:
        return caldrix::checked::to_single(caldrix::checked::sub(point.kelvin, caldrix::KELVIN_OFFSET)).value;
    }
}

QVariant CurveTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole)
        return text(caldrix::chart::readable_number(value(index.row(), index.column()), separator_));
    if (role == Qt::UserRole) return value(index.row(), index.column());
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant CurveTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    switch (section) {
    case ACROSS:
        return across_title_;
    case KELVIN:
        return QStringLiteral("Temperature (K)");
    default:
        return QStringLiteral("Temperature (°C)");
    }
}

QString CurveTableModel::tab_separated() const {
    QString table;
    for (int column = 0; column < COLUMNS; ++column)
        table += headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() +
                 (column + 1 < COLUMNS ? '\t' : '\n');
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < COLUMNS; ++column)
            table += text(caldrix::chart::plain_number(value(row, column), separator_)) +
                     (column + 1 < COLUMNS ? '\t' : '\n');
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
        return;
    }
    QTableView::keyPressEvent(event);
}
