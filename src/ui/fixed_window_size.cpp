// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixed_window_size.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace {

constexpr Qt::WindowStates IMPOSED_SIZE_STATES = Qt::WindowMaximized | Qt::WindowFullScreen;

// Watches the window's state and size: in the normal state it goes back to
// its own size whenever something else resized it.
class SizeKeeper : public QObject {
  public:
    SizeKeeper(QWidget* window, QSize size) : QObject(window), window_(window), size_(size) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ &&
            (event->type() == QEvent::WindowStateChange || event->type() == QEvent::Resize) &&
            !(window_->windowState() & IMPOSED_SIZE_STATES) && window_->size() != size_) {
            window_->resize(size_);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget* window_;
    QSize size_;
};

} // namespace

bool runs_on_wayland() { return QGuiApplication::platformName().startsWith(QLatin1StringView("wayland")); }

void keep_fixed_size(QWidget* window, QSize size) {
    if (!runs_on_wayland()) {
        window->setFixedSize(size);
        return;
    }
    // No largest size: Qt would clamp a maximised or full-screen configure
    // to it, which the compositor answers with a protocol error. The
    // smallest size still keeps an interactive resize from shrinking it.
    window->setMinimumSize(size);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->resize(size);
    window->installEventFilter(new SizeKeeper(window, size));
}
