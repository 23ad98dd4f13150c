// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a window can be opened, decided before Qt starts, with the
// machine's answers (X server, compositor, Qt's Wayland plugin) put in by
// the test: X11 is enough where it answers, as the program asks for it
// first; a Wayland session needs Qt's Wayland plugin too. Starts without
// any display, and the messages that name the servers, are in
// tst_program_start.
#include "platform_check.h"

#include <QTest>

namespace {

// Sets the display variables of one row and takes them away again.
class DisplayEnvironment {
  public:
    DisplayEnvironment(const QByteArray& display, const QByteArray& wayland_display) {
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
            qunsetenv(name);
        if (!display.isNull()) qputenv("DISPLAY", display);
        if (!wayland_display.isNull()) qputenv("WAYLAND_DISPLAY", wayland_display);
    }
    ~DisplayEnvironment() {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) qunsetenv(name);
    }
};

} // namespace

class TestPlatformCheck : public QObject {
    Q_OBJECT

  private slots:
    void decision_data();
    void decision();
};

void TestPlatformCheck::decision_data() {
    QTest::addColumn<QByteArray>("display"); // null: unset
    QTest::addColumn<QByteArray>("wayland_display");
    QTest::addColumn<bool>("x_answers");
    QTest::addColumn<bool>("compositor_answers");
    QTest::addColumn<bool>("plugin");
    QTest::addColumn<QString>("message"); // empty: a window can be opened; else a part of the line
    const QByteArray unset;
    const QString opens;
    const QString no_plugin = "has no X server (XWayland) and Qt's Wayland plugin is missing; install the "
                              "qt6-wayland package.";
    QTest::newRow("X11") << QByteArray(":0") << unset << true << false << false << opens;
    QTest::newRow("Wayland with XWayland, no plugin")
        << QByteArray(":0") << QByteArray("wayland-0") << true << true << false << opens;
    QTest::newRow("Wayland alone with the plugin")
        << unset << QByteArray("wayland-0") << false << true << true << opens;
    QTest::newRow("Wayland alone without the plugin")
        << unset << QByteArray("wayland-0") << false << true << false << no_plugin;
    QTest::newRow("XWayland not answering, no plugin")
        << QByteArray(":0") << QByteArray("wayland-0") << false << true << false << no_plugin;
    QTest::newRow("XWayland not answering, plugin")
        << QByteArray(":0") << QByteArray("wayland-0") << false << true << true << opens;
    QTest::newRow("nothing answers") << QByteArray(":0") << QByteArray("wayland-0") << false << false << true
                                     << "cannot connect to the Wayland display wayland-0 or the X display :0";
    QTest::newRow("nothing set") << unset << unset << true << true << true
                                 << "no display to open (neither DISPLAY nor WAYLAND_DISPLAY is set)";
}

void TestPlatformCheck::decision() {
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland_display);
    QFETCH(bool, x_answers);
    QFETCH(bool, compositor_answers);
    QFETCH(bool, plugin);
    QFETCH(QString, message);
    const DisplayEnvironment environment(display, wayland_display);
    QStringList asked;
    const DisplayProbes probes{[&](const QByteArray& name) {
                                   asked << "X " + name;
                                   return x_answers;
                               },
                               [&](const QByteArray& name) {
                                   asked << "Wayland " + name;
                                   return compositor_answers;
                               },
                               [&] {
                                   asked << "plugin";
                                   return plugin;
                               }};
    const std::optional<QString> problem = platform_unavailable({}, {}, probes);
    if (message.isEmpty()) {
        QVERIFY2(!problem, qPrintable(problem.value_or(QString())));
    } else {
        QVERIFY(problem);
        QVERIFY2(problem->startsWith("caldrix: ") && problem->contains(message), qPrintable(*problem));
        QVERIFY(!problem->contains('\n'));
    }
    // An X server that answers settles it: nothing else is asked.
    if (!display.isEmpty() && x_answers) QCOMPARE(asked, QStringList{"X " + display});
}

QTEST_APPLESS_MAIN(TestPlatformCheck)
#include "tst_platform_check.moc"
