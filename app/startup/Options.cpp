// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/Options.h"

#include "controls/IniFileStore.h"
#include "controls/StateValues.h"

#include <algorithm>

namespace sw {
namespace {

const QString kSection = TOptions::kSection;

// The View menu's options are written "True" or "False", as check marks are;
// any other text leaves the option as it was.
bool ReadChecked(TQelIniFileStore& store, const char* key, bool fallback) {
    // The fallback goes in as text, so a missing key converts back to the fallback itself. Text
    // that is no boolean gives an empty optional, and value_or then supplies the fallback.
    return TextToBoolean(store.ReadString(kSection, key, BooleanToText(fallback)).trimmed()).value_or(fallback);
}

}  // namespace

// A default-constructed TOptions supplies the fallbacks, so each default is stated once, in the
// struct.
TOptions ReadOptions(TQelIniFileStore& store, const std::string& programDirectory) {
    const TOptions defaults;
    store.Open();
    TOptions options;
    // A stored 0 or -4 becomes 1.
    options.CategoriesPerPage =
        std::max(store.ReadInteger(kSection, "CategoriesPerPage", defaults.CategoriesPerPage), 1);
    // The name is appended without a separator, so the directory must end in "/": "/home/me/calc"
    // would give "/home/me/calcSmwCustomUnits.Ini".
    options.CustomCategoriesFile =
        store
            .ReadString(kSection, "CustomCategoriesFile",
                        QString::fromStdString(programDirectory + TOptions::kCustomCategoriesFileName))
            .toStdString();
    options.StartMinimized = store.ReadBoolean(kSection, "StartMinimized", defaults.StartMinimized);
    // This number is used as a divisor, so 0 must not get through.
    options.EachesSize = std::max(store.ReadInteger(kSection, "EachesSize", defaults.EachesSize), 1);
    options.ScientificNotation =
        store.ReadString(kSection, "ScientificNotation", QString::fromStdString(defaults.ScientificNotation))
            .toStdString();
    options.DecimalComma = ReadChecked(store, "DecimalComma", defaults.DecimalComma);
    options.KeepHistory = ReadChecked(store, "KeepHistory", defaults.KeepHistory);
    store.Close();
    return options;
}

void WriteOptions(TQelIniFileStore& store, const TOptions& options, bool minimizedNow) {
    store.Open();
    store.WriteInteger(kSection, "CategoriesPerPage", options.CategoriesPerPage);
    store.WriteString(kSection, "CustomCategoriesFile", QString::fromStdString(options.CustomCategoriesFile));
    store.WriteInteger(kSection, "EachesSize", options.EachesSize);
    store.WriteString(kSection, "ScientificNotation", QString::fromStdString(options.ScientificNotation));
    // The value comes from `minimizedNow`; options.StartMinimized is not consulted, so the next
    // start follows the window's state at this save and not the value read earlier.
    store.WriteBoolean(kSection, "StartMinimized", minimizedNow);
    // These two go out as BooleanToText's words because ReadChecked reads them back as text;
    // StartMinimized uses the store's own boolean form in both directions.
    store.WriteString(kSection, "DecimalComma", BooleanToText(options.DecimalComma));
    store.WriteString(kSection, "KeepHistory", BooleanToText(options.KeepHistory));
    store.Close();
}

}  // namespace sw
