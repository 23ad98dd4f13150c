// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// caldrix-cli as a script sees it: the text it writes, its notes on
// standard error and its exit status, for each kind of command line. Every
// row runs the real program under the C.UTF-8 locale unless it names
// another.
#include "arguments.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <locale.h>
#include <sstream>

namespace {

// What one run of the program leaves behind. The status stays -1 when no exit status was obtained.
// Since a normal exit gives 0 to 255, a program that never started, crashed or hung cannot match
// the 0, 1 or 2 that a row expects.
struct Run {
    QString out;
    QString err;
    int status = -1;
};

// What run() takes for a standard output that is closed.
const QString CLOSED = "(closed)";

// Runs the program once and waits for it, with its output and error kept apart. With an
// output_file, standard output goes there and Run::out stays empty. A timeout, a crash or a failed
// start all give a default Run with status -1, so callers need no check of their own: their
// comparison of the status fails.
Run run(const QStringList& arguments, const QString& locale = "C.UTF-8", const QString& output_file = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides LANG and the other LC_ variables, so the locale settings of whoever starts
    // the tests cannot change the decimal point, the units or the language of the system's
    // messages.
    environment.insert("LC_ALL", locale);
    process.setProcessEnvironment(environment);
    if (output_file == CLOSED) {
        // QProcess has no setting for a closed descriptor, so a shell closes it with >&-. The
        // program's path arrives as $0 and its arguments as "$@", which keeps each argument whole
        // without quoting. Because of exec the program replaces the shell, so the exit status and
        // standard error read below are its own.
        process.start("/bin/sh", QStringList{"-c", "exec \"$0\" \"$@\" >&-", CALDRIX_CLI} + arguments);
    } else {
        if (!output_file.isEmpty()) process.setStandardOutputFile(output_file);
        process.start(CALDRIX_CLI, arguments);
    }
    // A minute at most. waitForFinished() also collects both pipes while it waits, so a table
    // larger than a pipe's buffer, such as the 20000 rows further down, does not block the
    // program. It returns false when the program could not be started.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return {};
    return {QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()), process.exitCode()};
}

// Splits only at spaces and drops empty parts, so it cannot express an empty argument or one with
// a blank in it; rows that need those build their QStringList by hand. The text is decoded as
// UTF-8, so a Unicode minus or U+066B can stand in the line.
QStringList args(const char* line) { return QString(line).split(' ', Qt::SkipEmptyParts); }

const QString CSV_HEADER = "power_w_m2,albedo_percent,kelvin,celsius,fahrenheit\n";
const QString TSV_HEADER = "power_w_m2\talbedo_percent\tkelvin\tcelsius\tfahrenheit\n";
// Each column is right-aligned and 12 characters wide, with two blanks between columns. The width
// counts characters, not bytes: ² and ° take two bytes each in UTF-8. This header fits only tables
// whose texts stay within 12 characters; rows with longer ones spell out their own.
const QString TEXT_HEADER = "  power W/m²      albedo %             K            °C            °F\n";

// Tells whether the system has the locale in every category, without switching the test program
// itself to it. newlocale() returns a null handle when it does not; a handle that it does return
// has to be freed.
bool has_locale(const char* name) {
    const locale_t locale = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return false;
    freelocale(locale);
    return true;
}

} // namespace

// QtTest runs the private slots in the order of their declaration, and calls a slot once for each
// row of the slot with the same name plus _data. Renaming one of a pair therefore means renaming
// the other. The class has no fields, so no test depends on what another one left.
class TestCliProgram : public QObject {
    Q_OBJECT

  private slots:
    // Whole outputs: the window's worked examples, each format, ranges,
    // faults, the decimal point; with their notes and exit status.
    void output_data();
    void output();
    // Refused command lines: one line naming the argument and pointing to
    // --help, status 2, no output.
    void usage_error_data();
    void usage_error();
    // Covers both spellings of each option, -h with --help and -V with --version.
    void help_and_version();
    // JSON Lines holds json's rows, one object per line.
    void jsonl_rows_are_json_rows();
    // The row limit is checked where the arguments are read: a table of
    // exactly MAX_ROWS rows is accepted there, without writing it.
    void row_limit_data();
    void row_limit();
    // Albedo 100 with a temperature makes every row fault, so the number of rows alone decides how
    // many notes there are.
    void rows_with_empty_cells_are_named_then_counted_data();
    void rows_with_empty_cells_are_named_then_counted();
    // Output that cannot be written: one line naming the cause, status 1.
    void failed_write_data();
    void failed_write();
};

