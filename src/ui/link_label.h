// A label that behaves as a web link: hand cursor (set in the form), a
// clicked() signal for a left click that starts and ends on the label, and a
// hint that appears after the pointer has rested on it for 500 ms and goes
// away after 2500 ms.
#pragma once

#include <QLabel>
#include <QTimer>

class LinkLabel : public QLabel {
    Q_OBJECT

  public:
    explicit LinkLabel(QWidget* parent = nullptr);

    static constexpr int kHintDelayMs = 500;
    static constexpr int kHintDurationMs = 2500;

    void setHint(const QString& hint) { hint_ = hint; }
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

  private:
    void showHint();

    QString hint_;
    QTimer hint_timer_;
    bool pressed_ = false;
};
