// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a window can be opened, decided before Qt starts, with the
// machine's answers (X server, compositor, Qt's Wayland plugin) put in by
// the test: X11 is enough where it answers, as the program asks for it
// first; a Wayland session needs Qt's Wayland plugin too; a platform the
// user chose is checked only where it needs a display server. Starts without
// any display, and the messages that name the servers, are in
// tst_program_start.
#include "platform_check.h"

#include <QTest>

namespace {

// Sets the display variables of one row and takes them away again.
class DisplayEnvironment {
  public:
    DisplayEnvironment(const QByteArray& display, const QByteArray& wayland_display,
                       const QByteArray& qt_qpa_platform) {
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
            qunsetenv(name);
        if (!display.isNull()) qputenv("DISPLAY", display);
        if (!wayland_display.isNull()) qputenv("WAYLAND_DISPLAY", wayland_display);
        if (!qt_qpa_platform.isNull()) qputenv("QT_QPA_PLATFORM", qt_qpa_platform);
    }
    ~DisplayEnvironment() {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) qunsetenv(name);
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
    QTest::addColumn<QString>("platform_option");    // empty: not given
    QTest::addColumn<QByteArray>("qt_qpa_platform"); // null: unset
    QTest::addColumn<QString>("display_option");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland_display");
    QTest::addColumn<bool>("x_answers");
    QTest::addColumn<bool>("compositor_answers");
    QTest::addColumn<bool>("plugin");
    QTest::addColumn<QString>("message"); // empty: a window can be opened; else a part of the line
    QTest::addColumn<QStringList>("asked");
    const QByteArray unset;
    const QString opens;
    const QString no_plugin = "has no X server (XWayland) and Qt's Wayland plugin is missing; install the "
                              "qt6-wayland package.";
    const QString no_x = "no X display to open (DISPLAY is not set)";
    const auto by_default = [](const char* name) -> QTestData& {
        return QTest::newRow(name) << QString() << QByteArray() << QString();
    };
    by_default("X11") << QByteArray(":0") << unset << true << false << false << opens << QStringList{"X :0"};
    by_default("Wayland with XWayland, no plugin") << QByteArray(":0") << QByteArray("wayland-0") << true
                                                   << true << false << opens << QStringList{"X :0"};
    by_default("Wayland alone with the plugin") << unset << QByteArray("wayland-0") << false << true << true
                                                << opens << QStringList{"Wayland wayland-0", "plugin"};
    by_default("Wayland alone without the plugin")
        << unset << QByteArray("wayland-0") << false << true << false << no_plugin
        << QStringList{"Wayland wayland-0", "plugin"};
    by_default("XWayland not answering, no plugin")
        << QByteArray(":0") << QByteArray("wayland-0") << false << true << false << no_plugin
        << QStringList{"X :0", "Wayland wayland-0", "plugin"};
    by_default("XWayland not answering, plugin")
        << QByteArray(":0") << QByteArray("wayland-0") << false << true << true << opens
        << QStringList{"X :0", "Wayland wayland-0", "plugin"};
    by_default("nothing answers") << QByteArray(":0") << QByteArray("wayland-0") << false << false << true
                                  << "cannot connect to the Wayland display wayland-0 or the X display :0"
                                  << QStringList{"X :0", "Wayland wayland-0"};
    by_default("nothing set") << unset << unset << true << true << true
                              << "no display to open (neither DISPLAY nor WAYLAND_DISPLAY is set)"
                              << QStringList{};

    // A platform chosen with -platform or QT_QPA_PLATFORM: X11 and Wayland
    // are checked as Qt will try them, and only them; any other is left to Qt.
    QTest::newRow("xcb, no DISPLAY") << "xcb" << unset << "" << unset << unset << true << true << true << no_x
                                     << QStringList{};
    QTest::newRow("xcb by QT_QPA_PLATFORM, no DISPLAY")
        << "" << QByteArray("xcb") << "" << unset << QByteArray("wayland-0") << true << true << true << no_x
        << QStringList{};
    QTest::newRow("xcb with arguments, X refuses")
        << "xcb:foo" << unset << "" << QByteArray(":0") << unset << false << true << true
        << "cannot connect to the X display :0; start" << QStringList{"X :0"};
    QTest::newRow("xcb, -display answers")
        << "xcb" << unset << ":5" << unset << unset << true << false << false << opens << QStringList{"X :5"};
    QTest::newRow("-platform wins over QT_QPA_PLATFORM")
        << "xcb" << QByteArray("offscreen") << "" << unset << unset << true << true << true << no_x
        << QStringList{};
    QTest::newRow("wayland outside a Wayland session")
        << "wayland" << unset << "" << QByteArray(":0") << unset << true << true << true << opens
        << QStringList{"Wayland ", "plugin"};
    QTest::newRow("wayland without the plugin")
        << "wayland" << unset << "" << QByteArray(":0") << unset << true << true << false
        << "caldrix: Qt's Wayland plugin is missing; install the qt6-wayland package."
        << QStringList{"Wayland ", "plugin"};
    QTest::newRow("wayland refuses, X is not tried")
        << "wayland" << unset << "" << QByteArray(":0") << QByteArray("w-1") << true << false << true
        << "cannot connect to the Wayland display w-1; start" << QStringList{"Wayland w-1"};
    QTest::newRow("xcb;wayland, X refuses, Wayland answers")
        << "xcb;wayland" << unset << "" << QByteArray(":0") << unset << false << true << true << opens
        << QStringList{"X :0", "Wayland ", "plugin"};
    QTest::newRow("offscreen") << "offscreen" << unset << "" << unset << unset << false << false << false
                               << opens << QStringList{};
    QTest::newRow("xcb;offscreen falls back") << "xcb;offscreen" << unset << "" << QByteArray(":0") << unset
                                              << false << false << false << opens << QStringList{};
}

void TestPlatformCheck::decision() {
    QFETCH(QString, platform_option);
    QFETCH(QByteArray, qt_qpa_platform);
    QFETCH(QString, display_option);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland_display);
    QFETCH(bool, x_answers);
    QFETCH(bool, compositor_answers);
    QFETCH(bool, plugin);
    QFETCH(QString, message);
    QFETCH(QStringList, asked);
    const DisplayEnvironment environment(display, wayland_display, qt_qpa_platform);
    QStringList questions;
    const DisplayProbes probes{[&](const QByteArray& name) {
                                   questions << "X " + name;
                                   return x_answers;
                               },
                               [&](const QByteArray& name) {
                                   questions << "Wayland " + name;
                                   return compositor_answers;
                               },
                               [&] {
                                   questions << "plugin";
                                   return plugin;
                               }};
    const std::optional<QString> problem = platform_unavailable(platform_option, display_option, probes);
    if (message.isEmpty()) {
        QVERIFY2(!problem, qPrintable(problem.value_or(QString())));
    } else {
        QVERIFY(problem);
        QVERIFY2(problem->startsWith("caldrix: ") && problem->contains(message), qPrintable(*problem));
        QVERIFY(!problem->contains('\n'));
    }
    // Each server is asked only when its answer matters: an X server that
    // answers settles it.
    QCOMPARE(questions, asked);
}

QTEST_APPLESS_MAIN(TestPlatformCheck)
#include "tst_platform_check.moc"
