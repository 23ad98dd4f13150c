// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arguments.h"

#include "shown_argument.h"
#include "usage_error.h"
#include "word_list.h"

#include "energy_model.h"
#include "shortest_text.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace caldrix::cli {

namespace {

// What the options other than the quantities set, as given; read into the
// request once all are known.
struct Settings {
    // Kept as typed and not looked up until the request is built, so a bad format name goes
    // unreported when --help or --version ends the run first.
    std::string format = "text";
    bool full = false;
    // Unset is not the same as ".": an unset one lets text and markdown take the locale's
    // separator, while a given "." overrides it.
    std::optional<std::string> decimal_point;
    bool help = false;
    bool version = false;
};

// Every option other than the quantities, once: its names, whether it takes
// a value, its help ("{formats}" stands for the formats' names) and what it
// sets.
struct Option {
    std::string_view name;
    std::string_view alias;      // a short name, or empty
    // This decides how scanned() reads the option: when empty, "=value" is refused and the next
    // argument is left alone; otherwise a value is required.
    std::string_view value_name; // empty for a flag
    std::string_view help;
    // The entries are lambdas without captures, which convert to a plain function pointer, so the
    // table can be constexpr. A flag's function is called with an empty value and ignores it.
    void (*apply)(Settings& settings, const std::string& value);
};

// The name check, the suggestions, the scanner and the help all read this table, so a new option
// needs its entry here and a larger array size.
constexpr std::array<Option, 5> OPTIONS{{
    {"--format", "", "NAME", "Output: {formats}\n(default text)",
     [](Settings& settings, const std::string& value) { settings.format = value; }},
    {"--full", "", "",
     "Each value as the shortest text that reads back to the\n"
     "same float, always with a decimal point or an exponent\n"
     "(30.0, -0.0, 1e+30), instead of two decimals",
     [](Settings& settings, const std::string&) { settings.full = true; }},
    {"--decimal-point", "", "C",
     "Decimal point of text, tsv and markdown (default: the\n"
     "locale's for text and markdown, \".\" for tsv); csv, json\n"
     "and jsonl take \".\" only",
     [](Settings& settings, const std::string& value) { settings.decimal_point = value; }},
    {"--help", "-h", "", "Print this help message and exit",
     [](Settings& settings, const std::string&) { settings.help = true; }},
    {"--version", "-V", "", "Print the version and exit",
     [](Settings& settings, const std::string&) { settings.version = true; }},
}};

// Every name the command line may spell: the columns' options, then the
// others and their short names.
constexpr std::size_t ALIASES = [] {
    // Counted at compile time because the size of OPTION_NAMES depends on it. With -h and -V as
    // the short names the result is 2.
    std::size_t count = 0;
    for (const Option& option : OPTIONS) count += option.alias.empty() ? 0U : 1U;
    return count;
}();
constexpr auto OPTION_NAMES = [] {
    // The size is exact: one slot per column, one per option and one per short name that exists,
    // so the loops below fill the array without a gap.
    std::array<std::string_view, COLUMNS.size() + OPTIONS.size() + ALIASES> names{};
    auto next = names.begin();
    for (const Column& column : COLUMNS) *next++ = column.option;
    for (const Option& option : OPTIONS) {
        *next++ = option.name;
        // An empty alias has to stay out. As an entry it would make is_option_name() accept an
        // empty argument as an option.
        if (!option.alias.empty()) *next++ = option.alias;
    }
    return names;
}();

// The other option named `name` (long or short), or null for a quantity's.
const Option* option_named(std::string_view name) {
    for (const Option& option : OPTIONS) {
        // Most options have an empty alias, so without the emptiness test an empty name would
        // match the first of them.
        if (option.name == name || (!option.alias.empty() && option.alias == name)) return &option;
    }
    return nullptr;
}

// The options of the temperature columns, or of the remaining ones, in column order. Usage and
// error messages build their lists from it.
std::vector<std::string_view> options_of(bool temperatures) {
    std::vector<std::string_view> options;
    for (const Column& column : COLUMNS) {
        if (is_temperature(column.quantity) == temperatures) options.push_back(column.option);
    }
    return options;
}

std::string temperature_options() { return listed(options_of(true), " or "); }

// The usage lines: the two-of-three rule, which CLI11 cannot say itself.
std::string usage() {
    // Both entries are used by index below, so COLUMNS must hold at least two quantities that are
    // not temperatures.
    const std::vector<std::string_view> others = options_of(false); // power, albedo
    std::vector<std::string> temperatures;
    for (const std::string_view option : options_of(true)) temperatures.push_back(std::string(option) + " X");
    const std::string program = "caldrix-cli ";
    std::string text =
        "Usage: " + program + std::string(others[0]) + " X " + std::string(others[1]) + " X [OPTIONS]\n";
    // One line for each way to pair a temperature with another quantity; the pair without a
    // temperature is the line above.
    for (const std::string_view other : others)
        text += "       " + program + std::string(other) + " X TEMPERATURE [OPTIONS]\n";
    return text + "  where X is a NUMBER or a range START:STOP:STEP and TEMPERATURE is one of\n  " +
           listed(temperatures) + ": two quantities, never three.\n";
}

std::string description() {
    // The constant is narrowed to float first, so the text shows the shortest digits of the float
    // and not the longer ones of a double.
    return "Solves the radiative energy balance of a planet,\n"
           "  Power x (1 - Albedo / 100) = " +
           caldrix::shortest_text(static_cast<float>(STEFAN_SIGMA)) +
           " x Kelvin^4,\n"
           "with the same digits as the window of caldrix. Give two of power, albedo and\n"
           "one temperature; the third is computed. Either may be a range\n"
           "START:STOP:STEP, which gives one row per value (two ranges give every\n"
           "combination, the first outermost). Numbers are written as 1361, -15, 0.5 or\n"
           "1.361e3: \".\" as the decimal point, no blanks and no digit grouping.";
}

constexpr const char* EPILOG =
    "Exit status: 0 when every cell has a value; 1 when some cell cannot be computed\n"
    "(it is left empty and the row is named on standard error) or the output\n"
    "cannot be written; 2 for a command line that is refused.";

// CLI11 writes the help. The usage comes first; the description follows it.
class HelpFormatter : public CLI::Formatter {
  public:
    // CLI11 prints the description ahead of the usage. Returning nothing here and appending the
    // text in make_usage() puts the usage first without printing the description twice.
    std::string make_description(const CLI::App*) const override { return {}; }
    std::string make_usage(const CLI::App*, std::string) const override {
        return usage() + "\n" + description() + "\n";
    }
};

std::string help_text() {
    // This app only lays out the help and never parses anything; scanned() reads the real
    // arguments.
    CLI::App app(description(), "caldrix-cli");
    app.formatter(std::make_shared<HelpFormatter>());
    app.footer(EPILOG);
    app.get_formatter()->column_width(22);
    // CLI11 wants a variable to store each value in. Since nothing is parsed, all the options can
    // share this one.
    std::string ignored;
    for (const Column& column : COLUMNS) {
        std::string meaning(column.meaning);
        // The pointer is null for a quantity without a stored range, and its help is then the
        // meaning alone.
        if (const StoredRange* range = stored_range(column.quantity)) {
            meaning += "\n(" + stored_range_words(*range, true, std::isfinite(range->high)) + ")";
        }
        app.add_option(std::string(column.option), ignored, meaning)->type_name("X");
    }
    bool ignored_flag = false;
    for (const Option& option : OPTIONS) {
        std::string help(option.help);
        // The 9 is the length of "{formats}". Filling in the names here keeps the help in step
        // with FORMAT_NAMES.
        if (const std::size_t at = help.find("{formats}"); at != std::string::npos)
            help.replace(at, 9, listed(FORMAT_NAMES, " or "));
        const std::string names = option.alias.empty()
                                      ? std::string(option.name)
                                      : std::string(option.alias) + "," + std::string(option.name);
        // CLI11 gives a new app its own -h,--help flag. Replacing it through set_help_flag()
        // avoids adding the same name twice, which CLI11 refuses with an exception.
        if (option.name == "--help") {
            app.set_help_flag(names, help);
        } else if (option.name == "--version") {
            // The version string stays empty because this entry is just for the help;
            // parse_arguments() prints the version itself.
            app.set_version_flag(names, "", help);
        } else if (option.value_name.empty()) {
            app.add_flag(names, ignored_flag, help);
        } else {
            app.add_option(names, ignored, help)->type_name(std::string(option.value_name));
        }
    }
    return app.help();
}

// Edits that turn one text into the other: insertions, deletions and
// substitutions of one character each.
std::size_t edit_distance(std::string_view a, std::string_view b) {
    // One row of the usual distance table is enough: after step i, row[j] is the distance between
    // the first i characters of a and the first j of b. For "ab" and "b" the row goes from 0 1 to
    // 1 1 to 2 1, so the distance is 1.
    std::vector<std::size_t> row(b.size() + 1);
    // From an empty text, reaching j characters takes j insertions.
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Holds the previous row's value at j - 1, which the loop below has already overwritten by
        // the time it is needed.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            // The three candidates are a deletion, an insertion, and a substitution that costs
            // nothing when the characters agree. row[j] still has the previous row's value here,
            // while row[j - 1] already has this row's.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string lower_case(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes of non-ASCII text can have where char is signed.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The option meant by a misspelt, shortened or capitalised one: the only
// option it begins, else the nearest within two edits, letter case aside.
std::string_view suggestion(std::string_view typed) {
    const std::string name = lower_case(typed);
    std::string_view prefixed;
    int prefix_count = 0;
    std::string_view nearest;
    // Starting at 3 admits distances of 0 to 2. The strict comparison below keeps the earlier
    // option when two are equally near.
    std::size_t nearest_distance = 3;
    for (const std::string_view option : OPTION_NAMES) {
        // Short names are skipped: any two-character text that starts with "-" is within one edit
        // of -h, so it would nearly always be suggested.
        if (option.size() < 3) continue;
        // A bare "--" begins each long option and says nothing about which was meant, hence the
        // length test.
        if (name.size() > 2 && option.starts_with(std::string_view(name))) {
            prefixed = option;
            ++prefix_count;
        }
        const std::size_t distance = edit_distance(name, option);
        if (distance < nearest_distance) {
            nearest = option;
            nearest_distance = distance;
        }
    }
    // The prefix rule catches shortened names that are too far away to be near: "--decimal" is six
    // edits from "--decimal-point". When several options share the prefix, the nearest decides,
    // and it may be empty.
    return prefix_count == 1 ? prefixed : nearest;
}

UsageError unknown_option(std::string_view argument) {
    // Without a "=", find() gives npos and substr() keeps the whole argument. With one, "--powr=5"
    // is reported and compared as "--powr".
    const std::string_view name = argument.substr(0, argument.find('='));
    std::string message = shown(name) + ": unknown option";
    if (const std::string_view meant = suggestion(name); !meant.empty()) {
        message += "; did you mean " + std::string(meant) + "?";
    }
    return UsageError(message);
}

bool is_option_name(std::string_view argument) {
    const std::string_view name = argument.substr(0, argument.find('='));
    // The match is exact, including letter case; "--FULL" fails here and gets its hint from
    // suggestion().
    return std::find(OPTION_NAMES.begin(), OPTION_NAMES.end(), name) != OPTION_NAMES.end();
}

// A number such as -15, -.5 or -1e5 is a value, never an option.
bool looks_like_number(std::string_view argument) {
    // This looks at the first two characters only, so "-1x" counts as a value too and is left for
    // the value's own reader to judge. A lone "-" does not count.
    return argument.size() > 1 && argument[0] == '-' &&
           (std::isdigit(static_cast<unsigned char>(argument[1])) || argument[1] == '.');
}

struct GivenOption {
    std::string name; // as long name: "--power"
    std::string value;
};

// The options in the order given, each with its value; the first argument
// at fault is named, also where --help or --version is given. CLI11 2.1.2
// would take whatever follows an option as its value ("--power --albedo 30"
// reads "--albedo" as the power), and names arguments out of order; reading
// the raw arguments first names the argument that is wrong.
std::vector<GivenOption> scanned(int argc, const char* const argv[]) {
    std::vector<GivenOption> given;
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool is_option = argument.size() > 1 && argument[0] == '-' && !looks_like_number(argument);
        if (!is_option)
            throw UsageError("unexpected argument " + shown(argument) +
                             ": give each number after its option");
        if (!is_option_name(argument)) throw unknown_option(argument);
        const std::size_t equals = argument.find('=');
        const std::string_view spelt = argument.substr(0, equals);
        const Option* other = option_named(spelt);
        // Storing the long name makes the duplicate test below see through short names: "-h
        // --help" is refused as --help given twice.
        const std::string name(other ? other->name : spelt);
        for (const GivenOption& earlier : given) {
            if (earlier.name == name) throw UsageError(name + " given twice");
        }
        if (other && other->value_name.empty()) {
            // The presence of "=" is what counts, so "--full=" is refused as well.
            if (equals != std::string_view::npos) throw UsageError(name + " takes no value");
            given.push_back({name, ""});
            continue;
        }
        if (equals != std::string_view::npos) {
            // The value is everything after the first "=", so later "=" characters belong to it
            // and it may begin with "--".
            given.push_back({name, std::string(argument.substr(equals + 1))});
            if (given.back().value.empty()) throw UsageError(name + " needs a value");
            continue;
        }
        // The test for the end comes first because the others read argv[i + 1]. The "--" test
        // catches misspelt options that is_option_name() does not know, while "--power -15" passes
        // and takes -15 as its value.
        if (i + 1 == argc || is_option_name(argv[i + 1]) || std::string_view(argv[i + 1]).starts_with("--")) {
            throw UsageError(name + " needs a value");
        }
        // The increment consumes the value, so the loop does not look at it as an argument of its
        // own.
        given.push_back({name, argv[++i]});
    }
    return given;
}

Format format_named(const std::string& name) {
    for (std::size_t i = 0; i < FORMAT_NAMES.size(); ++i) {
        // The index becomes the enumerator, so FORMAT_NAMES must list the names in the order of
        // Format.
        if (FORMAT_NAMES[i] == name) return static_cast<Format>(i);
    }
    throw UsageError("--format " + shown(name) + ": not one of " + listed(FORMAT_NAMES, ", "));
}

// One visible ASCII character that cannot be taken for a digit, a sign, an
// exponent or the end of a field, or the Arabic decimal separator; nothing
// invisible.
DecimalSeparator decimal_point_named(const std::string& text, Format format) {
    DecimalSeparator separator = DecimalSeparator::from_locale_text(text);
    // "." is accepted before the format is looked at, so giving it explicitly works even with csv,
    // json and jsonl.
    if (text == ".") return separator;
    if (!format_allows_decimal_point(format)) {
        throw UsageError("--decimal-point " + shown(text) + ": --format " +
                         std::string(FORMAT_NAMES[static_cast<std::size_t>(format)]) + " always uses '.'");
    }
    // The range 0x21 to 0x7E leaves out the space, control characters and DEL. The field separator
    // is excluded because it would split a number into two fields.
    const bool ascii = text.size() == 1 && text[0] >= 0x21 && text[0] <= 0x7E &&
                       std::string_view("0123456789+-eE").find(text[0]) == std::string_view::npos &&
                       text[0] != field_separator(format);
    // U+066B takes two bytes in UTF-8 and so fails the one-character test; it has to be let
    // through by name.
    if (!ascii && text != "\u066B") {
        throw UsageError("--decimal-point " + shown(text) +
                         ": give one visible ASCII character other than a digit, +, -, e, E and the format's "
                         "field separator, or U+066B");
    }
    return separator;
}

std::string joined(const std::vector<const Input*>& inputs) {
    std::vector<std::string_view> options;
    options.reserve(inputs.size());
    for (const Input* input : inputs) options.push_back(input->option);
    return listed(options);
}

std::array<Input, 2> checked_inputs(std::vector<Input> given) {
    // Both lists point into `given`, which therefore must not change until the final return.
    std::vector<const Input*> temperatures;
    std::vector<const Input*> all;
    for (const Input& input : given) {
        all.push_back(&input);
        if (is_temperature(input.quantity)) temperatures.push_back(&input);
    }
    // This has to come before the count: two temperatures would pass as two quantities, although
    // they leave the other two unknown.
    if (temperatures.size() > 1) {
        throw UsageError(joined(temperatures) + (temperatures.size() == 2 ? " are both" : " are all") +
                         " temperatures: give one temperature at most");
    }
    // Refuses none, one, or three, such as power, albedo and a temperature together. Since
    // scanned() refuses repeated options, the two that pass are different quantities.
    if (given.size() != 2) {
        const std::string what = given.empty() ? "no quantity given" : joined(all) + " given";
        std::vector<std::string> choices;
        for (const std::string_view option : options_of(false)) choices.emplace_back(option);
        choices.push_back("one temperature (" + temperature_options() + ")");
        throw UsageError(what + ": give exactly two of " + listed(choices) + "; the third is computed");
    }
    // Each count is at most MAX_ROWS, so the product fits 64 bits.
    if (given[0].sweep.count * given[1].sweep.count > MAX_ROWS) {
        throw UsageError(given[0].option + " " + shown(given[0].text) + " and " + given[1].option + " " +
                         shown(given[1].text) + " give " + std::to_string(given[0].sweep.count) + " x " +
                         std::to_string(given[1].sweep.count) + " rows, more than " +
                         std::to_string(MAX_ROWS));
    }
    // The order given is kept, because the first input becomes the outer loop of the table.
    return {std::move(given[0]), std::move(given[1])};
}

} // namespace

