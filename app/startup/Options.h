// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program options of the settings file's [Options] section: what the main
// window reads once at start-up and writes back, all seven keys, at every exit.

#include <string>

namespace sw {

class TQelIniFileStore;

struct TOptions {
    static constexpr const char* kSection = "Options";
    static constexpr const char* kDefaultScientificNotation = "0.000################E+00";
    static constexpr const char* kCustomCategoriesFileName = "SmwCustomUnits.Ini";

    int CategoriesPerPage = 5;         // category rows per notebook page, at least 1
    std::string CustomCategoriesFile;  // path of the custom units file
    bool StartMinimized = false;       // minimise to the tray right after start-up
    int EachesSize = 60;               // divisor of the whole:part notation, at least 1
    std::string ScientificNotation = kDefaultScientificNotation;
    // View menu options, kept as "True"/"False"; both off unless chosen.
    bool DecimalComma = false;  // "," is the decimal point the user reads and types
    bool KeepHistory = false;   // the panes come back at the next start
};

// Both open and close the store around their work, so that the store's file
// is read (written) once.
// The options as the file holds them: missing or unreadable keys give their
// defaults, and counts below 1 are taken as 1. `programDirectory` ends in "/";
// the custom units file defaults to a file in it.
TOptions ReadOptions(TQelIniFileStore& store, const std::string& programDirectory);
// Writes the seven keys; StartMinimized is whether the program is minimised now.
void WriteOptions(TQelIniFileStore& store, const TOptions& options, bool minimizedNow);

}  // namespace sw
