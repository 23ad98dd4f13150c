// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as started from a shell: --help and --version answer without a
// display, unknown arguments end with status 2, Qt's own options are
// accepted, and a start where no display can be opened ends with one line
// and status 1 instead of an abort.
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

namespace {

struct Run {
    bool finished = false;
    QProcess::ExitStatus how = QProcess::CrashExit;
    int status = -1;
    QString out;
    QString err;
};

// Starts the program with `arguments` in an environment without any display
// and without a platform choice, then with `environment` added.
Run start(const QStringList& arguments, const QStringList& environment = {}, int wait_ms = 30000) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    for (const QString& setting : environment)
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(CALDRIX_PROGRAM), arguments);
    Run run;
    if (!process.waitForStarted()) return run;
    run.finished = process.waitForFinished(wait_ms);
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    run.how = process.exitStatus();
    run.status = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// Help or version that cannot be written: status 1 and one line.
bool fails_to_write_to_a_full_disk(const QString& option) {
    QProcess process;
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(CALDRIX_PROGRAM), {option});
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) return false;
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    return process.exitCode() == 1 && err.startsWith("caldrix: cannot write the output: ") &&
           err.count('\n') == 1 && err.endsWith('\n');
}

} // namespace

class TestProgramStart : public QObject {
    Q_OBJECT

  private slots:
    void help_data();
    void help();
    void version();
    void wrong_arguments_data();
    void wrong_arguments();
    void no_display_data();
    void no_display();
    void chosen_platform_and_qt_options_data();
    void chosen_platform_and_qt_options();
    void x_server_named_by_option_data();
    void x_server_named_by_option();
};

void TestProgramStart::help_data() {
    QTest::addColumn<QString>("option");
    QTest::newRow("--help") << "--help";
    QTest::newRow("-h") << "-h";
}

void TestProgramStart::help() {
    QFETCH(QString, option);
    const Run run = start({option});
    QVERIFY(run.finished);
    QCOMPARE(run.how, QProcess::NormalExit);
    QCOMPARE(run.status, 0);
    // Started by its full path, it names itself as the error lines do.
    QVERIFY(QDir::isAbsolutePath(CALDRIX_PROGRAM));
    QVERIFY2(run.out.startsWith("Usage: caldrix [options]\n"), qPrintable(run.out));
    QVERIFY(run.out.contains("-h, --help"));
    QVERIFY(run.out.contains("-V, --version"));
    QVERIFY(run.out.contains("--chart"));
    // Qt's own options cannot be listed without a display: no promise of them.
    QVERIFY(!run.out.contains("--help-all"));
    QCOMPARE(run.err, QString());
    QVERIFY(fails_to_write_to_a_full_disk(option));
}

// The strings the About dialog shows, read from the program file.
void TestProgramStart::version() {
    for (const char* option : {"--version", "-V", "-v"}) {
        const Run run = start({option});
        QVERIFY(run.finished);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QString("Caldrix 1.0.0.0\nCopyright 2026 The Caldrix developers\n"));
        QVERIFY2(fails_to_write_to_a_full_disk(option), option);
    }
}

void TestProgramStart::wrong_arguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown long option") << QStringList{"--graph"} << "caldrix: Unknown option 'graph'.";
    QTest::newRow("unknown short option") << QStringList{"-x"} << "caldrix: Unknown option 'x'.";
    QTest::newRow("--help-all") << QStringList{"--help-all"} << "caldrix: Unknown option 'help-all'.";
    QTest::newRow("file name") << QStringList{"values.txt"} << "caldrix: Unexpected argument 'values.txt'.";
    QTest::newRow("Qt option without its value")
        << QStringList{"-style"} << "caldrix: Missing value after '-style'.";
    QTest::newRow("after a Qt option")
        << QStringList{"-reverse", "--frob"} << "caldrix: Unknown option 'frob'.";
    // Qt would abort on a platform list without a name.
    QTest::newRow("-platform=") << QStringList{"-platform="}
                                << "caldrix: Option 'platform' names no platform.";
    QTest::newRow("--platform ;") << QStringList{"--platform", ";"}
                                  << "caldrix: Option 'platform' names no platform.";
}

// One line with the usage, status 2, and no window: the same without a display.
void TestProgramStart::wrong_arguments() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const Run run = start(arguments, {"QT_QPA_PLATFORM=offscreen"});
    QVERIFY(run.finished);
    QCOMPARE(run.how, QProcess::NormalExit);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.startsWith(error + " Usage: caldrix "), qPrintable(run.err));
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY(run.err.endsWith('\n'));
    QCOMPARE(run.out, QString());
}

