// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arguments.h"

#include "shown_argument.h"
#include "usage_error.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace caldrix::cli {

namespace {

constexpr const char* FORMAT = "--format";
constexpr const char* FULL = "--full";
constexpr const char* DECIMAL_POINT = "--decimal-point";
constexpr const char* HELP = "--help";
constexpr const char* VERSION = "--version";

// Every option, as the command line may spell it: the columns' options,
// then the rest; the short ones are aliases of the long ones after them.
constexpr auto OPTION_NAMES = [] {
    constexpr std::array<std::string_view, 7> OTHERS{FORMAT, FULL, DECIMAL_POINT, "-h", HELP, "-V", VERSION};
    std::array<std::string_view, COLUMNS.size() + OTHERS.size()> names{};
    auto next = names.begin();
    for (const Column& column : COLUMNS) *next++ = column.option;
    for (const std::string_view other : OTHERS) *next++ = other;
    return names;
}();

// "a, b or c".
template <typename Names> std::string listed(const Names& names, std::string_view last_joint) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i != 0) text += i + 1 == names.size() ? last_joint : ", ";
        text += names[i];
    }
    return text;
}

std::string temperature_options() {
    std::vector<std::string_view> options;
    for (const Column& column : COLUMNS) {
        if (is_temperature(column.quantity)) options.push_back(column.option);
    }
    return listed(options, " or ");
}

bool takes_value(std::string_view name) { return name != FULL && name != HELP && name != VERSION; }

std::string_view long_name(std::string_view name) {
    if (name == "-h") return HELP;
    if (name == "-V") return VERSION;
    return name;
}

constexpr const char* USAGE = "Usage: caldrix-cli --power X --albedo X [OPTIONS]\n"
                              "       caldrix-cli --power X TEMPERATURE [OPTIONS]\n"
                              "       caldrix-cli --albedo X TEMPERATURE [OPTIONS]\n"
                              "  where X is a NUMBER or a range START:STOP:STEP and TEMPERATURE is one of\n"
                              "  --kelvin X, --celsius X and --fahrenheit X: two quantities, never three.\n";

constexpr const char* DESCRIPTION =
    "Solves the radiative energy balance of a planet,\n"
    "  Power x (1 - Albedo / 100) = 5.67E-8 x Kelvin^4,\n"
    "with the same digits as the window of caldrix. Give two of power, albedo and\n"
    "one temperature; the third is computed. Either may be a range\n"
    "START:STOP:STEP, which gives one row per value (two ranges give every\n"
    "combination, the first outermost). Numbers are written as 1361, -15, 0.5 or\n"
    "1.361e3: \".\" as the decimal point, no blanks and no digit grouping.";

constexpr const char* EPILOG =
    "Exit status: 0 when every cell has a value; 1 when some cell cannot be computed\n"
    "(it is left empty and the row is named on standard error) or the output\n"
    "cannot be written; 2 for a command line that is refused.";

// CLI11 writes the help. The usage comes first and shows the two-of-three
// rule, which CLI11 cannot say itself; the description follows it.
class HelpFormatter : public CLI::Formatter {
  public:
    std::string make_description(const CLI::App*) const override { return {}; }
    std::string make_usage(const CLI::App*, std::string) const override {
        return std::string(USAGE) + "\n" + DESCRIPTION + "\n";
    }
};

std::string help_text() {
    CLI::App app(DESCRIPTION, "caldrix-cli");
    app.formatter(std::make_shared<HelpFormatter>());
    app.footer(EPILOG);
    app.set_version_flag("-V,--version", "", "Print the version and exit");
    app.get_formatter()->column_width(22);
    std::string ignored;
    for (const Column& column : COLUMNS) {
        std::string meaning(column.meaning);
        if (const StoredRange* range = stored_range(column.quantity)) {
            meaning += "\n(" + stored_range_words(*range, true, std::isfinite(range->high)) + ")";
        }
        app.add_option(std::string(column.option), ignored, meaning)->type_name("X");
    }
    app.add_option(FORMAT, ignored, "Output: " + listed(FORMAT_NAMES, " or ") + "\n(default text)")
        ->type_name("NAME");
    bool ignored_flag = false;
    app.add_flag(FULL, ignored_flag,
                 "Each value as the shortest text that reads back to the\n"
                 "same float, always with a decimal point or an exponent\n"
                 "(30.0, -0.0, 1e+30), instead of two decimals");
    app.add_option(DECIMAL_POINT, ignored,
                   "Decimal point of text, tsv and markdown (default: the\n"
                   "locale's for text and markdown, \".\" for tsv); csv, json\n"
                   "and jsonl take \".\" only")
        ->type_name("C");
    return app.help();
}