std::optional<Request> parse_arguments(int argc, const char* const argv[], std::ostream& out,
                                       const DecimalSeparator& locale_decimal_point) {
    Settings settings;
    std::vector<Input> given;
    // The whole line is scanned before any value is read, so in "--power abc --foo 1" the unknown
    // --foo is reported and not the bad number.
    for (const GivenOption& option : scanned(argc, argv)) {
        if (const Option* other = option_named(option.name)) {
            other->apply(settings, option.value);
            continue;
        }
        // The result is dereferenced without a check: scanned() lets through only names from
        // OPTION_NAMES, and those that option_named() does not find are the columns'.
        const Column& column = *std::find_if(COLUMNS.begin(), COLUMNS.end(),
                                             [&](const Column& c) { return c.option == option.name; });
        // parse_sweep() sees just the text, so its message is rethrown with the option and its
        // value in front.
        try {
            given.push_back({column.quantity, option.name, option.value, parse_sweep(option.value)});
        } catch (const UsageError& error) {
            throw UsageError(option.name + " " + shown(option.value) + ": " + error.what());
        }
    }
    // Tested after the loop but before checked_inputs(): --help works without any quantity, while
    // a malformed number beside it is still refused. When both are given, --help wins over
    // --version.
    if (settings.help) {
        out << help_text();
        return std::nullopt;
    }
    if (settings.version) {
        out << "caldrix-cli " CALDRIX_VERSION "\n";
        return std::nullopt;
    }

    Request request;
    // The quantities are checked before the format and the decimal point, which settles the error
    // reported when several are wrong.
    request.inputs = checked_inputs(std::move(given));
    request.format = format_named(settings.format);
    if (settings.full) request.notation = Notation::Shortest;
    if (settings.decimal_point) {
        // Needs request.format to be set already, since both the permission and the field
        // separator depend on it.
        request.decimal_point = decimal_point_named(*settings.decimal_point, request.format);
    } else if (request.format == Format::Text || request.format == Format::Markdown) {
        // The other formats keep the separator a new Request starts with, so the locale does not
        // alter output meant for programs.
        request.decimal_point = locale_decimal_point;
    }
    return request;
}

} // namespace caldrix::cli