// The columns must be added before the rows, and each row must stream its values in the same order
// and with the same types. The expected numbers follow from power x (1 - albedo) = 5.67E-8 x K^4,
// with C = K - 273 and F = 1.8 x C + 32. A note about a stored value leaves the status at 0, an
// empty cell makes it 1 and a refused argument 2.
void TestCliProgram::output_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("status");
    const QString c = "C.UTF-8";
    const QString de = "de_DE.UTF-8";

    // The window's start-up state and its preset, as command lines.
    QTest::newRow("15 C at 30 % needs 557.26 W/m2")
        << args("--celsius 15 --albedo 30") << c
        << TEXT_HEADER + "      557.26         30.00        288.00         15.00         59.00\n"
        << "" << 0;
    // Absorbed are 1361 x 0.7 = 952.7 W/m²; divided by 5.67E-8 that is about 1.680E10, whose
    // fourth root is 360.03 K. Fahrenheit comes from the unrounded value, hence 188.66 and not the
    // 188.65 that 87.03 would give.
    QTest::newRow("TOA 1361 at 30 %") << args("--power 1361 --albedo 30 --format csv") << c
                                      << CSV_HEADER + "1361.00,30.00,360.03,87.03,188.66\n"
                                      << "" << 0;
    // Radiated at 288 K are 390.08 W/m², which is 28.66 % of 1361, so 71.34 % is reflected.
    QTest::newRow("TOA 1361 at 288 K gives albedo 71.34")
        << args("--kelvin 288 --power 1361 --format csv") << c
        << CSV_HEADER + "1361.00,71.34,288.00,15.00,59.00\n"
        << "" << 0;
    // 390.08 / 340.25 is about 1.1464, so the albedo comes out below 0. The limits of 0 and 100
    // apply to an albedo that is typed, not to one that is computed: it is shown as it is, without
    // a note and with status 0.
    QTest::newRow("TOA/4 at 288 K, negative albedo") << args("--power 340.25 --kelvin 288 --format csv") << c
                                                     << CSV_HEADER + "340.25,-14.64,288.00,15.00,59.00\n"
                                                     << "" << 0;
    QTest::newRow("fahrenheit -40") << args("--fahrenheit -40 --albedo 30 --format csv") << c
                                    << CSV_HEADER + "238.73,30.00,233.00,-40.00,-40.00\n"
                                    << "" << 0;
    // Both values begin with '-' and are still read as numbers, while "-h" and "--x" in the same
    // place are refused in usage_error_data(). The note quotes -.5 as it was typed, not as the
    // number it stands for.
    QTest::newRow("negative numbers are values, not options")
        << args("--celsius -1e1 --albedo -.5 --format csv") << c
        << CSV_HEADER + "271.27,0.00,263.00,-10.00,14.00\n"
        << "caldrix-cli: --albedo -.5: an albedo below 0 is stored as 0, as in the window\n"
        << 0;
    QTest::newRow("celsius -15 as two arguments") << args("--celsius -15 --albedo 0 --format csv") << c
                                                  << CSV_HEADER + "251.22,0.00,258.00,-15.00,5.00\n"
                                                  << "" << 0;
    QTest::newRow("sign, point and exponent")
        << QStringList{"--power", "1.361e3", "--albedo", "+30."} << c
        << TEXT_HEADER + "     1361.00         30.00        360.03         "
                         "87.03        188.66\n"
        << "" << 0;

    // Every format's header, separators and empty cell, on one good row and
    // one whose power cannot be computed (albedo 100 divides by zero).
    const QString fault_note = "caldrix-cli: row 2 (albedo 100.00, kelvin 288.00): power cannot be computed, "
                               "its cell is left empty\n";
    // The range 30:100:70 has exactly two values, 30 and 100. In text the empty first cell is
    // filled with blanks so that the later columns stay in line.
    QTest::newRow("text") << args("--albedo 30:100:70 --kelvin 288") << c
                          << TEXT_HEADER +
                                 "      557.26         30.00        288.00         15.00         59.00\n"
                                 "                    100.00        288.00         15.00         59.00\n"
                          << fault_note << 1;
    QTest::newRow("csv") << args("--albedo 30:100:70 --kelvin 288 --format csv") << c
                         << CSV_HEADER + "557.26,30.00,288.00,15.00,59.00\n,100.00,288.00,15.00,59.00\n"
                         << fault_note << 1;
    QTest::newRow("tsv") << args("--albedo 30:100:70 --kelvin 288 --format tsv") << c
                         << "power_w_m2\talbedo_percent\tkelvin\tcelsius\tfahrenheit\n"
                            "557.26\t30.00\t288.00\t15.00\t59.00\n\t100.00\t288.00\t15.00\t59.00\n"
                         << fault_note << 1;
    // An empty cell is null here, not an empty string, and the rows are separated by commas with
    // none after the last, as JSON requires.
    QTest::newRow("json") << args("--albedo 30:100:70 --kelvin 288 --format json") << c
                          << "[\n"
                             "  {\"power_w_m2\": 557.26, \"albedo_percent\": 30.00, \"kelvin\": 288.00, "
                             "\"celsius\": 15.00, \"fahrenheit\": 59.00},\n"
                             "  {\"power_w_m2\": null, \"albedo_percent\": 100.00, \"kelvin\": 288.00, "
                             "\"celsius\": 15.00, \"fahrenheit\": 59.00}\n"
                             "]\n"
                          << fault_note << 1;
    QTest::newRow("jsonl") << args("--albedo 30:100:70 --kelvin 288 --format jsonl") << c
                           << "{\"power_w_m2\": 557.26, \"albedo_percent\": 30.00, \"kelvin\": 288.00, "
                              "\"celsius\": 15.00, \"fahrenheit\": 59.00}\n"
                              "{\"power_w_m2\": null, \"albedo_percent\": 100.00, \"kelvin\": 288.00, "
                              "\"celsius\": 15.00, \"fahrenheit\": 59.00}\n"
                           << fault_note << 1;
    QTest::newRow("markdown") << args("--albedo 30:100:70 --kelvin 288 --format markdown") << c
                              << "| power W/m² | albedo % | K | °C | °F |\n|---:|---:|---:|---:|---:|\n"
                                 "| 557.26 | 30.00 | 288.00 | 15.00 | 59.00 |\n"
                                 "|  | 100.00 | 288.00 | 15.00 | 59.00 |\n"
                              << fault_note << 1;
    // From 1E18 up the window's text is scientific, which JSON reads too.
    QTest::newRow("json, power 1e32 overflows the temperature")
        << args("--power 1e32 --albedo 30 --format json") << c
        << "[\n  {\"power_w_m2\": 1.00000003318135351E32, \"albedo_percent\": 30.00, \"kelvin\": null, "
           "\"celsius\": null, \"fahrenheit\": null}\n]\n"
        << "caldrix-cli: row 1 (power 1.00000003318135351E32, albedo 30.00): kelvin, celsius and fahrenheit "
           "cannot be computed, their cells are left empty\n"
        << 1;
    // Kelvin and Celsius are stored, Fahrenheit overflows, and so does the power.
    QTest::newRow("kelvin 3e38, partly stored")
        << args("--kelvin 3e38 --albedo 30 --format csv") << c
        << CSV_HEADER + ",30.00,3.00000000549775576E38,3.00000000549775576E38,\n"
        << "caldrix-cli: row 1 (kelvin 3.00000000549775576E38, albedo "
           "30.00): power and fahrenheit cannot be computed, their "
           "cells are left empty\n"
        << 1;
    QTest::newRow("power 0 computing albedo divides by zero")
        << args("--power 0 --celsius 15 --format csv") << c << CSV_HEADER + "0.00,,288.00,15.00,59.00\n"
        << "caldrix-cli: row 1 (power 0.00, celsius 15.00): albedo cannot be computed, its cell is left "
           "empty\n"
        << 1;

    // The commit rules, noted once per argument however many rows they touch.
    QTest::newRow("power below 0 stored as 0")
        << args("--power -10 --albedo 30 --format csv") << c
        << CSV_HEADER + "0.00,30.00,0.00,-273.00,-459.40\n"
        << "caldrix-cli: --power -10: a power below 0 is stored as 0, as in the window\n"
        << 0;
    // At the stored 100 nothing is absorbed, which gives 0 K and no fault. Albedo 100 divides by
    // zero only where the power is what has to be computed.
    QTest::newRow("albedo above 100 stored as 100")
        << args("--albedo 150 --power 1361 --format csv") << c
        << CSV_HEADER + "1361.00,100.00,0.00,-273.00,-459.40\n"
        << "caldrix-cli: --albedo 150: an albedo above 100 is stored as 100, as in the window\n"
        << 0;
    // The stored albedo is +0, not the -0 that a rule keeping the sign would give.
    QTest::newRow("albedo below 0 stored as 0")
        << args("--albedo -5 --power 1361 --full --format csv") << c
        << CSV_HEADER + "1361.0,0.0,393.6124,120.6124,249.10231\n"
        << "caldrix-cli: --albedo -5: an albedo below 0 is stored as 0, as in the window\n"
        << 0;
    // What the window stores without a word is noted: a temperature below
    // 0 K (judged by the stored kelvin: -459.4 F stores 0 K), and a STEP
    // finer than the floats can tell apart.
    QTest::newRow("kelvin below 0 stored as it stands")
        << args("--kelvin -300 --power 1361 --format csv") << c
        << CSV_HEADER + "1361.00,66.25,-300.00,-573.00,-999.40\n"
        << "caldrix-cli: --kelvin -300: a temperature below 0 K is stored as it stands, as in the window\n"
        << 0;
    QTest::newRow("fahrenheit -459.4 stores 0 K") << args("--fahrenheit -459.4 --power 1361 --format csv")
                                                  << c << CSV_HEADER + "1361.00,100.00,0.00,-273.00,-459.40\n"
                                                  << "" << 0;
    // Near 1e7 neighbouring floats are 1 apart. The three values 10000000, 10000000.5 and 10000001
    // are stored as 10000000, 10000000 again (a tie goes to the even one) and 10000001, so the
    // first two rows are equal. No row is dropped for that.
    QTest::newRow("step finer than the floats")
        << args("--kelvin 1e7:1.0000001e7:0.5 --albedo 30 --format csv") << c
        << CSV_HEADER + "8.0999997753030135E20,30.00,10000000.00,9999727.00,17999540.00\n"
                        "8.0999997753030135E20,30.00,10000000.00,9999727.00,17999540.00\n"
                        "8.10000329374022238E20,30.00,10000001.00,9999728.00,17999542.00\n"
        << "caldrix-cli: --kelvin 1e7:1.0000001e7:0.5: the STEP is finer than the floats there can tell "
           "apart, "
           "so neighbouring rows can repeat the same value\n"
        << 0;
    // A step that spans the whole range is no finer than the floats; the
    // row whose last cells are empty ends at its last value; each column is
    // as wide as its quantity's widest text (the power's is unbounded here).
    const QString wide_header =
        "             power W/m²      albedo %                        K                  "
        "     °C                       °F\n";
    QTest::newRow("step spanning the float range, last cells empty")
        << args("--kelvin 0:3.4028235e38:3.4028235e38 --albedo 30") << c
        << wide_header +
               "                   0.00         30.00                     0.00                  -273.00"
               "                  -459.40\n"
               "                                30.00    3.4028234663852886E38    3.4028234663852886E38\n"
        << "caldrix-cli: row 2 (kelvin 3.4028234663852886E38, albedo 30.00): power and fahrenheit cannot be "
           "computed, their cells are left empty\n"
        << 1;
    // Shortest texts take up to 15 characters ("-1.17549435e-38").
    QTest::newRow("full text columns 15 wide")
        << args("--celsius 15 --albedo 30 --full") << c
        << "     power W/m²         albedo %                K               °C               °F\n"
           "       557.2563             30.0            288.0             15.0             59.0\n"
        << "" << 0;
    // Only the power's column grows, to the 21 characters of its text; the others keep their 12.
    // The power is 5.67E-8 x 1e28 / 0.7, about 8.1E20.
    QTest::newRow("text columns as wide as a power of 8.1E20")
        << args("--kelvin 1e7 --albedo 30") << c
        << "             power W/m²      albedo %             K            °C            °F\n"
           "  8.0999997753030135E20         30.00   10000000.00    9999727.00   17999540.00\n"
        << "" << 0;
    // Where the locale's characters are not UTF-8, the units in ASCII.
    QTest::newRow("text under LC_ALL=C")
        << args("--power 1361 --albedo 30") << "C"
        << " power W/m^2      albedo %             K          degC          degF\n"
           "     1361.00         30.00        360.03         87.03        188.66\n"
        << "" << 0;
    // The values are -50, 50 and 150, stored as 0, 50 and 100. Both limits are touched, and one
    // note covers the two.
    QTest::newRow("albedo range clamped at both ends")
        << args("--albedo -50:150:100 --power 1361 --format csv") << c
        << CSV_HEADER + "1361.00,0.00,393.61,120.61,249.10\n1361.00,50.00,330.99,57.99,136.38\n"
                        "1361.00,100.00,0.00,-273.00,-459.40\n"
        << "caldrix-cli: --albedo -50:150:100: an albedo below 0 is stored as 0, one above 100 as 100, as in "
           "the window\n"
        << 0;

    // Ranges: STOP on a step, within a millionth of a step, off a step;
    // counting down; one row.
    const QString p0 = "0.00,30.00,0.00,-273.00,-459.40\n";
    const QString p1 = "0.50,30.00,49.84,-223.16,-369.68\n";
    const QString p2 = "1.00,30.00,59.28,-213.72,-352.70\n";
    QTest::newRow("STOP on a step") << args("--power 0:1:0.5 --albedo 30 --format csv") << c
                                    << CSV_HEADER + p0 + p1 + p2 << "" << 0;
    // 0.99999995 / 0.5 is 1.9999999 steps, a ten-millionth short of 2. That is within the
    // tolerance of a millionth, so the third row is still written, and with the value 1.00, a
    // little past STOP.
    QTest::newRow("STOP a ten-millionth of a step short")
        << args("--power 0:0.99999995:0.5 --albedo 30 --format csv") << c << CSV_HEADER + p0 + p1 + p2 << ""
        << 0;
    // 0.9996 / 0.5 is 1.9992 steps. The missing 0.0008 of a step is far more than a millionth, so
    // the range ends at 0.5.
    QTest::newRow("STOP a thousandth of a step short")
        << args("--power 0:0.9996:0.5 --albedo 30 --format csv") << c << CSV_HEADER + p0 + p1 << "" << 0;
    QTest::newRow("STOP off a step") << args("--power 0:0.999:0.5 --albedo 30 --format csv") << c
                                     << CSV_HEADER + p0 + p1 << "" << 0;
    QTest::newRow("negative step counts down")
        << args("--power 1:0:-0.5 --albedo 30 --format csv") << c << CSV_HEADER + p2 + p1 + p0 << "" << 0;
    // With START equal to STOP the sign and size of STEP do not matter, as there is no direction
    // it could contradict. Only a STEP of zero is refused, in usage_error_data().
    QTest::newRow("START equal to STOP, one row")
        << args("--power 0.5:0.5:-7 --albedo 30 --format csv") << c << CSV_HEADER + p1 << "" << 0;
    // (1 - 0) / 0.1 is a hair below 10 steps in long double; STOP still counts.
    QTest::newRow("STOP reached despite the step's rounding")
        << args("--power 0:1:0.1 --albedo 100 --format csv --full") << c
        << CSV_HEADER + "0.0,100.0,0.0,-273.0,-459.4\n0.1,100.0,0.0,-273.0,-459.4\n"
                        "0.2,100.0,0.0,-273.0,-459.4\n0.3,100.0,0.0,-273.0,-459.4\n"
                        "0.4,100.0,0.0,-273.0,-459.4\n0.5,100.0,0.0,-273.0,-459.4\n"
                        "0.6,100.0,0.0,-273.0,-459.4\n0.7,100.0,0.0,-273.0,-459.4\n"
                        "0.8,100.0,0.0,-273.0,-459.4\n0.9,100.0,0.0,-273.0,-459.4\n"
                        "1.0,100.0,0.0,-273.0,-459.4\n"
        << "" << 0;
    // The second range runs through completely for each value of the first: celsius 0 and 10 at
    // albedo 0, then both again at albedo 50.
    QTest::newRow("two ranges, the first outermost")
        << args("--albedo 0:50:50 --celsius 0:10:10 --format csv") << c
        << CSV_HEADER + "314.94,0.00,273.00,0.00,32.00\n363.69,0.00,283.00,10.00,50.00\n"
                        "629.89,50.00,273.00,0.00,32.00\n727.38,50.00,283.00,10.00,50.00\n"
        << "" << 0;

    // --full: the shortest text of each stored float, always in a float's
    // form, so that a column's type never depends on its values.
    QTest::newRow("full") << args("--celsius 15 --albedo 30 --full --format csv") << c
                          << CSV_HEADER + "557.2563,30.0,288.0,15.0,59.0\n"
                          << "" << 0;
    // Celsius differs from Kelvin by 256, not 273: floats of this size are 128 apart, and
    // 1874470912 is the one nearest to 1874470895.
    QTest::newRow("full keeps an exponent")
        << args("--power 1e30 --albedo 30 --full --format csv") << c
        << CSV_HEADER + "1e+30,30.0,1874471168.0,1874470912.0,3374047744.0\n"
        << "" << 0;
    // The shorter form once ".0" is counted: 13 characters, not 15.
    QTest::newRow("full writes the exponent form where a whole number is longer")
        << args("--power 2723154231296 --albedo 30 --full --format csv") << c
        << CSV_HEADER + "2.7231542e+12,30.0,76145.95,75872.95,136603.31\n"
        << "" << 0;
    // -0 is equal to 0 and so not below it: the rule for a negative power does not apply, there is
    // no note, and the sign survives into the output.
    QTest::newRow("full keeps -0") << args("--power -0 --albedo 30 --full --format jsonl") << c
                                   << "{\"power_w_m2\": -0.0, \"albedo_percent\": 30.0, \"kelvin\": 0.0, "
                                      "\"celsius\": -273.0, \"fahrenheit\": -459.4}\n"
                                   << "" << 0;
    QTest::newRow("full with a decimal comma")
        << args("--celsius 15 --albedo 30 --full --format tsv --decimal-point ,") << c
        << TSV_HEADER + "557,2563\t30,0\t288,0\t15,0\t59,0\n"
        << "" << 0;

    // The decimal point: the locale's in text and markdown, never in csv or
    // json; --decimal-point for text, tsv and markdown.
    QTest::newRow("comma locale, text")
        << args("--power 1361 --albedo 30") << de
        << TEXT_HEADER + "     1361,00         30,00        360,03         87,03        188,66\n"
        << "" << 0;
    QTest::newRow("comma locale, markdown")
        << args("--power 1361 --albedo 30 --format markdown") << de
        << "| power W/m² | albedo % | K | °C | °F |\n|---:|---:|---:|---:|---:|\n"
           "| 1361,00 | 30,00 | 360,03 | 87,03 | 188,66 |\n"
        << "" << 0;
    QTest::newRow("comma locale, csv keeps the point") << args("--power 1361 --albedo 30 --format csv") << de
                                                       << CSV_HEADER + "1361.00,30.00,360.03,87.03,188.66\n"
                                                       << "" << 0;
    QTest::newRow("comma locale, json keeps the point")
        << args("--power 1361 --albedo 30 --format json") << de
        << "[\n  {\"power_w_m2\": 1361.00, \"albedo_percent\": 30.00, \"kelvin\": 360.03, \"celsius\": "
           "87.03, "
           "\"fahrenheit\": 188.66}\n]\n"
        << "" << 0;
    QTest::newRow("comma locale, tsv keeps the point")
        << args("--power 1361 --albedo 30 --format tsv") << de
        << "power_w_m2\talbedo_percent\tkelvin\tcelsius\tfahrenheit\n"
           "1361.00\t30.00\t360.03\t87.03\t188.66\n"
        << "" << 0;
    // The locale changes only how numbers are written. Reading 1,361 by the locale would silently
    // turn a grouped 1361 into 1.361, so the comma is refused and the message shows both possible
    // meanings. Here err holds the whole line, because output() adds nothing to it.
    QTest::newRow("comma locale, input still uses the point")
        << args("--power 1,361 --albedo 30") << de << ""
        << "caldrix-cli: --power 1,361: not a number: numbers use '.' for decimals and no digit grouping: "
           "1361 "
           "or 1.361 (see caldrix-cli --help)\n"
        << 2;
    QTest::newRow("decimal point for tsv")
        << args("--power 1361 --albedo 30 --format tsv --decimal-point ,") << c
        << "power_w_m2\talbedo_percent\tkelvin\tcelsius\tfahrenheit\n"
           "1361,00\t30,00\t360,03\t87,03\t188,66\n"
        << "" << 0;
    // The option wins over the locale, in this direction as well as for a comma under C.UTF-8.
    QTest::newRow("decimal point over the locale")
        << args("--power 1361 --albedo 30 --decimal-point .") << de
        << TEXT_HEADER + "     1361.00         30.00        360.03         87.03        188.66\n"
        << "" << 0;
    // U+066B is one character but two bytes in UTF-8, so it also shows that the option's length is
    // not judged in bytes.
    QTest::newRow("decimal point U+066B") << args("--power 1361 --albedo 30 --format tsv --decimal-point ٫")
                                          << c << TSV_HEADER + "1361٫00\t30٫00\t360٫03\t87٫03\t188٫66\n"
                                          << "" << 0;
    // "." changes nothing where only "." is allowed, so a script may always pass it.
    for (const char* format : {"csv", "json", "jsonl"}) {
        const Run plain = run(args("--power 1361 --albedo 30 --format") << format);
        QTest::addRow("decimal point . with %s", format)
            << (args("--power 1361 --albedo 30 --decimal-point . --format") << format) << c << plain.out << ""
            << 0;
    }
}

