#include "link_label.h"

#include <QMouseEvent>
#include <QToolTip>

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    // The hint is ours, not a tool tip property: the toolkit's own tool tip
    // delay differs from the 500 ms wanted here.
    setMouseTracking(true);
    hint_timer_.setSingleShot(true);
    hint_timer_.setInterval(kHintDelayMs);
    connect(&hint_timer_, &QTimer::timeout, this, &LinkLabel::showHint);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    hint_timer_.stop();
    QToolTip::hideText();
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
    if (!QToolTip::isVisible()) hint_timer_.start(); // the pointer must rest
    QLabel::mouseMoveEvent(event);
}

void LinkLabel::enterEvent(QEnterEvent* event) {
    hint_timer_.start();
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
    hint_timer_.stop();
    QToolTip::hideText();
    QLabel::leaveEvent(event);
}

void LinkLabel::showHint() {
    if (hint_.isEmpty() || !window()->isActiveWindow()) return; // only in the foreground
    QToolTip::showText(QCursor::pos(), hint_, this, rect(), kHintDurationMs);
}
