// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Both windows on a real Wayland compositor, asked for the maximised and the
// full-screen state as the title bar's button or the compositor would. A
// window that does not take the size of such a state is disconnected by the
// compositor, which ends this test with "The Wayland connection
// experienced a fatal error". Each window must take the size while the state
// lasts, keep its controls where they were, and return to its own size.
// Needs a compositor (WAYLAND_DISPLAY) and QT_QPA_PLATFORM=wayland; run by
// tests/wayland/run under a headless Weston. There is no input seat there,
// so nothing here sends key or mouse events.
#include "AboutBox_Form.h"
#include "Caldrix_frm.h"
#include "application_setup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

// Draws the window and lets the compositor see the commit that must match
// the state it configured.
void commit_a_frame(QWidget* window) {
    window->repaint();
    QTest::qWait(100);
}

} // namespace

class TestWaylandWindowStates : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void state_is_taken_and_left_data();
    void state_is_taken_and_left();
};

void TestWaylandWindowStates::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("wayland"));
    caldrix::prepare_application();
}

void TestWaylandWindowStates::state_is_taken_and_left_data() {
    QTest::addColumn<bool>("about");
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("main window, maximised") << false << Qt::WindowMaximized;
    QTest::newRow("main window, full screen") << false << Qt::WindowFullScreen;
    QTest::newRow("About dialog, maximised") << true << Qt::WindowMaximized;
    QTest::newRow("About dialog, full screen") << true << Qt::WindowFullScreen;
}

void TestWaylandWindowStates::state_is_taken_and_left() {
    QFETCH(bool, about);
    QFETCH(Qt::WindowState, state);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWidget* window = &form;
    if (about) {
        // Shown without its modal loop, which would need input to end.
        window = form.about_box();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    const QSize own_size = window->size();
    QCOMPARE(own_size, about ? QSize(298, 213) : QSize(686, 295));
    QWidget* control = about ? static_cast<QWidget*>(window->findChild<QPushButton*>("OKButton"))
                             : window->findChild<QLineEdit*>("Power_UIEdit");
    QVERIFY(control != nullptr);
    const QRect control_place = control->geometry();

    window->windowHandle()->setWindowStates(state);
    QTRY_VERIFY(window->windowState() & state);
    QTRY_VERIFY(window->width() > own_size.width() && window->height() > own_size.height());
    commit_a_frame(window);
    QVERIFY(window->isVisible());
    QCOMPARE(control->geometry(), control_place);

    window->windowHandle()->setWindowStates(Qt::WindowNoState);
    QTRY_VERIFY(!(window->windowState() & state));
    QTRY_COMPARE(window->size(), own_size);
    commit_a_frame(window);
    QCOMPARE(window->size(), own_size);
    QCOMPARE(control->geometry(), control_place);
}

QTEST_MAIN(TestWaylandWindowStates)
#include "tst_wayland_window_states.moc"