void TestCliProgram::output() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, status);
    // The child would not fail on a missing locale; it would fall back to another and the
    // comparison would blame the wrong thing. So the row is skipped, and the rows after it still
    // run. Where CALDRIX_REQUIRE_LOCALES is set, it fails instead, so that a machine meant to have
    // the locales cannot pass by skipping.
    if (!has_locale(locale.toUtf8().constData())) {
        if (qEnvironmentVariableIsSet("CALDRIX_REQUIRE_LOCALES")) QFAIL("the de_DE.UTF-8 locale is missing");
        QSKIP("needs the de_DE.UTF-8 locale (tools/install-deps generates it)");
    }
    const Run result = run(arguments, locale);
    // QCOMPARE leaves the function at the first difference, so a wrong text is reported before a
    // wrong status.
    QCOMPARE(result.out, out);
    QCOMPARE(result.err, err);
    QCOMPARE(result.status, status);
}

// The messages leave out the leading "caldrix-cli: " and the closing pointer to --help, which
// usage_error() adds to each.
void TestCliProgram::usage_error_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString give_two =
        ": give exactly two of --power, --albedo and one temperature (--kelvin, --celsius "
        "or --fahrenheit); the third is computed";

    // The message begins with what was given, so that the reader sees which quantity is missing or
    // too many.
    QTest::newRow("nothing") << QStringList{} << "no quantity given" + give_two;
    QTest::newRow("one quantity") << args("--power 1") << "--power given" + give_two;
    QTest::newRow("three quantities")
        << args("--power 1 --albedo 2 --kelvin 3") << "--power, --albedo and --kelvin given" + give_two;
    QTest::newRow("two temperatures")
        << args("--kelvin 1 --fahrenheit 2")
        << "--kelvin and --fahrenheit are both temperatures: give one temperature at most";

    // The argument at fault is the one named, whatever follows it.
    QTest::newRow("a quantity twice") << args("--power 1 --power 2 --albedo 3") << "--power given twice";
    QTest::newRow("a flag twice") << args("--power 1 --albedo 3 --full --full") << "--full given twice";
    QTest::newRow("a flag with a value")
        << args("--power 1 --albedo 3 --full=yes") << "--full takes no value";
    QTest::newRow("a value missing at the end") << args("--albedo 3 --power") << "--power needs a value";
    QTest::newRow("a value missing before an option")
        << args("--power --albedo 30") << "--power needs a value";
    QTest::newRow("an empty value after =") << args("--power= --albedo 30") << "--power needs a value";
    // Were --kelvin taken as the value of --power, the fault would be found at 288, an argument
    // that is correct. An option in the place of a value therefore means that the value is
    // missing.
    QTest::newRow("a value missing between options")
        << args("--albedo 30 --power --kelvin 288") << "--power needs a value";
    QTest::newRow("an option with its value instead of a value")
        << args("--power --albedo=30") << "--power needs a value";
    QTest::newRow("a long option instead of a value")
        << args("--power --x --albedo 30") << "--power needs a value";
    QTest::newRow("a short option instead of a value")
        << args("--power -h --albedo 30") << "--power needs a value";
    // The first fault is named, also beside --help or --version.
    QTest::newRow("help before a fault") << args("--power 5 -h --albedo") << "--albedo needs a value";
    QTest::newRow("an argument after --version")
        << args("--version extra") << "unexpected argument extra: give each number after its option";
    QTest::newRow("unknown option") << args("--power 1 --albedo 3 --watts 4") << "--watts: unknown option";
    QTest::newRow("misspelt option") << args("--powr 5 --albedo 3")
                                     << "--powr: unknown option; did you mean --power?";
    // Option names are case-sensitive, but the search for a similar name ignores the difference,
    // so --POWER is refused with a hint and not accepted.
    QTest::newRow("option in capitals")
        << args("--POWER 5 --albedo 3") << "--POWER: unknown option; did you mean --power?";
    // The suggestion and the message name the option alone, without the "=5" attached to it.
    QTest::newRow("misspelt option with =")
        << args("--albedo 3 --kelvn=5") << "--kelvn: unknown option; did you mean --kelvin?";
    QTest::newRow("abbreviated option")
        << args("--albedo 3 --fahr 5") << "--fahr: unknown option; did you mean --fahrenheit?";
    QTest::newRow("extra argument") << args("--power 1 --albedo 3 five")
                                    << "unexpected argument five: give each number after its option";
    QTest::newRow("empty argument") << QStringList{""}
                                    << "unexpected argument '': give each number after its option";
    // An empty argument after --power is a value, only not a number. With --power= above, nothing
    // follows the sign and the value counts as missing. The quotes make the empty text visible.
    QTest::newRow("empty value") << QStringList{"--power", "", "--albedo", "3"} << "--power '': not a number";

    // Numbers: strict, whatever their length and exponent.
    QTest::newRow("not a number") << args("--power abc --albedo 3") << "--power abc: not a number";
    // strtod() would accept this text, as it would 0x10 and a leading blank further down; each of
    // them must be refused here.
    QTest::newRow("infinity") << args("--power inf --albedo 3") << "--power inf: not a number";
    const QString hint_comma =
        ": not a number: numbers use '.' for decimals and no digit grouping: 1361 or 1.361";
    QTest::newRow("comma as decimal point") << args("--power 1,5 --albedo 3") << "--power 1,5" + hint_comma;
    QTest::newRow("digit grouping") << args("--power 1,361 --albedo 3") << "--power 1,361" + hint_comma;
    QTest::newRow("Unicode minus") << args("--celsius −15 --albedo 3")
                                   << "--celsius −15: not a number: type '-' for a minus sign";
    // Texts that begin like a number but do not end as one. Those with a leading '-' such as -15e
    // and -. still count as values, so the message calls them not a number rather than asking for
    // a value.
    for (const char* text :
         {"1.361e", "1.361e+", "1.361E-", "-15e", ".", "-.", "+.", "1..5", "1e5.5", "0x10"}) {
        QTest::addRow("not a number: %s", text) << QStringList{"--celsius", text, "--albedo", "3"}
                                                << QString("--celsius %1: not a number").arg(text);
    }
    // The blanks are named as the cause even for " . ", which is no number without them either.
    // Quotes appear in the message only because the blanks at the ends could not be seen
    // otherwise.
    for (const char* text : {" 5", "5 ", " . "}) {
        QTest::addRow("blanks: '%s'", text)
            << QStringList{"--power", text, "--albedo", "3"}
            << QString("--power '%1': not a number: no blanks around a number").arg(text);
    }
    // The line break is shown as the two characters \n, which keeps the message on one line.
    QTest::newRow("a line break, escaped")
        << QStringList{"--power", "1\n2", "--albedo", "3"} << "--power 1\\n2: not a number";
    QTest::newRow("beyond the float range")
        << args("--albedo 3 --kelvin 1e39") << "--kelvin 1e39: beyond the float range (about 3.4E38)";
    // An exponent of 4999 is too large even for an 80-bit long double, which ends near 1.2E4932.
    // The message must be the same as for 1e39, and not speak of something that is no number.
    QTest::newRow("beyond the long double range")
        << args("--albedo 3 --kelvin -1e4999") << "--kelvin -1e4999: beyond the float range (about 3.4E38)";
    const QString below =
        ": below the float range: a nonzero number under about 1.4E-45 would be stored as 0";
    // The smallest float above 0 is about 1.4E-45. 1e-46 is less than half of it and would round
    // to 0, and the exponents near -5000 are below a long double too. None may pass as a plain 0,
    // which is a valid power.
    for (const char* text : {"1e-50", "1e-4999", "1e-5000", "-0.1e-5000", "1e-46"}) {
        QTest::addRow("below the float range: %s", text)
            << QStringList{"--power", text, "--albedo", "3"} << QString("--power ") + text + below;
    }
    // The argument has 2 + 131000 + 2 = 131004 characters, close to the 131072 bytes that Linux
    // allows for one argument. Messages show the first 40 characters and the full length: for the
    // whole argument "0:" and 38 ones, for STOP 40 ones.
    const QString long_stop = "0:" + QString(131000, '1') + ":1";
    QTest::newRow("a STOP of 131000 digits, shown cut")
        << QStringList{"--power", long_stop, "--albedo", "3"}
        << "--power 0:" + QString(38, '1') + "… (131004 characters): STOP " + QString(40, '1') +
               "… (131000 characters) is beyond the float range (about 3.4E38)";

    // START and STOP fit a float; the last value, a little past STOP, does not.
    QTest::newRow("range beyond the float range")
        << args("--albedo 3 --power 1.40282406e38:3.40282356e38:1e38")
        << "--power 1.40282406e38:3.40282356e38:1e38: the range goes beyond the float range (about 3.4E38)";
    QTest::newRow("range beyond the float range at its start")
        << args("--albedo 3 --power 4e38:0:-1e38")
        << "--power 4e38:0:-1e38: START 4e38 is beyond the float range (about 3.4E38)";
    QTest::newRow("range of two numbers")
        << args("--power 0:10 --albedo 3") << "--power 0:10: a range is START:STOP:STEP, three numbers";
    QTest::newRow("range of four numbers") << args("--power 0:10:1:2 --albedo 3")
                                           << "--power 0:10:1:2: a range is START:STOP:STEP, three numbers";
    QTest::newRow("range STOP not a number")
        << args("--power 0:x:1 --albedo 3") << "--power 0:x:1: STOP x is not a number";
    // mid(1) drops the colon that begins the shared text, because here it continues a sentence.
    QTest::newRow("range START below the float range")
        << args("--power 1e-50:1:1 --albedo 3") << "--power 1e-50:1:1: START 1e-50 is" + below.mid(1);
    QTest::newRow("zero step") << args("--power 0:10:0 --albedo 3")
                               << "--power 0:10:0: the range's STEP is zero";
    // A STEP pointing away from STOP is refused; it does not give an empty table or a range that
    // never ends.
    QTest::newRow("negative step counting up")
        << args("--power 0:10:-1 --albedo 3")
        << "--power 0:10:-1: the range's STEP is negative but STOP is above START";
    QTest::newRow("positive step counting down")
        << args("--power 10:0:1 --albedo 3")
        << "--power 10:0:1: the range's STEP is positive but STOP is below START";
    // From 1 to 100000001 in steps of 1 is one value more than the limit. row_limit() checks the
    // largest range that is still accepted.
    QTest::newRow("one range too long") << args("--power 1:100000001:1 --albedo 3")
                                        << "--power 1:100000001:1: the range has more than 100000000 values";
    // Each range is well within the limit alone; their product, 100010000 rows, is not. So the
    // limit has to be checked again once both are known.
    QTest::newRow("two ranges too long")
        << args("--power 1:10001:1 --albedo 1:10000:1")
        << "--power 1:10001:1 and --albedo 1:10000:1 give 10001 x 10000 rows, more than 100000000";

    QTest::newRow("unknown format") << args("--power 1 --albedo 3 --format xml")
                                    << "--format xml: not one of text, csv, tsv, json, jsonl, markdown";
    // These are the formats for which "." is accepted in output_data(): the option itself is
    // allowed there, but no other character.
    for (const char* format : {"csv", "json", "jsonl"}) {
        QTest::addRow("decimal point , with %s", format)
            << (args("--power 1 --albedo 3 --decimal-point , --format") << format)
            << QString("--decimal-point ,: --format %1 always uses '.'").arg(format);
    }
    const QString bad_point =
        ": give one visible ASCII character other than a digit, +, -, e, E and the format's "
        "field separator, or U+066B";
    // Each entry is a character and the further arguments it needs. Among them are one too long,
    // digits, signs and exponent letters that could be confused with a number's own, invisible
    // ones, and "·", which is visible but not ASCII. "|" is refused as markdown's separator, so
    // only that entry names a format.
    const QList<std::pair<QString, QStringList>> bad_points{
        {",,", {}},
        {"7", {}},
        {"E", {}},
        {"e", {}},
        {"+", {}},
        {"\t", {}},
        {" ", {}},
        {"\u00A0", {}},
        {"\u200B", {}},
        {"·", {}},
        {"|", {"--format", "markdown"}},
    };
    for (const auto& [point, more] : bad_points) {
        // The message shows a tab as \t and puts a single blank in quotes; the other characters
        // appear as they were given.
        QTest::addRow("decimal point %s", qPrintable(point))
            << (args("--power 1 --albedo 3 --decimal-point") << point << more)
            << "--decimal-point " +
                   (point == "\t"  ? QString("\\t")
                    : point == " " ? QString("' '")
                                   : point) +
                   bad_point;
    }
}