// Edits that turn one text into the other: insertions, deletions and
// substitutions of one character each.
std::size_t edit_distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The option meant by a misspelt or shortened one: the only option it
// begins, else the nearest within two edits.
std::string_view suggestion(std::string_view name) {
    std::string_view prefixed;
    int prefix_count = 0;
    std::string_view nearest;
    std::size_t nearest_distance = 3;
    for (const std::string_view option : OPTION_NAMES) {
        if (option.size() < 3) continue;
        if (name.size() > 2 && option.starts_with(name)) {
            prefixed = option;
            ++prefix_count;
        }
        const std::size_t distance = edit_distance(name, option);
        if (distance < nearest_distance) {
            nearest = option;
            nearest_distance = distance;
        }
    }
    return prefix_count == 1 ? prefixed : nearest;
}

UsageError unknown_option(std::string_view argument) {
    const std::string_view name = argument.substr(0, argument.find('='));
    std::string message = shown(name) + ": unknown option";
    if (const std::string_view meant = suggestion(name); !meant.empty()) {
        message += "; did you mean " + std::string(meant) + "?";
    }
    return UsageError(message);
}

bool is_option_name(std::string_view argument) {
    const std::string_view name = argument.substr(0, argument.find('='));
    return std::find(OPTION_NAMES.begin(), OPTION_NAMES.end(), name) != OPTION_NAMES.end();
}

// A number such as -15, -.5 or -1e5 is a value, never an option.
bool looks_like_number(std::string_view argument) {
    return argument.size() > 1 && argument[0] == '-' &&
           (std::isdigit(static_cast<unsigned char>(argument[1])) || argument[1] == '.');
}

struct GivenOption {
    std::string name; // as long name: "--power"
    std::string value;
};

// The options in the order given, each with its value, or --help or
// --version as the first option that is not a value. CLI11 2.1.2 would take
// whatever follows an option as its value ("--power --albedo 30" reads
// "--albedo" as the power), and names arguments out of order; reading the
// raw arguments first names the argument that is wrong.
std::vector<GivenOption> scanned(int argc, const char* const argv[]) {
    std::vector<GivenOption> given;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool is_option = argument.size() > 1 && argument[0] == '-' && !looks_like_number(argument);
        if (!is_option)
            throw UsageError("unexpected argument " + shown(argument) +
                             ": give each number after its option");
        if (!is_option_name(argument)) throw unknown_option(argument);
        const std::size_t equals = argument.find('=');
        const std::string name(long_name(argument.substr(0, equals)));
        if (name == HELP || name == VERSION) return {{name, ""}};
        for (const GivenOption& earlier : given) {
            if (earlier.name == name) throw UsageError(name + " given twice");
        }
        if (!takes_value(name)) {
            if (equals != std::string_view::npos) throw UsageError(name + " takes no value");
            given.push_back({name, ""});
            continue;
        }
        if (equals != std::string_view::npos) {
            given.push_back({name, std::string(argument.substr(equals + 1))});
            if (given.back().value.empty()) throw UsageError(name + " needs a value");
            continue;
        }
        if (i + 1 == argc || is_option_name(argv[i + 1]) || std::string_view(argv[i + 1]).starts_with("--")) {
            throw UsageError(name + " needs a value");
        }
        given.push_back({name, argv[++i]});
    }
    return given;
}

Format format_named(const std::string& name) {
    for (std::size_t i = 0; i < FORMAT_NAMES.size(); ++i) {
        if (FORMAT_NAMES[i] == name) return static_cast<Format>(i);
    }
    throw UsageError("--format " + shown(name) + ": not one of " + listed(FORMAT_NAMES, ", "));
}

