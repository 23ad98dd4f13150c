// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace {

// `start` moved within [low, high - length] where there is room, else to low.
int fit_axis(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length));
}

qint64 covered(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

} // namespace

QPoint fit_within(const QRect& frame, const QRect& available) {
    return {fit_axis(frame.x(), frame.width(), available.left(), available.left() + available.width()),
            fit_axis(frame.y(), frame.height(), available.top(), available.top() + available.height())};
}

QPoint centred_within(QPoint centre, QSize size, const QRect& available) {
    QRect frame(QPoint(), size);
    frame.moveCenter(centre);
    return fit_within(frame, available);
}

QPoint beside(const QRect& other, QSize size, const QRect& available) {
    // The room the area leaves on each side, in the order tried, and where
    // the frame starts there: its top or left edge in line with `other`'s.
    const std::array<std::pair<QRect, QPoint>, 3> sides{{
        {QRect(QPoint(other.x() + other.width(), available.top()), available.bottomRight()),
         QPoint(other.x() + other.width(), other.y())},
        {QRect(QPoint(available.left(), other.y() + other.height()), available.bottomRight()),
         QPoint(other.x(), other.y() + other.height())},
        {QRect(available.topLeft(), QPoint(other.x() - 1, available.bottom())),
         QPoint(other.x() - size.width(), other.y())},
    }};
    for (const auto& [room, start] : sides) {
        if (size.width() <= room.width() && size.height() <= room.height())
            return fit_within(QRect(start, size), room);
    }
    // Covering least: the product of the overlaps along the two axes is
    // smallest at an end of either axis's range, or where an axis leaves
    // `other` altogether.
    const std::array<int, 4> xs{available.left(), available.left() + available.width() - size.width(),
                                other.x() + other.width(), other.x() - size.width()};
    const std::array<int, 4> ys{available.top(), available.top() + available.height() - size.height(),
                                other.y() + other.height(), other.y() - size.height()};
    QPoint best;
    qint64 least = std::numeric_limits<qint64>::max();
    for (const int x : xs) {
        for (const int y : ys) {
            const QPoint at = fit_within(QRect(QPoint(x, y), size), available);
            const qint64 area = covered(QRect(at, size), other);
            if (area < least) {
                least = area;
                best = at;
            }
        }
    }
    return best;
}

namespace {

using Place = std::function<QPoint(QSize frame, const QRect& available)>;

QRect available_area(const QWidget* window) {
    const QScreen* screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

QMargins framed_margins(const QWidget* window) {
    return window->isVisible() && window->windowHandle() != nullptr ? window->windowHandle()->frameMargins()
                                                                    : QMargins();
}

// The frame the window will get: its own once framed, else that of another
// window of the program that is (one window manager frames both), else none.
QMargins expected_margins(const QWidget* window) {
    if (const QMargins own = framed_margins(window); !own.isNull()) return own;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window) continue;
        if (const QMargins margins = framed_margins(other); !margins.isNull()) return margins;
    }
    return {};
}

// Returns the frame asked for.
QRect move_frame(QWidget* window, const Place& place, const QMargins& margins) {
    // A top-level widget's position is its frame's; asked for before the
    // window exists, the window manager is told so too (on X11 the window's
    // gravity) and puts the frame, not the inner area, there.
    const QSize frame = window->size().grownBy(margins);
    const QPoint at = place(frame, available_area(window));
    window->move(at);
    return {at, frame};
}

// Places the window once more when the window manager has framed it, where
// the frame it really got is not the one asked for (other margins, or a
// window that its layout made larger); from then on, where it goes is the
// user's choice.
class PlaceWhenFramed : public QObject {
  public:
    PlaceWhenFramed(QWidget* window, Place place, QRect asked)
        : QObject(window), window_(window), place_(std::move(place)), asked_(asked) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::Move && event->type() != QEvent::Resize && event->type() != QEvent::Show)
            return false;
        const QMargins margins = framed_margins(window_);
        if (margins.isNull()) return false;
        if (window_->frameGeometry() != asked_) move_frame(window_, place_, margins);
        deleteLater();
        return false;
    }

  private:
    QWidget* window_;
    Place place_;
    QRect asked_;
};

} // namespace

void place_frame(QWidget* window, std::function<QPoint(QSize frame, const QRect& available)> place) {
    const QRect asked = move_frame(window, place, expected_margins(window));
    if (framed_margins(window).isNull()) new PlaceWhenFramed(window, std::move(place), asked);
}
