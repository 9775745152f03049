// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzzers do with one input, kept apart from the fuzzer runtime so
// that the regression tests replay every kept input with the ordinary build.
// Each function returns normally for an input the code handles, including
// one that raises an sw::Exception (the user's error message); anything else
// escapes: a std:: exception, a broken invariant (PropertyViolation), or a
// crash that the sanitizers report.

#include <stdexcept>
#include <string>
#include <string_view>

namespace sw::fuzz {

// A property that the code under test promises and the input broke.
class PropertyViolation : public std::logic_error {
public:
    explicit PropertyViolation(const std::string& what) : std::logic_error(what) {}
};

// Evaluates the input as one expression line with the built-in catalogue,
// a few custom units and an operand hook that knows some names.
void EvaluateExpressionInput(std::string_view input);

// Reads the input as a custom units file into a catalogue, then uses every
// unit it added in an expression.
void ReadUnitsFileInput(std::string_view input);

// Reads the input as an INI text, applies the writes encoded after its first
// NUL byte, and checks the reads and the text round trip.
void IniInput(std::string_view input);

// Reads the input's two lines as number texts and checks the exact decimal
// operators on them: round trips, symmetries, the comparison, and closeness
// to extended arithmetic.
void DecimalInput(std::string_view input);

}  // namespace sw::fuzz