void TestCliProgram::usage_error() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run result = run(arguments);
    // Comparing the whole of standard error also proves that there is exactly one line: a second
    // fault reported after the first would fail here.
    QCOMPARE(result.err, "caldrix-cli: " + message + " (see caldrix-cli --help)\n");
    QCOMPARE(result.out, QString());
    QCOMPARE(result.status, 2);
}

void TestCliProgram::help_and_version() {
    const Run help = run({"--help"});
    QCOMPARE(help.status, 0);
    QCOMPARE(help.err, QString());
    QVERIFY(help.out.startsWith("Usage: caldrix-cli --power X --albedo X [OPTIONS]\n"
                                "       caldrix-cli --power X TEMPERATURE [OPTIONS]\n"
                                "       caldrix-cli --albedo X TEMPERATURE [OPTIONS]\n"));
    QVERIFY(help.out.contains("Either may be a range"));
    QVERIFY(help.out.contains("jsonl"));
    // The commit rules' ranges, in the words of the notes.
    QVERIFY(help.out.contains("W/m²\n" + QString(22, ' ') + "(below 0 is stored as 0)\n"));
    QVERIFY(help.out.contains("percent\n" + QString(22, ' ') +
                              "(below 0 is stored as 0, one above 100 as 100)\n"));
    // Every option's line starts its description in the same column.
    qsizetype column = -1;
    for (const char* option :
         {"-h,--help", "-V,--version", "--power X", "--albedo X", "--kelvin X", "--celsius X",
          "--fahrenheit X", "--format NAME", "--full", "--decimal-point C"}) {
        // The line break and the blanks around the name tie the match to the option's own line
        // rather than a mention elsewhere. Three blanks is the most that can be asked for: "
        // --decimal-point C", the longest, takes 19 characters, and three more reach the 22 of the
        // continuation lines.
        const QString head = QString("\n  ") + option + "   ";
        const qsizetype at = help.out.indexOf(head);
        QVERIFY2(at >= 0, option);
        qsizetype description = at + head.size();
        while (help.out[description] == ' ') ++description;
        // The first option sets the column and the rest must agree with it. The count starts at
        // the line break, so it is one more than the column in the line.
        if (column < 0) column = description - at;
        QCOMPARE(description - at, column);
    }
    QCOMPARE(run({"-h"}).out, help.out);
    for (const char* flag : {"--version", "-V"}) {
        const Run version = run({flag});
        QCOMPARE(version.status, 0);
        QCOMPARE(version.out, QString("caldrix-cli " CALDRIX_VERSION "\n"));
    }
}

