// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One curve at round steps of its across axis as a table a screen reader
// can walk: the albedo or the power, the temperature in kelvin and in
// Celsius. Ctrl+C copies the whole table as tab-separated text.
#pragma once

#include "data_table.h"
#include "number_text.h"

#include <QAbstractTableModel>
#include <QTableView>

class CurveTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit CurveTableModel(QObject* parent);

    void set_table(caldrix::chart::DataTable table, const caldrix::DecimalSeparator& separator);
    // The whole table, a header line first, numbers other programs read
    // back exactly.
    QString tab_separated() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // Qt::DisplayRole: the table's texts, one notation to a column;
    // Qt::UserRole: the float itself.
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    caldrix::chart::DataTable table_;
    caldrix::DecimalSeparator separator_;
};

class CurveTable : public QTableView {
    Q_OBJECT

  public:
    CurveTable(const QString& name, CurveTableModel* model, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    CurveTableModel* model_;
};
