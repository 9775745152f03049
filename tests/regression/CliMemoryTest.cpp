// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// sumwright-cli keeps nothing per expression: its peak memory after a million
// expression lines is that after a hundred thousand. The lines mix results,
// every kind of error, units, numerals and names, so a leak on any of those
// paths shows as growth.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// How much more the longer run may use: far below the 16 bytes per line that
// the smallest leak would add over 900,000 lines.
constexpr long kMarginKiB = 2048;

struct CliRun {
    long peakKiB = 0;
    std::size_t linesOut = 0;
    int exitStatus = -1;
};

std::string ExpressionLine(std::size_t i) {
    const std::string n = std::to_string(i);
    switch (i % 12) {
        case 0: return n + "+1/3*3";
        case 1: return "SIN(" + n + ")*COS(" + n + ")";
        case 2: return "(" + n + "%97)!";
        case 3: return n + "'m'+1'mi'";
        case 4: return "$FF+" + n;
        case 5: return "MMXXiv*" + n;
        case 6: return "1/" + n + "/0";            // arithmetic error
        case 7: return "x+" + n;                   // names resolved through the hook
        case 8: return "r+" + n;                   // recursion error
        case 9: return n + "'zz'";                 // unknown unit
        case 10: return "((((" + n + "-1)*2)^2)";  // groups
        default: return n + "+";                   // syntax error
    }
}

void WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t put = ::write(fd, data.data() + done, data.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return;  // the program ended early; the line count shows it
        done += static_cast<std::size_t>(put);
    }
}

// Runs sumwright-cli on `count` generated lines and counts its output lines.
CliRun RunCli(std::size_t count) {
    int input[2];
    int output[2];
    if (::pipe(input) != 0 || ::pipe(output) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    for (const int fd : {input[0], input[1], output[0], output[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    std::vector<std::string> args = {SW_CLI, "--var", "x=y*2", "--var", "y=3", "--var", "r=r+1"};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, SW_CLI, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    if (spawned != 0) throw std::runtime_error("cannot start " + std::string(SW_CLI));

    std::thread writer([fd = input[1], count] {
        std::string block;
        for (std::size_t i = 0; i < count; ++i) {
            block += ExpressionLine(i);
            block += '\n';
            if (block.size() > 65536) {
                WriteAll(fd, block);
                block.clear();
            }
        }
        WriteAll(fd, block);
        ::close(fd);
    });
    CliRun run;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(output[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        for (ssize_t k = 0; k < got; ++k) run.linesOut += buffer[k] == '\n';
    }
    ::close(output[0]);
    writer.join();
    int status = 0;
    rusage usage{};
    while (::wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.peakKiB = usage.ru_maxrss;
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

bool UnderAddressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

TEST(CliMemory, PeakStaysFlatFromATenthOfAMillionToAMillionLines) {
    // The sanitizer keeps freed blocks in quarantine, which grows with the
    // work done; the check means something only in the ordinary build.
    if (UnderAddressSanitizer()) GTEST_SKIP() << "peak memory is not flat under AddressSanitizer's quarantine";
    std::signal(SIGPIPE, SIG_IGN);

    const CliRun shorter = RunCli(100'000);
    const CliRun longer = RunCli(1'000'000);

    // Every line was evaluated (one output line each), and some failed.
    EXPECT_EQ(shorter.linesOut, 100'000u);
    EXPECT_EQ(longer.linesOut, 1'000'000u);
    EXPECT_EQ(shorter.exitStatus, 1);
    EXPECT_EQ(longer.exitStatus, 1);
    ASSERT_GT(shorter.peakKiB, 0);
    EXPECT_LE(longer.peakKiB, shorter.peakKiB + kMarginKiB)
        << "peak RSS " << shorter.peakKiB << " KiB after 100,000 lines, " << longer.peakKiB << " KiB after 1,000,000";
}

}  // namespace
