// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart_opener.h"

#include "Caldrix_frm.h"
#include "window_placement.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

namespace {

QString& module_file_override() {
    static QString file;
    return file;
}

} // namespace

ChartOpener::ChartOpener(TForm1& form) : form_(form) {}

// The chart window goes before the module is unloaded at exit.
ChartOpener::~ChartOpener() = default;

QString ChartOpener::module_file() {
    if (!module_file_override().isEmpty()) return module_file_override();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" CALDRIX_CHART_MODULE_FROM_PROGRAM);
}

void ChartOpener::set_module_file(const QString& file) { module_file_override() = file; }

const caldrix::Quantities& ChartOpener::values() const { return form_.values(); }
const caldrix::DecimalSeparator& ChartOpener::separator() const { return form_.separator(); }

bool ChartOpener::load() {
    module_.setFileName(module_file());
    const auto make_chart = reinterpret_cast<caldrix::MakeChart>(module_.resolve(caldrix::MAKE_CHART_SYMBOL));
    if (make_chart == nullptr) {
        QMessageBox::warning(
            &form_, QString::fromLatin1(caldrix::CHART_WINDOW_TITLE),
            QStringLiteral("The chart could not be opened.\n\n%1").arg(module_.errorString()));
        return false;
    }
    chart_.reset(make_chart(*this));
    connect(&form_, &TForm1::committed, this, [this] { chart_->redraw(); });
    return true;
}

void ChartOpener::show() {
    const bool first = !chart_;
    if (!chart_ && !load()) return;
    QWidget* window = chart_->widget();
    // Beside the calculator, on its screen, where that screen has room for
    // it there, else where it covers the least of it; later showings keep
    // the place the user left it at.
    if (first) {
        place_frame(window, [this](QSize frame, const QRect& available) {
            const QScreen* screen = form_.screen();
            return beside(form_.frameGeometry(), frame,
                          screen != nullptr ? screen->availableGeometry() : available);
        });
    }
    if (window->isMinimized()) {
        // A minimised window whose state is restored is mapped again, which
        // window managers take as a request to activate it. Hidden first,
        // it is shown anew as a window that leaves the calculator active.
        window->hide();
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
    window->show();
    window->raise();
}
