// Whether a window can be opened, checked before Qt starts: one line naming
// what is missing, or nothing.
#include "platform_check.h"

#include <QTest>

class TestPlatformCheck : public QObject {
    Q_OBJECT

  private slots:
    void problem_data();
    void problem();
};

void TestPlatformCheck::problem_data() {
    QTest::addColumn<QByteArray>("qt_qpa_platform"); // null: unset
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland_display");
    QTest::addColumn<bool>("plugin");
    QTest::addColumn<QString>("expected"); // empty: no problem
    const QByteArray unset;
    const QString none;
    const QString no_plugin = "cannot open a window: this Wayland session has no X server (XWayland) and "
                              "Qt's Wayland platform plugin is not installed (package qt6-wayland)";
    QTest::newRow("X11") << unset << QByteArray(":0") << unset << false << none;
    QTest::newRow("Wayland with XWayland, no plugin")
        << unset << QByteArray(":0") << QByteArray("wayland-0") << false << none;
    QTest::newRow("Wayland alone with the plugin")
        << unset << unset << QByteArray("wayland-0") << true << none;
    QTest::newRow("Wayland alone without the plugin")
        << unset << unset << QByteArray("wayland-0") << false << no_plugin;
    QTest::newRow("empty DISPLAY counts as unset")
        << unset << QByteArray("") << QByteArray("wayland-0") << false << no_plugin;
    QTest::newRow("no display at all")
        << unset << unset << unset << true
        << "cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    QTest::newRow("Wayland chosen without the plugin")
        << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0") << false
        << "cannot open a window on Wayland: Qt's Wayland platform plugin is not installed (package "
           "qt6-wayland)";
    QTest::newRow("Wayland chosen without a compositor")
        << QByteArray("wayland") << QByteArray(":0") << unset << true
        << "cannot open a window on Wayland: WAYLAND_DISPLAY is not set";
    QTest::newRow("X11 chosen without a server")
        << QByteArray("xcb") << unset << QByteArray("wayland-0") << true
        << "cannot open a window on X11: no X server (DISPLAY is not set)";
    QTest::newRow("offscreen chosen") << QByteArray("offscreen") << unset << unset << false << none;
}

void TestPlatformCheck::problem() {
    QFETCH(QByteArray, qt_qpa_platform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland_display);
    QFETCH(bool, plugin);
    QFETCH(QString, expected);
    const auto value = [](const QByteArray& variable) {
        return variable.isNull() ? nullptr : variable.constData();
    };
    const std::optional<std::string> problem =
        display_problem({value(qt_qpa_platform), value(display), value(wayland_display), plugin});
    QCOMPARE(problem ? QString::fromStdString(*problem) : QString(), expected);
}

QTEST_APPLESS_MAIN(TestPlatformCheck)
#include "tst_platform_check.moc"
