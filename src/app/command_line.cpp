// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include "qvExtras.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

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
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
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
    } else if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // The help's usage line names the program as it was started.
        QCoreApplication application(argc, argv);
        print(stdout, parser.helpText());
        result.exit_status = 0;
    } else if (parser.isSet(version)) {
        // The strings the About dialog shows, from the running program file.
        const Tqv_File_Version_Info info;
        print(stdout, QStringLiteral("%1 %2\nCopyright %3\n")
                          .arg(info.ProductName, info.FileVersion, info.LegalCopyright));
        result.exit_status = 0;
    }
    result.platform = parser.value(QStringLiteral("platform"));
    result.display = parser.value(QStringLiteral("display"));
    result.chart = parser.isSet(chart);
    return result;
}
