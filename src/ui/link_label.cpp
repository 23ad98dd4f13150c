// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "link_label.h"

#include <QApplication>
#include <QMouseEvent>
#include <QToolTip>

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    // The hint is ours, not a tool tip property: the toolkit's own tool tip
    // delay differs from the 500 ms wanted here.
    setMouseTracking(true);
    hint_timer_.setSingleShot(true);
    hint_timer_.setInterval(HINT_DELAY_MS);
    connect(&hint_timer_, &QTimer::timeout, this, &LinkLabel::show_hint);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    cancel_hint();
    cancelled_at_ = event->globalPosition().toPoint();
    if (event->button() == Qt::LeftButton) pressed_ = true;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const bool click = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) emit clicked();
}

// A double click gives no second click: its press is swallowed here.
void LinkLabel::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
    if (!QToolTip::isVisible()) wait_for_rest(event->globalPosition().toPoint());
    QLabel::mouseMoveEvent(event);
}

void LinkLabel::enterEvent(QEnterEvent* event) {
    wait_for_rest(event->globalPosition().toPoint());
    QLabel::enterEvent(event);
}

// The hint comes once the pointer has rested; from now until the pointer
// leaves, a key cancels it. After a key the pointer must really move (the
// platform may report a move or an entry in the same place when the hint's
// window closes).
void LinkLabel::wait_for_rest(QPoint pointer) {
    if (cancelled_at_ && *cancelled_at_ == pointer) return;
    cancelled_at_.reset();
    hint_timer_.start();
    qApp->installEventFilter(this); // installed once however often it is called
}

// Leaving closes the hint at once, as a key does.
void LinkLabel::leaveEvent(QEvent* event) {
    qApp->removeEventFilter(this);
    cancel_hint();
    cancelled_at_.reset();
    QLabel::leaveEvent(event);
}

// Any key, a modifier alone too, hides the hint at once and cancels one that
// is still waiting; the pointer must move again to bring it back.
bool LinkLabel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        cancel_hint();
        cancelled_at_ = QCursor::pos();
    }
    return QLabel::eventFilter(watched, event);
}

void LinkLabel::cancel_hint() {
    hint_timer_.stop();
    if (!QToolTip::isVisible() || QToolTip::text() != hint_) return;
    // QToolTip::hideText() would let the hint linger for a moment; close it
    // now, as the tool tip itself does on a mouse button.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel") && top->isVisible()) {
            top->close();
            top->deleteLater();
        }
    }
}

void LinkLabel::show_hint() {
    if (hint_.isEmpty() || !window()->isActiveWindow()) return; // only in the foreground
    QToolTip::showText(QCursor::pos(), hint_, this, rect(), HINT_DURATION_MS);
}
