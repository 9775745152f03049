// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine as the window sets it up: built-in catalogue, custom categories
// (one shadowing the built-in "m", one with a zero factor) and an operand hook
// with names that refer to each other, a long doubling chain, a chain deeper
// than the engine's nesting limit and a few malformed values.
#include "engine/Sumwright.h"
#include "fuzz/inputs/FuzzInputs.h"
#include "util/Exception.h"
#include "util/StringUtils.h"

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace sw::fuzz {
namespace {

using Names = std::vector<std::pair<std::string, std::string>>;

std::string Numbered(char prefix, int number) {
    std::string name(1, prefix);
    name += std::to_string(number);
    return name;
}

Names HookNames() {
    Names names = {
        {"x", "y+1"},        {"y", "x*2"},  // each refers to the other
        {"self", "self+1"},  {"a", "b+1"},  // a -> b -> c -> quantity
        {"b", "c*2"},        {"c", "3'km'"},  {"spd", "5'kn'/2'hr'"}, {"empty", ""},  {"open", "(1+2"},
        {"unitless", "'m'"}, {"hexv", "$FF"}, {"roman", "MMXXiv"},    {"bad", "1/0"}, {"blank", "  "},
    };
    // n40 doubles n0 forty times; each name's value is evaluated once.
    names.emplace_back("n0", "1");
    for (int i = 1; i <= 40; ++i) {
        const std::string previous = Numbered('n', i - 1);
        names.emplace_back(Numbered('n', i), previous + '+' + previous);
    }
    // d300 nests deeper than the engine allows.
    names.emplace_back("d0", "0");
    for (int i = 1; i <= 300; ++i) names.emplace_back(Numbered('d', i), Numbered('d', i - 1) + "+1");
    return names;
}

void AddCustomCategories(TQelUnitCategories& units) {
    const std::map<std::string, std::vector<std::string>> categories = {
        {"&Speed", {"kn:knots=0.514444", "mph:miles per hour=0.44704", "kmh=0.277777777777777778"}},
        {"&Length", {"m:my own meter=5", "cubit=457.2"}},
        {"Money", {"EUR:euros=1", "USD:dollars=0.92"}},
        {"Zero", {"z1=1", "zbig=1E4000"}},
    };
    for (const auto& [caption, entries] : categories) {
        std::vector<std::string> lines = entries;
        TQelUnitCategory& category = units.AddCategory(caption, lines);
        if (!lines.empty()) throw PropertyViolation("a fixture unit was rejected: " + lines.front());
        // The custom units file refuses a factor of 0; the catalogue itself
        // takes one, so the engine's division by a unit's factor is fuzzed too.
        if (caption == "Zero") category.AddUnit("z0", "", 0.0L, true);
    }
}

std::unique_ptr<TQelSumwright> MakeEngine() {
    auto engine = std::make_unique<TQelSumwright>();
    AddCustomCategories(engine->UnitCategories());
    engine->UnitCategories().GetCategory(0).SelectUnit("km");
    engine->UnitCategories().GetCategory(1).SelectUnit("hr");
    static const Names names = HookNames();
    engine->SetOnResolveOperand([](std::string& text) {
        for (const auto& [name, value] : names) {
            if (SameTextNoCase(name, text)) {
                text = value;
                return;
            }
        }
    });
    return engine;
}

struct Outcome {
    bool failed = false;
    std::string text;  // the result, or the error's class and message
};

Outcome Evaluate(TQelSumwright& engine, std::string_view expression) {
    try {
        return {false, engine.Evaluate(expression)};
    } catch (const Exception& error) {
        return {true, std::string(typeid(error).name()) + ": " + error.Message()};
    }
}

std::string Describe(const Outcome& outcome) { return (outcome.failed ? "error " : "result ") + outcome.text; }

// True when the number of the quantity text `result` has a decimal exponent
// within one of the ends of the 80-bit range (about 1.19E4932 and, below the
// normal numbers, 3.6E-4951): written with 18 digits, such a number may round
// past the end and not read back.
bool AtTheEndsOfTheRange(const std::string& result) {
    const std::string number = result.substr(0, result.find('\''));
    const std::size_t e = number.find('E');
    if (e == std::string::npos) return false;
    const int exponent = std::stoi(number.substr(e + 1));
    return exponent >= 4931 || exponent <= -4930;
}

}  // namespace

void EvaluateExpressionInput(std::string_view input) {
    // One engine for every input, as in the window: whatever one evaluation
    // leaves behind shows in the next one.
    static const std::unique_ptr<TQelSumwright> engine = MakeEngine();

    const Outcome first = Evaluate(*engine, input);
    const Outcome again = Evaluate(*engine, input);
    if (first.failed != again.failed || first.text != again.text) {
        throw PropertyViolation("second evaluation differs: " + Describe(first) + " then " + Describe(again));
    }
    if (first.failed) return;
    // A result is a quantity text in the selected units, so it reads back as
    // itself; only a number at the ends of the range may fail to read back.
    const Outcome reread = Evaluate(*engine, first.text);
    if (reread.failed ? !AtTheEndsOfTheRange(first.text) : reread.text != first.text) {
        throw PropertyViolation("result '" + first.text + "' evaluates to " + Describe(reread));
    }
}

}  // namespace sw::fuzz
