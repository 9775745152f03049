// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// sumwright-cli: evaluates expressions with the calculator's engine and prints
// one line per expression, the result text exactly as the engine returns it.

#include "app/variables/VariableList.h"
#include "cli/CommandLine.h"
#include "cli/LineReader.h"
#include "cli/UnitOptions.h"
#include "engine/Sumwright.h"
#include "util/DecimalComma.h"
#include "util/NumberText.h"
#include "util/Version.h"

#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

constexpr int kAllEvaluated = 0;
constexpr int kSomeFailed = 1;
constexpr int kUsageError = 2;

// Results wait in a batch until the input runs dry or the batch is this
// long: one write per batch costs less than a stream call per line.
constexpr std::size_t kOutputBatchSize = 64 * 1024;

void WriteBatch(std::string& batch) {
    std::cout.write(batch.data(), static_cast<std::streamsize>(batch.size()));
    std::cout.flush();
    batch.clear();
}

// Adds the result or the error of one expression to `batch`; false when it
// failed. `result` is scratch, kept between lines for its capacity.
bool EvaluateAndPrint(sw::TQelSumwright& engine, const sw::cli::CliSettings& settings, const std::string& expression,
                      std::string& result, std::string& batch) {
    try {
        engine.Evaluate(settings.decimalComma ? sw::DecimalCommaToEngine(expression) : expression, result);
        if (settings.format) {
            result = sw::FormatFreshResult(result, *settings.format, sw::kDefaultScientificNotation);
        }
        if (settings.decimalComma) result = sw::EngineToDecimalComma(result);
        batch += result;
        batch += '\n';
        return true;
    } catch (const std::exception& error) {
        batch += "error: ";
        batch += error.what();
        batch += '\n';
        return false;
    }
}

int EvaluateAll(sw::TQelSumwright& engine, const sw::cli::CliSettings& settings) {
    bool allEvaluated = true;
    std::string batch;
    std::string result;
    if (!settings.expressions.empty()) {
        for (const std::string& expression : settings.expressions) {
            allEvaluated = EvaluateAndPrint(engine, settings, expression, result, batch) && allEvaluated;
        }
    } else {
        // The results go out whenever the input runs dry, so that a program
        // feeding one line at a time through a pipe reads each answer before
        // it writes the next line, while a file's lines cost no write each.
        sw::cli::LineReader lines(STDIN_FILENO, [&batch] { WriteBatch(batch); });
        std::string line;
        bool tooLong = false;
        while (lines.Next(line, tooLong)) {
            if (tooLong) {
                batch += "error: line too long\n";
                allEvaluated = false;
                continue;
            }
            if (!line.empty() && line.back() == '\r') line.pop_back();
            allEvaluated = EvaluateAndPrint(engine, settings, line, result, batch) && allEvaluated;
            if (batch.size() >= kOutputBatchSize) WriteBatch(batch);
        }
    }
    WriteBatch(batch);
    return allEvaluated ? kAllEvaluated : kSomeFailed;
}

int ReportUsageError(const sw::cli::UsageError& error) {
    std::cerr << "sumwright-cli: " << error.what() << "\n"
              << "Try 'sumwright-cli --help' for the options.\n";
    return kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
    sw::ReadDecimalSeparatorFromLocale();
    sw::cli::CliSettings settings;
    try {
        settings = sw::cli::ParseCommandLine({argv + 1, argv + argc});
    } catch (const sw::cli::UsageError& error) {
        return ReportUsageError(error);
    }
    if (settings.showHelp) {
        std::cout << sw::cli::HelpText();
        return kAllEvaluated;
    }
    if (settings.showVersion) {
        std::cout << "sumwright-cli " << sw::kProgramVersion << "\n" << sw::kLicenceNotice;
        return kAllEvaluated;
    }

    sw::TQelSumwright engine;
    try {
        sw::cli::ApplyUnitOptions(settings, engine, std::cerr);
    } catch (const sw::cli::UsageError& error) {
        return ReportUsageError(error);
    }
    // A later definition of a name (in any letter case) replaces the earlier one.
    sw::TVariableList variables;
    for (const sw::cli::VariableDefinition& definition : settings.variables) {
        variables.Define(definition.name,
                         settings.decimalComma ? sw::DecimalCommaToEngine(definition.value) : definition.value);
    }
    // Without variables the hook would find no name: every operand is spared the call.
    if (!variables.Empty()) {
        engine.SetOnResolveOperand([&variables](std::string& text) {
            if (std::optional<std::string> value = variables.Find(text)) text = *std::move(value);
        });
    }
    return EvaluateAll(engine, settings);
}
