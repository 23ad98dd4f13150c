// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arguments.h"

#include "usage_error.h"

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace caldrix::cli {

namespace {

struct QuantityOption {
    Quantity quantity;
    const char* name;
    const char* description;
};

constexpr std::array<QuantityOption, 5> QUANTITY_OPTIONS{{
    {Quantity::Power, "--power", "Incoming power in W/m² (below 0 is taken as 0)"},
    {Quantity::Albedo, "--albedo", "Albedo in percent (clamped to 0..100)"},
    {Quantity::Temp_K, "--kelvin", "Temperature in kelvin"},
    {Quantity::Temp_C, "--celsius", "Temperature in degrees Celsius (kelvin - 273)"},
    {Quantity::Temp_F, "--fahrenheit", "Temperature in degrees Fahrenheit"},
}};

constexpr const char* DESCRIPTION =
    "Solves the radiative energy balance of a planet,\n"
    "  Power x (1 - Albedo / 100) = 5.67E-8 x Kelvin^4,\n"
    "with the same digits as the window of caldrix. Give two of power, albedo and\n"
    "one temperature; the third is computed. Any of the two may be a range\n"
    "START:STOP:STEP, which gives one row per value (two ranges give every\n"
    "combination, the first outermost). Numbers use \".\" as the decimal point.";

constexpr const char* EPILOG =
    "Exit status: 0 when every cell has a value; 1 when some cell cannot be computed\n"
    "(it is left empty and the row is named on standard error) or the output\n"
    "cannot be written; 2 for a command line that is refused.";

bool is_quantity_option(std::string_view argument) {
    for (const QuantityOption& option : QUANTITY_OPTIONS) {
        if (argument == option.name) return true;
    }
    return false;
}

// CLI11 takes "-15" for an option, so "--celsius -15" would lose its value:
// a quantity option and a following argument that starts like a negative
// number become one argument "--celsius=-15".
std::vector<std::string> join_negative_numbers(int argc, const char* const argv[]) {
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (i > 0 && i + 1 < argc && is_quantity_option(argument)) {
            const std::string_view next = argv[i + 1];
            if (next.size() > 1 && next[0] == '-' &&
                (std::isdigit(static_cast<unsigned char>(next[1])) || next[1] == '.')) {
                arguments.push_back(std::string(argument) + "=" + std::string(next));
                ++i;
                continue;
            }
        }
        arguments.emplace_back(argument);
    }
    return arguments;
}

Format format_named(const std::string& name) {
    for (std::size_t i = 0; i < FORMAT_NAMES.size(); ++i) {
        if (FORMAT_NAMES[i] == name) return static_cast<Format>(i);
    }
    throw UsageError("--format " + name + ": not one of text, csv, tsv, json, markdown");
}

// One character that cannot be taken for a digit, a sign, an exponent or
// the end of a field or line.
DecimalSeparator decimal_point_named(const std::string& text) {
    DecimalSeparator separator = DecimalSeparator::from_locale_text(text);
    const bool one_character = separator.text() == text;
    const bool plain = text.size() != 1 || (text[0] > ' ' && text[0] != 0x7F &&
                                            !std::isdigit(static_cast<unsigned char>(text[0])) &&
                                            std::string_view("+-eE").find(text[0]) == std::string_view::npos);
    if (!one_character || !plain) {
        throw UsageError(
            "--decimal-point \"" + text +
            "\": give one character that is not a digit, a sign, e, E, a blank or a control character");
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
        if (input.quantity != Quantity::Power && input.quantity != Quantity::Albedo)
            temperatures.push_back(&input);
    }
    if (temperatures.size() > 1) {
        throw UsageError(joined(temperatures) + (temperatures.size() == 2 ? " are both" : " are all") +
                         " temperatures: give one temperature at most");
    }
    if (given.size() != 2) {
        const std::string what = given.empty() ? "no quantity given" : joined(all) + " given";
        throw UsageError(what + ": give exactly two of --power, --albedo and one temperature "
                                "(--kelvin, --celsius or --fahrenheit); the third is computed");
    }
    // Each count is at most MAX_ROWS, so the product fits 64 bits.
    if (given[0].sweep.count * given[1].sweep.count > MAX_ROWS) {
        throw UsageError(given[0].option + " " + given[0].text + " and " + given[1].option + " " +
                         given[1].text + " give " + std::to_string(given[0].sweep.count) + " x " +
                         std::to_string(given[1].sweep.count) + " rows, more than " +
                         std::to_string(MAX_ROWS));
    }
    return {std::move(given[0]), std::move(given[1])};
}

} // namespace

std::optional<Request> parse_arguments(int argc, const char* const argv[], std::ostream& out,
                                       const DecimalSeparator& locale_decimal_point) {
    CLI::App app(DESCRIPTION, "caldrix-cli");
    app.footer(EPILOG);
    app.set_version_flag("-V,--version", "caldrix-cli " CALDRIX_VERSION);
    app.get_formatter()->column_width(38);

    std::array<std::string, QUANTITY_OPTIONS.size()> texts;
    std::array<CLI::Option*, QUANTITY_OPTIONS.size()> options{};
    for (std::size_t i = 0; i < QUANTITY_OPTIONS.size(); ++i) {
        options[i] = app.add_option(QUANTITY_OPTIONS[i].name, texts[i], QUANTITY_OPTIONS[i].description)
                         ->type_name("NUMBER|START:STOP:STEP");
    }
    std::string format_name = "text";
    app.add_option("--format", format_name, "Output: text, csv, tsv, json or markdown (default text)")
        ->type_name("NAME");
    bool full = false;
    app.add_flag("--full", full,
                 "Each value as the shortest text that reads back to the same float,\n"
                 "instead of two decimals");
    std::string decimal_point_text;
    CLI::Option* decimal_point =
        app.add_option("--decimal-point", decimal_point_text,
                       "Decimal point of text, tsv and markdown (default: the locale's\n"
                       "for text and markdown, \".\" for tsv)")
            ->type_name("C");

    const std::vector<std::string> arguments = join_negative_numbers(argc, argv);
    std::vector<const char*> pointers;
    pointers.reserve(arguments.size());
    for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
    try {
        app.parse(static_cast<int>(pointers.size()), pointers.data());
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return std::nullopt;
    } catch (const CLI::CallForVersion& version) {
        out << version.what() << '\n';
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }

    std::vector<Input> given;
    for (const CLI::Option* option : app.parse_order()) {
        for (std::size_t i = 0; i < options.size(); ++i) {
            if (option != options[i]) continue;
            const std::string name = QUANTITY_OPTIONS[i].name;
            try {
                given.push_back({QUANTITY_OPTIONS[i].quantity, name, texts[i], parse_sweep(texts[i])});
            } catch (const UsageError& error) {
                throw UsageError(name + " " + texts[i] + ": " + error.what());
            }
        }
    }

    Request request;
    request.inputs = checked_inputs(std::move(given));
    request.format = format_named(format_name);
    request.notation = full ? Notation::Shortest : Notation::TwoDecimals;
    if (*decimal_point) {
        if (!format_allows_decimal_point(request.format)) {
            throw UsageError("--decimal-point cannot be used with --format " + format_name +
                             ", whose numbers always use \".\"");
        }
        request.decimal_point = decimal_point_named(decimal_point_text);
    } else if (request.format == Format::Text || request.format == Format::Markdown) {
        request.decimal_point = locale_decimal_point;
    }
    return request;
}

} // namespace caldrix::cli