void TestCliProgram::jsonl_rows_are_json_rows() {
    // Three albedos by three temperatures make nine rows. Those at albedo 100 have no power, so
    // null is compared as well as numbers.
    const QStringList arguments = args("--albedo 0:100:50 --kelvin 0:300:150 --full");
    const Run json = run(arguments + args("--format json"));
    const Run jsonl = run(arguments + args("--format jsonl"));
    QCOMPARE(jsonl.status, json.status);
    QCOMPARE(jsonl.err, json.err);
    const QJsonArray rows = QJsonDocument::fromJson(json.out.toUtf8()).array();
    // Text that is not valid JSON would give an empty array, and the loop below would then compare
    // nothing and pass. This count prevents that, as the next one keeps lines[i] within the list.
    QCOMPARE(rows.size(), 9);
    const QStringList lines = jsonl.out.split('\n');
    QCOMPARE(lines.size(), rows.size() + 1); // every line ends with a newline
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Each line is parsed alone, so an object spread over two lines, or a comma left at the
        // end of one, is an error here.
        QJsonParseError error{};
        const QJsonDocument line = QJsonDocument::fromJson(lines[i].toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(line.object(), rows[i].toObject());
    }
}

void TestCliProgram::row_limit_data() {
    QTest::addColumn<QStringList>("arguments");
    // A single number counts as a sweep of one value, so this gives 1e8 x 1 rows and the next row
    // 1e4 x 1e4: the same product reached in two ways.
    QTest::newRow("one range of 1e8 values") << args("--power 1:100000000:1 --albedo 3");
    QTest::newRow("two ranges of 1e4 values") << args("--power 1:10000:1 --albedo 1:10000:1");
}

