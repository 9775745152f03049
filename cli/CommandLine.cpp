// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"

#include "app/variables/VariableList.h"

#include <algorithm>
#include <functional>

namespace sw::cli {

namespace {

// Turns the command line into a CliSettings and writes the help text, both from the table that
// Options() returns. ParseCommandLine sorts each argument into option or expression, finds an
// option's row with FindOption, settles where its value comes from and hands it to the row's apply
// function, which stores it or throws UsageError. HelpText prints the same rows in table order.
// Unit symbols, file names and expressions are only stored as text at this stage.
struct OptionSpec {
    std::string_view name;
    // Empty for an option without a value.
    std::string_view valueName;
    // May hold line breaks: HelpText indents the text after each one and adds the last one itself,
    // so a row's text neither indents its lines nor ends in a line break.
    std::string_view help;
    // Gets an empty value for an option without one. The view points into the argument, so a row
    // that keeps the value copies it into a string.
    std::function<void(CliSettings&, std::string_view value)> apply;
};

// The closing text in HelpText is indented to this column by hand, so the two change together.
constexpr std::size_t kHelpColumn = 22;

// ASCII only and independent of the locale; the bytes of a UTF-8 letter do not count.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

void DefineVariable(CliSettings& settings, std::string_view definition) {
    // The first "=" divides name from value, so a value may contain more of them: a=b=c defines a
    // as "b=c".
    const std::size_t equals = definition.find('=');
    const std::string_view name = definition.substr(0, equals);
    if (equals == std::string_view::npos || !TVariableList::IsValidName(name)) {
        throw UsageError("--var expects NAME=VALUE with a NAME made of letters, not '" + std::string(definition) + "'");
    }
    // "x=" passes with an empty value, since substr accepts a start equal to the length. Repeated
    // names are all kept, in the order given.
    settings.variables.push_back({std::string(name), std::string(definition.substr(equals + 1))});
}

void ChooseFormat(CliSettings& settings, std::string_view name) {
    // A repeated --format overwrites the earlier choice, so the last one counts.
    settings.format = ResultFormatFromName(name);
    if (!settings.format) {
        throw UsageError("--format expects dec, hex, roman or sci, not '" + std::string(name) + "'");
    }
}

const std::vector<OptionSpec>& Options() {
    // Built on the first call and not changed afterwards, which keeps the pointers that FindOption
    // returns valid.
    static const std::vector<OptionSpec> options{
        {"var", "NAME=VALUE",
         "define a variable: NAME (letters, any case) stands for\n"
         "VALUE, which may itself be an expression; repeatable",
         DefineVariable},
        {"unit", "SYMBOL",
         "select the unit SYMBOL in the category that holds it:\n"
         "quantities of that category are expressed in it\n"
         "(--unit km turns 5'mi' into 8.04672'km'); repeatable",
         [](CliSettings& settings, std::string_view symbol) { settings.selectedUnits.emplace_back(symbol); }},
        {"units", "FILE",
         "load custom unit categories from the INI file FILE,\n"
         "one category per [section], one unit per line\n"
         "SYMBOL[:NAME]=FACTOR; rejected lines are reported\n"
         "on standard error; repeatable",
         [](CliSettings& settings, std::string_view file) { settings.unitFiles.emplace_back(file); }},
        {"format", "FORMAT",
         "write each result in the result format FORMAT, as the\n"
         "calculator shows it: dec (5.50 becomes 5.5), hex (255\n"
         "becomes $FF), roman (1999 becomes mcmxcix) or sci\n"
         "(1234.5 becomes 1.2345E+03)",
         ChooseFormat},
        {"decimal-comma", "",
         "read and write \",\" as the decimal point: 2,5*4 gives 10\n"
         "and 1/4 gives 0,25 (a typed \".\" still works; unit\n"
         "texts, hexadecimal and Roman results are unchanged)",
         [](CliSettings& settings, std::string_view) { settings.decimalComma = true; }},
        {"help", "", "show this help and exit",
         [](CliSettings& settings, std::string_view) { settings.showHelp = true; }},
        {"version", "", "show the program's name and version and exit",
         [](CliSettings& settings, std::string_view) { settings.showVersion = true; }},
    };
    return options;
}

const OptionSpec* FindOption(std::string_view name) {
    for (const OptionSpec& option : Options()) {
        // The whole name must match, letter case included: neither --form nor --Format finds
        // "format".
        if (option.name == name) return &option;
    }
    return nullptr;
}

// "--" and a letter: an expression may begin with "--" too (--5 is 5), and
// can always be written after a lone "--".
bool IsOption(std::string_view argument) {
    // The length test comes first so that argument[2] exists. "-5" and "--5" are no options and
    // end up as expressions.
    return argument.size() > 2 && argument.starts_with("--") && IsLetter(argument[2]);
}

}  // namespace

CliSettings ParseCommandLine(const std::vector<std::string_view>& arguments) {
    CliSettings settings;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnded || !IsOption(argument)) {
            // Only the first lone "--" is swallowed; a second one is kept as an expression.
            if (!optionsEnded && argument == "--") {
                optionsEnded = true;
            } else {
                settings.expressions.emplace_back(argument);
            }
            continue;
        }
        const std::size_t equals = argument.find('=');
        // For "--unit=km" the "=" is at 6, so 4 characters from position 2 give "unit"; without
        // "=" the name runs to the end.
        const std::string_view name = argument.substr(2, equals == std::string_view::npos ? argument.npos : equals - 2);
        const OptionSpec* option = FindOption(name);
        if (!option) throw UsageError("unknown option '--" + std::string(name) + "'");
        std::string_view value;
        if (option->valueName.empty()) {
            // Tests for the "=" and not for a value, so "--help=" is refused as well.
            if (equals != std::string_view::npos) {
                throw UsageError("option '--" + std::string(name) + "' takes no value");
            }
        } else if (equals != std::string_view::npos) {
            // Cuts at the argument's first "=" only: "--var=x=5" passes "x=5" on to
            // DefineVariable.
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            // The next argument is taken whatever it looks like, even one that starts with "--",
            // and the increment keeps the loop from reading it again.
            value = arguments[++i];
        } else {
            throw UsageError("option '--" + std::string(name) + "' needs a value " + std::string(option->valueName));
        }
        option->apply(settings, value);
    }
    return settings;
}

std::string HelpText() {
    std::string text =
        "Usage: sumwright-cli [OPTION]... [EXPRESSION]...\n"
        "Evaluates each EXPRESSION, or each line of standard input when none is given,\n"
        "and prints one line per expression: the result, or \"error: \" and the message.\n"
        "A line of standard input longer than 65536 bytes gives \"error: line too long\".\n"
        "\n"
        "Options:\n";
    for (const OptionSpec& option : Options()) {
        std::string usage = "  --";
        usage += option.name;
        if (!option.valueName.empty()) {
            usage += ' ';
            usage += option.valueName;
        }
        // Pads to the help column but leaves at least two spaces: "  --var NAME=VALUE" has 18
        // characters and grows to 22, while one of 25 would grow to 27.
        usage.resize(std::max<std::size_t>(usage.size() + 2, kHelpColumn), ' ');
        text += usage;
        for (char c : option.help) {
            text += c;
            if (c == '\n') text.append(kHelpColumn, ' ');
        }
        text += "\n";
    }
    text +=
        "  --                  end of the options: every later argument is an\n"
        "                      expression (needed for one like --x)\n"
        "\n"
        "Exit status: 0 when every expression evaluated, 1 when any failed,\n"
        "2 for a usage error.\n";
    return text;
}

}  // namespace sw::cli
