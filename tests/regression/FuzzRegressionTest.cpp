// Replays the inputs kept from fuzzing through the same code the fuzzers run:
// fuzz/regressions/<fuzzer>/ holds every input that once found a fault, and
// fuzz/corpus/<fuzzer>/ the seeds. An input passes when it returns or raises
// only the user's error messages; a crash fails the whole test program, and
// the sanitizer build reports memory faults as well.
// fuzz/regressions/<fuzzer>/open/ holds inputs of faults not yet fixed; their
// tests are disabled (run them with --gtest_also_run_disabled_tests).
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

// Runs every file of `folder`; returns how many ran.
std::size_t ReplayFolder(const fs::path& folder, const InputRunner& run) {
    const std::vector<fs::path> files = FilesIn(folder);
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
};

const Fuzzer kEngine{"engine", EvaluateExpressionInput};
const Fuzzer kUnitsFile{"units_file", ReadUnitsFileInput};
const Fuzzer kIni{"ini", IniInput};

void ReplayRegressions(const Fuzzer& fuzzer) { ReplayFolder(kFuzzDir / "regressions" / fuzzer.name, fuzzer.run); }

void ReplaySeeds(const Fuzzer& fuzzer) {
    // The seeds are the fuzzer's starting point; an empty folder means the
    // path is wrong, not that all is well.
    EXPECT_GT(ReplayFolder(kFuzzDir / "corpus" / fuzzer.name, fuzzer.run), 0u) << "no seeds for " << fuzzer.name;
}

void ReplayOpenFaults(const Fuzzer& fuzzer) {
    ReplayFolder(kFuzzDir / "regressions" / fuzzer.name / "open", fuzzer.run);
}

TEST(FuzzRegressions, Engine) { ReplayRegressions(kEngine); }
TEST(FuzzRegressions, UnitsFile) { ReplayRegressions(kUnitsFile); }
TEST(FuzzRegressions, Ini) { ReplayRegressions(kIni); }

TEST(FuzzSeeds, Engine) { ReplaySeeds(kEngine); }
TEST(FuzzSeeds, UnitsFile) { ReplaySeeds(kUnitsFile); }
TEST(FuzzSeeds, Ini) { ReplaySeeds(kIni); }

TEST(FuzzOpenFaults, DISABLED_Engine) { ReplayOpenFaults(kEngine); }
TEST(FuzzOpenFaults, DISABLED_UnitsFile) { ReplayOpenFaults(kUnitsFile); }
TEST(FuzzOpenFaults, DISABLED_Ini) { ReplayOpenFaults(kIni); }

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

}  // namespace
}  // namespace sw::fuzz