// Calls the parser directly instead of run(), since the real program would go on to write a
// hundred million rows.
void TestCliProgram::row_limit() {
    QFETCH(QStringList, arguments);
    std::vector<std::string> texts{"caldrix-cli"};
    for (const QString& argument : arguments) texts.push_back(argument.toStdString());
    std::vector<const char*> argv;
    // The pointers are taken only after texts is complete. Adding a string can move the others in
    // memory, and pointers taken earlier would then dangle. texts must also outlive the call.
    for (const std::string& text : texts) argv.push_back(text.c_str());
    std::ostringstream out;
    const auto request = caldrix::cli::parse_arguments(static_cast<int>(argv.size()), argv.data(), out, {});
    // QVERIFY leaves the function when the arguments were refused, so the request below is not
    // read while empty.
    QVERIFY(request.has_value());
    QCOMPARE(request->inputs[0].sweep.count * request->inputs[1].sweep.count, caldrix::cli::MAX_ROWS);
}

// A sweep in which every row faults: all rows are still written, in order,
// the first 20 rows are named and, beyond them, all are counted.
void TestCliProgram::rows_with_empty_cells_are_named_then_counted_data() {
    QTest::addColumn<int>("rows");
    // 20 is the last size at which every row is named and no count follows; 21 is the first that
    // needs one. 20000 shows that the notes do not grow with the table.
    QTest::newRow("20 rows") << 20;
    QTest::newRow("21 rows") << 21;
    QTest::newRow("20000 rows") << 20000;
}

