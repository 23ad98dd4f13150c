// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The platform the program asks Qt for: X11 first wherever an X server is
// announced and the user named no platform; and Qt's options written
// "-name=value" handed on in the form Qt reads. Otherwise the arguments
// reach Qt exactly as given.
#include "platform_choice.h"

#include <QStringList>
#include <QTest>

namespace {

// Runs the choice on `given` (program name first) and returns the result.
QStringList chosen(const QStringList& given, const char* qt_qpa_platform, const char* display) {
    // Owns the bytes that argv points into, so it must live until the result is read. It is filled
    // completely before any pointer is taken, and data() gives writable characters, as main()
    // receives them.
    std::vector<QByteArray> storage;
    for (const QString& argument : given) storage.push_back(argument.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& argument : storage) argv.push_back(argument.data());
    // The closing null of a C argument list; the count passed on is given.size(), which leaves it
    // out.
    argv.push_back(nullptr);
    PlatformArguments arguments(static_cast<int>(given.size()), argv.data(), qt_qpa_platform, display);
    QStringList result;
    for (int i = 0; i < arguments.argc(); ++i) result << QString::fromUtf8(arguments.argv()[i]);
    // The list handed back must end in a null as well. The extra entry makes the comparison fail,
    // since no row expects it.
    if (arguments.argv()[arguments.argc()] != nullptr) result << "<not terminated>";
    return result;
}

} // namespace

class TestPlatformChoice : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test pairs the two by the _data suffix and runs arguments() once for each row.
    void arguments_data();
    void arguments();
};

void TestPlatformChoice::arguments_data() {
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QByteArray>("qt_qpa_platform"); // null: unset
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QStringList>("expected");
    // A default QByteArray is null, whereas QByteArray("") is empty but not null; the rows use
    // this to tell an unset variable from an empty one.
    const QByteArray unset;
    const QStringList program{"caldrix"};
    // The added pair goes directly after the program name, so rows with further arguments expect
    // x11_first followed by those.
    const QStringList x11_first{"caldrix", "-platform", "xcb;wayland"};

    QTest::newRow("X server announced, nothing chosen") << program << unset << QByteArray(":0") << x11_first;
    QTest::newRow("later arguments keep their order")
        << QStringList{"caldrix", "-style", "fusion"} << unset << QByteArray(":1")
        << QStringList{"caldrix", "-platform", "xcb;wayland", "-style", "fusion"};
    QTest::newRow("no X server announced") << program << unset << unset << program;
    // Here the choice receives a pointer to an empty string, not a null pointer, and must still
    // treat it as no X server.
    QTest::newRow("DISPLAY empty") << program << unset << QByteArray("") << program;
    QTest::newRow("QT_QPA_PLATFORM chosen")
        << program << QByteArray("wayland") << QByteArray(":0") << program;
    QTest::newRow("QT_QPA_PLATFORM empty counts as unset")
        << program << QByteArray("") << QByteArray(":0") << x11_first;
    QTest::newRow("-platform chosen") << QStringList{"caldrix", "-platform", "wayland"} << unset
                                      << QByteArray(":0") << QStringList{"caldrix", "-platform", "wayland"};
    // With the value as a separate argument the option stays as typed, both dashes included; only
    // the "=" form is rewritten with one dash.
    QTest::newRow("--platform chosen") << QStringList{"caldrix", "--platform", "wayland"} << unset
                                       << QByteArray(":0") << QStringList{"caldrix", "--platform", "wayland"};

    // Qt reads "-display :0", not "--display=:0", and a -display option
    // announces an X server as DISPLAY does.
    QTest::newRow("--display=:0 split, announces X") << QStringList{"caldrix", "--display=:0"} << unset
                                                     << unset << x11_first + QStringList{"-display", ":0"};
    // Option and DISPLAY both announce an X server, yet the platform pair is added just once.
    QTest::newRow("-display=:0 split, wins over DISPLAY")
        << QStringList{"caldrix", "-display=:0"} << unset << QByteArray(":1")
        << x11_first + QStringList{"-display", ":0"};
    QTest::newRow("-display :0 announces X") << QStringList{"caldrix", "-display", ":0"} << unset << unset
                                             << x11_first + QStringList{"-display", ":0"};
    // The empty value remains an argument of its own, so two arguments become three.
    QTest::newRow("-display= announces nothing")
        << QStringList{"caldrix", "-display="} << unset << unset << QStringList{"caldrix", "-display", ""};
    // An option that had to be split still counts as the user's choice: DISPLAY is set, but
    // "xcb;wayland" is not added.
    QTest::newRow("-platform=xcb chosen") << QStringList{"caldrix", "-platform=xcb"} << unset
                                          << QByteArray(":0") << QStringList{"caldrix", "-platform", "xcb"};
    QTest::newRow("--platform=wayland chosen")
        << QStringList{"caldrix", "--platform=wayland"} << unset << QByteArray(":0")
        << QStringList{"caldrix", "-platform", "wayland"};
    // The split is at the first "=" only, so "-qwindowtitle=a=b" yields "-qwindowtitle" and "a=b".
    // Three options are split, turning six arguments into nine, while "--reverse" and "--chart"
    // keep their two dashes.
    QTest::newRow("every option with a value, in order")
        << QStringList{"caldrix",       "-style=fusion",     "--reverse",
                       "--stylesheet=", "-qwindowtitle=a=b", "--chart"}
        << unset << unset << QStringList{"caldrix", "-style",        "fusion", "--reverse", "-stylesheet",
                                         "",        "-qwindowtitle", "a=b",    "--chart"};
    // "-platform=xcb" follows an option that takes a value, so it is that value: it is neither
    // split nor taken as a platform choice, and the default pair is still added. "--display=:5"
    // after "--title" is left whole in the same way.
    QTest::newRow("a value is no option")
        << QStringList{"caldrix", "-qwindowtitle", "-platform=xcb", "--title", "--display=:5"} << unset
        << QByteArray(":0")
        << x11_first + QStringList{"-qwindowtitle", "-platform=xcb", "--title", "--display=:5"};
}

void TestPlatformChoice::arguments() {
    QFETCH(QStringList, given);
    QFETCH(QByteArray, qt_qpa_platform);
    QFETCH(QByteArray, display);
    QFETCH(QStringList, expected);
    // constData() of a null QByteArray points to an empty string, not to null, so unset has to be
    // turned into nullptr explicitly or those rows would test an empty variable.
    QCOMPARE(chosen(given, qt_qpa_platform.isNull() ? nullptr : qt_qpa_platform.constData(),
                    display.isNull() ? nullptr : display.constData()),
             expected);
}

// Runs the tests without creating an application object, so no display is needed.
QTEST_APPLESS_MAIN(TestPlatformChoice)
#include "tst_platform_choice.moc"
