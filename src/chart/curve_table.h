// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sampled points of one curve as a table a screen reader can walk:
// the albedo or the power, the temperature in kelvin and in Celsius.
// Ctrl+C copies the whole table as tab-separated text.
#pragma once

#include "balance_curves.h"
#include "number_text.h"

#include <QAbstractTableModel>
#include <QTableView>

class CurveTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    CurveTableModel(const QString& across_title, QObject* parent);

    void set_curve(std::vector<caldrix::chart::CurvePoint> curve, const caldrix::DecimalSeparator& separator);
    // The whole table, a header line first, numbers other programs read
    // back exactly.
    QString tab_separated() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // Qt::DisplayRole: the chart's four-digit texts; Qt::UserRole: the
    // float itself.
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    float value(int row, int column) const;

    QString across_title_;
    std::vector<caldrix::chart::CurvePoint> curve_;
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