void TestCliProgram::rows_with_empty_cells_are_named_then_counted() {
    QFETCH(int, rows);
    const Run result = run(args("--albedo 100 --format csv --kelvin") << QString("1:%1:1").arg(rows));
    QCOMPARE(result.status, 1);
    const QStringList lines = result.out.split('\n');
    QCOMPARE(lines.size(), 1 + rows + 1); // header, rows, the empty text after the last newline
    for (int k = 1; k <= rows; ++k) {
        const QStringList cells = lines[k].split(',');
        if (cells.size() != 5 || !cells[0].isEmpty() || cells[2] != QString::number(k) + ".00") {
            QFAIL(qPrintable(QString("row %1 is \"%2\"").arg(k).arg(lines[k])));
        }
    }
    const QStringList notes = result.err.split('\n', Qt::SkipEmptyParts);
    // Twenty named rows, plus one line with the count when there are more. For 21 rows that line
    // says 21, the number of all such rows, not of those left unnamed.
    QCOMPARE(notes.size(), rows > 20 ? 21 : 20);
    QCOMPARE(notes[0],
             "caldrix-cli: row 1 (albedo 100.00, kelvin 1.00): power cannot be computed, its cell is "
             "left empty");
    QCOMPARE(notes[19].left(30), "caldrix-cli: row 20 (albedo 10");
    if (rows > 20) QCOMPARE(notes[20], QString("caldrix-cli: %1 rows in all have empty cells").arg(rows));
}

