// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include "qvExtras.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Qt's standard options, accepted here so that the parser lets them through
// and left for the application object to act on. With a value:
constexpr const char* QT_OPTIONS_WITH_VALUE[] = {"platform",        "platformpluginpath",
                                                 "platformtheme",   "plugin",
                                                 "qwindowgeometry", "geometry",
                                                 "qwindowtitle",    "title",
                                                 "qwindowicon",     "icon",
                                                 "display",         "name",
                                                 "session",         "style",
                                                 "stylesheet",      "qmljsdebugger"};
// Without one:
constexpr const char* QT_FLAGS[] = {"reverse", "widgetcount", "testability", "sync", "nograb", "dograb"};

void print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

// Prints the help or the version on standard output: status 0, or 1 with
// one line on standard error when it cannot be written (a full disk).
int answer(const QString& program, const QString& text) {
    print(stdout, text);
    const bool written = std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
    const int error = errno;
    if (written) return 0;
    print(stderr, QStringLiteral("%1: cannot write the output: %2\n")
                      .arg(program, QString::fromLocal8Bit(std::strerror(error))));
    return 1;
}

} // namespace

CommandLine read_command_line(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const QString program =
        arguments.isEmpty() ? QStringLiteral("caldrix") : QFileInfo(arguments[0]).fileName();

    QCommandLineParser parser;
    // "-platform xcb" as Qt writes its options, not "-p -l -a ...".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        CALDRIX_DESCRIPTION ".\nQt's standard options (-platform, -display, -style, -reverse, ...) "
                            "are accepted too."));
    // Our own help and version options: Qt's would add --help-all, which
    // promises Qt's options but cannot print them without a display, and
    // would give the version -v where caldrix-cli has -V. Both take -V,
    // and -v stays for those used to it.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    const QCommandLineOption version({QStringLiteral("V"), QStringLiteral("version")},
                                     QStringLiteral("Displays version information."));
    QCommandLineOption old_version(QStringLiteral("v"));
    old_version.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({help, version, old_version});
    const QCommandLineOption chart(
        QStringLiteral("chart"),
        QStringLiteral("Open the chart window beside the calculator, as Ctrl+G does."));
    parser.addOption(chart);
    for (const char* name : QT_OPTIONS_WITH_VALUE) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : QT_FLAGS) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    CommandLine result;
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        const QString error =
            parser.errorText().isEmpty()
                ? QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first())
                : parser.errorText();
        print(stderr, QStringLiteral("%1: %2 Usage: %1 [--help] [--version] [--chart] [Qt options]\n")
                          .arg(program, error));
        result.exit_status = 2;
    } else if (parser.isSet(help)) {
        // The help's usage line takes the application's first argument: the
        // name as started, without its folder, as the error lines have it.
        QByteArray name = program.toLocal8Bit();
        char* name_only[] = {name.data(), nullptr};
        int name_count = 1;
        QCoreApplication application(name_count, name_only);
        result.exit_status = answer(program, parser.helpText());
    } else if (parser.isSet(version) || parser.isSet(old_version)) {
        // The strings the About dialog shows, from the running program file.
        const Tqv_File_Version_Info info;
        result.exit_status =
            answer(program, QStringLiteral("%1 %2\nCopyright %3\n")
                                .arg(info.ProductName, info.FileVersion, info.LegalCopyright));
    }
    result.platform = parser.value(QStringLiteral("platform"));
    result.display = parser.value(QStringLiteral("display"));
    result.chart = parser.isSet(chart);
    return result;
}
