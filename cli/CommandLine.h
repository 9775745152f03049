// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of sumwright-cli: options first or mixed with expressions,
// described by one table so that an option is added with one row.

#include "engine/ResultFormat.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sw::cli {

struct VariableDefinition {
    std::string name;
    std::string value;
};

struct CliSettings {
    std::vector<VariableDefinition> variables;
    // Custom units files, loaded in this order after the built-in categories.
    std::vector<std::string> unitFiles;
    // Unit symbols to select, each in the category that holds it, after the
    // units files are loaded.
    std::vector<std::string> selectedUnits;
    // Without a format the result is printed exactly as the engine returns it.
    std::optional<TResultFormat> format;
    std::vector<std::string> expressions;
    // "," is the decimal point of expressions, variable values and results.
    bool decimalComma = false;
    bool showHelp = false;
    bool showVersion = false;
};

// A command line that cannot be used; the message says what is wrong.
class UsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Raises UsageError for an unknown option or a malformed value.
CliSettings ParseCommandLine(const std::vector<std::string_view>& arguments);

std::string HelpText();

}  // namespace sw::cli
