// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the inputs kept from fuzzing through the same code the fuzzers run:
// fuzz/regressions/<fuzzer>/ holds every input that once found a fault, and
// fuzz/corpus/<fuzzer>/ the seeds. An input passes when it returns or raises
// only the user's error messages; a crash fails the whole test program, and
// the sanitizer build reports memory faults as well.
// A folder that is replayed must hold inputs: a missing or empty one means a
// wrong path or lost files, never that all is well.
#include "fuzz/inputs/FuzzInputs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace sw::fuzz {
namespace {

namespace fs = std::filesystem;

const fs::path kFuzzDir = SW_FUZZ_DIR;

using InputRunner = std::function<void(std::string_view)>;

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().filename().string().front() != '.') files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs every file of `folder`; returns how many ran. A folder that does not
// exist or holds no input fails.
std::size_t ReplayFolder(const fs::path& folder, const InputRunner& run) {
    const std::vector<fs::path> files = FilesIn(folder);
    if (files.empty())
        ADD_FAILURE() << folder.string() << (fs::is_directory(folder) ? " holds no input" : " does not exist");
    for (const fs::path& file : files) {
        try {
            run(ReadFile(file));
        } catch (const std::exception& fault) {
            ADD_FAILURE() << file.string() << ": " << fault.what();
        }
    }
    return files.size();
}

struct Fuzzer {
    const char* name;
    InputRunner run;
    // Whether fuzz/regressions/<name>/ holds kept inputs: only a fuzzer that
    // has found a fault has them. Keeping a first input means setting this.
    bool keepsRegressions;
};

const Fuzzer kEngine{"engine", EvaluateExpressionInput, false};
const Fuzzer kUnitsFile{"units_file", ReadUnitsFileInput, false};
const Fuzzer kIni{"ini", IniInput, true};
const Fuzzer kDecimal{"decimal", DecimalInput, false};
const Fuzzer* const kFuzzers[] = {&kEngine, &kUnitsFile, &kIni, &kDecimal};

void ReplayRegressions(const Fuzzer& fuzzer) {
    const fs::path folder = kFuzzDir / "regressions" / fuzzer.name;
    if (fuzzer.keepsRegressions)
        ReplayFolder(folder, fuzzer.run);
    else
        EXPECT_FALSE(fs::exists(folder)) << folder.string() << " would not be replayed: " << fuzzer.name
                                         << " is not marked as keeping inputs";
}

void ReplaySeeds(const Fuzzer& fuzzer) { ReplayFolder(kFuzzDir / "corpus" / fuzzer.name, fuzzer.run); }

TEST(FuzzRegressions, Engine) { ReplayRegressions(kEngine); }
TEST(FuzzRegressions, UnitsFile) { ReplayRegressions(kUnitsFile); }
TEST(FuzzRegressions, Ini) { ReplayRegressions(kIni); }
TEST(FuzzRegressions, Decimal) { ReplayRegressions(kDecimal); }

// A folder named after no fuzzer (a typo, a renamed fuzzer) would never be replayed.
TEST(FuzzRegressions, EveryFolderNamesAFuzzer) {
    for (const fs::directory_entry& entry : fs::directory_iterator(kFuzzDir / "regressions")) {
        if (!entry.is_directory()) continue;
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(std::any_of(std::begin(kFuzzers), std::end(kFuzzers),
                                [&](const Fuzzer* fuzzer) { return name == fuzzer->name; }))
            << entry.path().string() << " names no fuzzer";
    }
}

TEST(FuzzSeeds, Engine) { ReplaySeeds(kEngine); }
TEST(FuzzSeeds, UnitsFile) { ReplaySeeds(kUnitsFile); }
TEST(FuzzSeeds, Ini) { ReplaySeeds(kIni); }
TEST(FuzzSeeds, Decimal) { ReplaySeeds(kDecimal); }

// A fault a fuzzer found is fixed before its input is kept: no input waits
// outside the replay, in a folder that no test would run.
TEST(FuzzRegressions, NoInputWaitsUnreplayed) {
    for (const Fuzzer* fuzzer : kFuzzers) {
        const fs::path folder = kFuzzDir / "regressions" / fuzzer->name;
        if (!fs::exists(folder)) continue;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            EXPECT_FALSE(entry.is_directory()) << entry.path().string() << " is not replayed";
    }
}

// The replay must notice a fault: a runner that throws fails for each file,
// one that returns passes them all.
TEST(FuzzReplay, EachFileWhoseRunnerThrowsFails) {
    const fs::path folder = fs::temp_directory_path() / ("sumwright-replay-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "first") << "1+";
    std::ofstream(folder / "second") << "[A]";
    std::vector<std::string> seen;
    EXPECT_EQ(ReplayFolder(folder, [&](std::string_view input) { seen.emplace_back(input); }), 2u);
    EXPECT_EQ(seen, (std::vector<std::string>{"1+", "[A]"}));
    EXPECT_NONFATAL_FAILURE(ReplayFolder(folder,
                                         [](std::string_view input) {
                                             if (input == "[A]") throw PropertyViolation("planted");
                                         }),
                            "second: planted");
    fs::remove_all(folder);
}

// A replay of nothing proves nothing: an empty folder and a missing one fail.
TEST(FuzzReplay, AnEmptyOrMissingFolderFails) {
    const fs::path folder = fs::temp_directory_path() / ("sumwright-replay-empty-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    EXPECT_NONFATAL_FAILURE(ReplayFolder(folder, [](std::string_view) {}), "holds no input");
    fs::remove_all(folder);
    EXPECT_NONFATAL_FAILURE(ReplayFolder(folder, [](std::string_view) {}), "does not exist");
}

}  // namespace
}  // namespace sw::fuzz
