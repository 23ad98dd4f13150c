// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving the chart window's picture: the Save dialog, the checks on the name
// and the messages, all modal to the chart window only, so the calculator
// stays usable and can end the program with a dialog still open.
#pragma once

#include "chart_picture.h"
#include "export_formats.h"

#include <QObject>
#include <QString>
#include <memory>

class QWidget;

class ChartSaver : public QObject {
    Q_OBJECT

  public:
    // Saves `picture` for `window`, which owns the saver and the dialogs it
    // opens. The picture lives as long as the saver, so no answer of a
    // dialog can reach a picture that is gone.
    ChartSaver(QWidget* window, std::unique_ptr<const ChartPicture> picture);

    // Ctrl+S and the Save button: asks for a file, writes the picture into
    // it, and reports a refused name or a failed write in a message box,
    // after which the dialog asks again.
    void save();

  private:
    // `typed` is the name as the dialog gave it: the dialog opens again
    // with it after a refusal, a failed write or a "No" to replacing.
    void open_dialog(const QString& typed);
    void save_as(const QString& typed, const QString& filter);
    void write(const QString& file, const ExportFormat& format, const QString& typed);
    void tell(const QString& message, const QString& typed);

    QWidget* window_;
    std::unique_ptr<const ChartPicture> picture_;
    // The dialog starts where the last file of this run went, with its type.
    QString last_folder_;
    QString last_filter_;
};
