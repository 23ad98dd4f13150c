// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart_saver.h"

#include "chart_export.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

// Saving runs as a chain of dialogs that do not block, each step started by the signal of the one
// before. open_dialog() passes the chosen name to save_as(), which resolves it, asks before
// replacing a file and goes on to write(). A refusal, a declined replacement or a failed write
// leads back to open_dialog() with the name as typed, so the round ends only with a written file
// or a cancelled file dialog. The last filter and folder carry over from round to round.
ChartSaver::ChartSaver(QWidget* window, std::unique_ptr<const ChartPicture> picture)
    : QObject(window), window_(window), picture_(std::move(picture)) {}

void ChartSaver::save() { open_dialog({}); }

void ChartSaver::open_dialog(const QString& typed) {
    // Opened, not run in a loop of its own: the calculator stays usable, and
    // closing it ends the program with the dialog unanswered.
    auto* dialog = new QFileDialog(window_, QStringLiteral("Save chart"));
    dialog->setObjectName(QStringLiteral("SaveChartDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // Replacing is asked after the name's checks, so that nothing asks to
    // replace what is then refused (a FIFO, a device).
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    QStringList filters;
    for (const ExportFormat& format : export_formats()) filters << format.filter();
    dialog->setNameFilters(filters);
    // Must come before selectedNameFilter() is read below, as the suggested name takes its suffix
    // from the filter selected here.
    if (!last_filter_.isEmpty()) dialog->selectNameFilter(last_filter_);
    // Empty only until a folder is first settled; after that save_as() keeps it up to date.
    if (last_folder_.isEmpty()) {
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        last_folder_ = QDir(pictures).exists() ? pictures : QDir::homePath();
    }
    dialog->setDirectory(last_folder_);
    // No default suffix: the dialog would add it before the name is checked.
    const QString selected = dialog->selectedNameFilter();
    for (const ExportFormat& format : export_formats()) {
        if (format.filter() == selected) dialog->selectFile(QStringLiteral("caldrix-chart.") + format.suffix);
    }
    if (!typed.isEmpty()) dialog->selectFile(typed); // back after a refusal, with the name as it was
    // The filter is read when the signal arrives, not now, because the user may change it while
    // the dialog is open.
    connect(dialog, &QFileDialog::fileSelected, this,
            [this, dialog](const QString& file) { save_as(file, dialog->selectedNameFilter()); });
    dialog->open();
}

void ChartSaver::save_as(const QString& typed, const QString& filter) {
    // Filter and folder are remembered before the name is checked, so that a refused name reopens
    // the dialog where the user was.
    last_filter_ = filter;
    const QFileInfo typed_info(typed);
    // A typed folder that does not exist leaves the earlier one in place.
    if (typed_info.absoluteDir().exists()) last_folder_ = typed_info.absolutePath();
    QString refused;
    const ResolvedFile resolved = resolve_file(typed, filter, &refused);
    // A text in `refused` is what marks a refusal; `resolved` is not used then.
    if (!refused.isEmpty()) {
        tell(refused, typed);
        return;
    }
    if (QFileInfo::exists(resolved.file)) {
        auto* question = new QMessageBox(QMessageBox::Question, window_->windowTitle(),
                                         QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                             .arg(QDir::toNativeSeparators(resolved.file)),
                                         QMessageBox::Yes | QMessageBox::No, window_);
        question->setObjectName(QStringLiteral("ReplaceChartQuestion"));
        question->setAttribute(Qt::WA_DeleteOnClose);
        question->setDefaultButton(QMessageBox::No);
        // Captured by value, since save_as() has returned long before the answer comes.
        connect(question, &QMessageBox::finished, this, [this, resolved, typed](int answer) {
            if (answer == QMessageBox::Yes) {
                write(resolved.file, resolved.format, typed);
            } else {
                open_dialog(typed);
            }
        });
        question->open();
        return;
    }
    write(resolved.file, resolved.format, typed);
}

void ChartSaver::write(const QString& file, const ExportFormat& format, const QString& typed) {
    // Measured at each write, as the window may have moved to another screen since the dialog
    // opened.
    const ScreenMetrics screen{window_->devicePixelRatioF(), static_cast<qreal>(window_->logicalDpiX())};
    QString error;
    if (!export_chart(*picture_, screen, format, file, &error)) {
        tell(QStringLiteral("The chart could not be saved to %1.\n\n%2")
                 .arg(QDir::toNativeSeparators(file), error),
             typed);
    }
}

void ChartSaver::tell(const QString& message, const QString& typed) {
    auto* box =
        new QMessageBox(QMessageBox::Warning, window_->windowTitle(), message, QMessageBox::Ok, window_);
    box->setObjectName(QStringLiteral("SaveChartMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // However the message is closed, the file dialog follows.
    connect(box, &QMessageBox::finished, this, [this, typed] { open_dialog(typed); });
    box->open();
}