void TestCliProgram::failed_write_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("output");
    // The endings are the system's texts for ENOSPC and EBADF, in English because the rows run
    // under C.UTF-8. On Linux every write to /dev/full fails with the first; a write to a closed
    // descriptor fails with the second.
    const QString full = "caldrix-cli: cannot write the output: No space left on device\n";
    const QString closed = "caldrix-cli: cannot write the output: Bad file descriptor\n";
    QTest::newRow("a table, full") << args("--power 1361 --albedo 30") << full << "/dev/full";
    QTest::newRow("a table, closed") << args("--power 1361 --albedo 30") << closed << CLOSED;
    // Help and version count as output too: asked for correctly but not delivered, they end with
    // status 1 and not 0.
    QTest::newRow("help, full") << args("--help") << full << "/dev/full";
    QTest::newRow("help, closed") << args("--help") << closed << CLOSED;
    QTest::newRow("version, full") << args("--version") << full << "/dev/full";
}

// Result.out is not compared, since standard output went to the device or was closed. A short text
// can wait in a buffer until the program ends, so the failure may first show when that buffer is
// flushed, and must still reach the exit status.
void TestCliProgram::failed_write() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);
    QFETCH(QString, output);
    const Run result = run(arguments, "C.UTF-8", output);
    QCOMPARE(result.err, err);
    QCOMPARE(result.status, 1);
}

// Supplies main() with a QCoreApplication, so the tests need no display. The .moc file is included
// after it because a class with Q_OBJECT that is defined in a .cpp file needs its generated code
// in the same translation unit.
QTEST_GUILESS_MAIN(TestCliProgram)
#include "tst_cli_program.moc"
