// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include "qt_options.h"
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

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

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

// Why the command line is refused; empty when it is not.
QString refusal(const QCommandLineParser& parser, bool parsed) {
    if (!parsed) return parser.errorText();
    if (!parser.positionalArguments().isEmpty())
        return QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
    // Qt aborts on a platform list without a name in it.
    const QString platform = parser.value(QStringLiteral("platform"));
    if (parser.isSet(QStringLiteral("platform")) && platform.split(';', Qt::SkipEmptyParts).isEmpty())
        return QStringLiteral("Option 'platform' names no platform.");
    return {};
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
    // Qt's own options pass the parser, for the application object to act on.
    for (const std::string_view name : QT_OPTIONS_WITH_VALUE) {
        QCommandLineOption option(latin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const std::string_view name : QT_FLAGS) {
        QCommandLineOption option(latin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    CommandLine result;
    if (const QString error = refusal(parser, parser.parse(arguments)); !error.isEmpty()) {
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