// One visible ASCII character that cannot be taken for a digit, a sign, an
// exponent or the end of a field, or the Arabic decimal separator; nothing
// invisible.
DecimalSeparator decimal_point_named(const std::string& text, Format format) {
    DecimalSeparator separator = DecimalSeparator::from_locale_text(text);
    if (text == ".") return separator;
    if (!format_allows_decimal_point(format)) {
        throw UsageError("--decimal-point " + shown(text) + ": --format " +
                         std::string(FORMAT_NAMES[static_cast<std::size_t>(format)]) + " always uses '.'");
    }
    const bool ascii = text.size() == 1 && text[0] >= 0x21 && text[0] <= 0x7E &&
                       std::string_view("0123456789+-eE").find(text[0]) == std::string_view::npos &&
                       text[0] != field_separator(format);
    if (!ascii && text != "\u066B") {
        throw UsageError("--decimal-point " + shown(text) +
                         ": give one visible ASCII character other than a digit, +, -, e, E and the format's "
                         "field separator, or U+066B");
    }
    return separator;
}

std::string joined(const std::vector<const Input*>& inputs) {
    std::string text;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (i != 0) text += i + 1 == inputs.size() ? " and " : ", ";
        text += inputs[i]->option;
    }
    return text;
}

std::array<Input, 2> checked_inputs(std::vector<Input> given) {
    std::vector<const Input*> temperatures;
    std::vector<const Input*> all;
    for (const Input& input : given) {
        all.push_back(&input);
        if (is_temperature(input.quantity)) temperatures.push_back(&input);
    }
    if (temperatures.size() > 1) {
        throw UsageError(joined(temperatures) + (temperatures.size() == 2 ? " are both" : " are all") +
                         " temperatures: give one temperature at most");
    }
    if (given.size() != 2) {
        const std::string what = given.empty() ? "no quantity given" : joined(all) + " given";
        throw UsageError(what + ": give exactly two of " +
                         std::string(COLUMNS[column_of(Quantity::Power)].option) + ", " +
                         std::string(COLUMNS[column_of(Quantity::Albedo)].option) + " and one temperature (" +
                         temperature_options() + "); the third is computed");
    }
    // Each count is at most MAX_ROWS, so the product fits 64 bits.
    if (given[0].sweep.count * given[1].sweep.count > MAX_ROWS) {
        throw UsageError(given[0].option + " " + shown(given[0].text) + " and " + given[1].option + " " +
                         shown(given[1].text) + " give " + std::to_string(given[0].sweep.count) + " x " +
                         std::to_string(given[1].sweep.count) + " rows, more than " +
                         std::to_string(MAX_ROWS));
    }
    return {std::move(given[0]), std::move(given[1])};
}

} // namespace

std::optional<Request> parse_arguments(int argc, const char* const argv[], std::ostream& out,
                                       const DecimalSeparator& locale_decimal_point) {
    const std::vector<GivenOption> options = scanned(argc, argv);
    if (options.size() == 1 && options[0].name == HELP) {
        out << help_text();
        return std::nullopt;
    }
    if (options.size() == 1 && options[0].name == VERSION) {
        out << "caldrix-cli " CALDRIX_VERSION "\n";
        return std::nullopt;
    }

    std::vector<Input> given;
    Request request;
    std::string format_name = "text";
    const GivenOption* decimal_point = nullptr;
    for (const GivenOption& option : options) {
        if (option.name == FORMAT) format_name = option.value;
        if (option.name == FULL) request.notation = Notation::Shortest;
        if (option.name == DECIMAL_POINT) decimal_point = &option;
        for (const Column& column : COLUMNS) {
            if (option.name != column.option) continue;
            try {
                given.push_back({column.quantity, option.name, option.value, parse_sweep(option.value)});
            } catch (const UsageError& error) {
                throw UsageError(option.name + " " + shown(option.value) + ": " + error.what());
            }
        }
    }
    request.inputs = checked_inputs(std::move(given));
    request.format = format_named(format_name);
    if (decimal_point != nullptr) {
        request.decimal_point = decimal_point_named(decimal_point->value, request.format);
    } else if (request.format == Format::Text || request.format == Format::Markdown) {
        request.decimal_point = locale_decimal_point;
    }
    return request;
}

} // namespace caldrix::cli
