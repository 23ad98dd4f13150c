// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A label that behaves as a web link: hand cursor (set in the form), a
// clicked() signal for a left click that starts and ends on the label, and a
// hint that appears after the pointer has rested on it for 500 ms and goes
// away after 2500 ms, when the pointer leaves, or on any key or mouse button.
#pragma once

#include <QLabel>
#include <QTimer>
#include <optional>

class LinkLabel : public QLabel {
    Q_OBJECT

  public:
    explicit LinkLabel(QWidget* parent = nullptr);

    static constexpr int HINT_DELAY_MS = 500;
    static constexpr int HINT_DURATION_MS = 2500;

    void set_hint(const QString& hint) { hint_ = hint; }
    QString hint() const { return hint_; }

    // What a click does, for a screen reader's default action.
    void activate() { emit clicked(); }

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // Watches the keys of the whole program while the pointer is here: the
    // focus, and so the key, is always elsewhere.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void wait_for_rest(QPoint pointer);
    void show_hint();
    void cancel_hint();

    QString hint_;
    QTimer hint_timer_;
    bool pressed_ = false;
    std::optional<QPoint> cancelled_at_; // where a key or button cancelled the hint
};