void TestProgramStart::no_display_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("names");
    QTest::newRow("nothing set") << QStringList{} << QStringList{} << "neither DISPLAY nor WAYLAND_DISPLAY";
    QTest::newRow("empty DISPLAY") << QStringList{"DISPLAY="} << QStringList{}
                                   << "neither DISPLAY nor WAYLAND_DISPLAY";
    // A display number no server listens on.
    QTest::newRow("X server refuses") << QStringList{"DISPLAY=:97"} << QStringList{} << "X display :97";
    QTest::newRow("-display names a refusing server")
        << QStringList{} << QStringList{"-display", ":96"} << "X display :96";
    QTest::newRow("--display=:96 names a refusing server")
        << QStringList{} << QStringList{"--display=:96"} << "X display :96";
    // A platform chosen by name is checked as the default one is: Qt's X11
    // plugin would abort.
    QTest::newRow("-platform=xcb") << QStringList{} << QStringList{"-platform=xcb"}
                                   << "no X display to open (DISPLAY is not set)";
    QTest::newRow("QT_QPA_PLATFORM=xcb")
        << QStringList{"QT_QPA_PLATFORM=xcb"} << QStringList{} << "no X display to open (DISPLAY is not set)";
    QTest::newRow("--platform=xcb, X server refuses")
        << QStringList{"DISPLAY=:97"} << QStringList{"--platform=xcb"} << "X display :97";
    QTest::newRow("-platform wayland, X is not tried")
        << QStringList{"DISPLAY=:97", "WAYLAND_DISPLAY=caldrix-test-none",
                       "XDG_RUNTIME_DIR=" + QDir::tempPath()}
        << QStringList{"-platform", "wayland"} << "connect to the Wayland display caldrix-test-none; start";
    QTest::newRow("Wayland compositor refuses")
        << QStringList{"WAYLAND_DISPLAY=caldrix-test-none", "XDG_RUNTIME_DIR=" + QDir::tempPath()}
        << QStringList{} << "Wayland display caldrix-test-none";
    QTest::newRow("both refuse") << QStringList{"WAYLAND_DISPLAY=/nonexistent/wayland-9", "DISPLAY=:97"}
                                 << QStringList{}
                                 << "Wayland display /nonexistent/wayland-9 or the X display :97";
}

// One clear line, status 1, no abort and so no core dump.
void TestProgramStart::no_display() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QString, names);
    const Run run = start(arguments, environment);
    QVERIFY(run.finished);
    QCOMPARE(run.how, QProcess::NormalExit);
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.startsWith("caldrix: "), qPrintable(run.err));
    QVERIFY2(run.err.contains(names), qPrintable(run.err));
    QVERIFY2(run.err.endsWith("start Caldrix from a desktop session.\n"), qPrintable(run.err));
    QCOMPARE(run.out, QString());
}

// An explicit platform is honoured as Qt honours it, and Qt's own options
// pass: the program runs (here until it is stopped) instead of ending.
void TestProgramStart::chosen_platform_and_qt_options_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("QT_QPA_PLATFORM=offscreen") << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{};
    QTest::newRow("-platform offscreen") << QStringList{} << QStringList{"-platform", "offscreen"};
    QTest::newRow("Qt options") << QStringList{"QT_QPA_PLATFORM=offscreen"}
                                << QStringList{"-style",        "fusion",        "-reverse",
                                               "--stylesheet=", "-qwindowtitle", "x"};
    QTest::newRow("-style=fusion") << QStringList{} << QStringList{"-style=fusion", "-platform", "offscreen"};
    QTest::newRow("-platform=offscreen") << QStringList{} << QStringList{"-platform=offscreen"};
    QTest::newRow("--platform=offscreen, --qwindowtitle=x")
        << QStringList{} << QStringList{"--platform=offscreen", "--qwindowtitle=x"};
    QTest::newRow("--chart") << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{"--chart"};
}

void TestProgramStart::chosen_platform_and_qt_options() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    const Run run = start(arguments, environment, 1500);
    QVERIFY2(!run.finished, qPrintable(run.err));
}

// An X server that only the command line names, DISPLAY being unset: Qt
// must be handed it in the form it reads, or it aborts.
void TestProgramStart::x_server_named_by_option_data() {
    QTest::addColumn<QStringList>("arguments"); // DISPLAY_NUMBER: the X server's
    QTest::newRow("--display=") << QStringList{"--display=:DISPLAY_NUMBER"};
    QTest::newRow("-platform=xcb -display=") << QStringList{"-platform=xcb", "-display=:DISPLAY_NUMBER"};
    QTest::newRow("--platform=xcb -display") << QStringList{"--platform=xcb", "-display", ":DISPLAY_NUMBER"};
}

void TestProgramStart::x_server_named_by_option() {
    QFETCH(QStringList, arguments);
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) QSKIP("Xvfb is not installed (package xvfb)");
    QProcess x_server;
    const auto stop = qScopeGuard([&] {
        x_server.terminate();
        x_server.waitForFinished();
    });
    // Xvfb picks a free display and writes its number once it accepts clients.
    x_server.start(xvfb, {"-displayfd", "1", "-nolisten", "tcp"});
    while (!x_server.canReadLine() && x_server.waitForReadyRead(30000)) {
    }
    QVERIFY2(x_server.canReadLine(), qPrintable(x_server.readAllStandardError()));
    arguments.replaceInStrings("DISPLAY_NUMBER", QString::fromLatin1(x_server.readLine()).trimmed());
    const Run run = start(arguments, {}, 1500);
    QVERIFY2(!run.finished, qPrintable(run.err));
}

QTEST_GUILESS_MAIN(TestProgramStart)
#include "tst_program_start.moc"
