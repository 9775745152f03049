// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's title: what the window list shows for the program. While
// the main window is being built only the splash is up, and it carries
// "Sumwright Loading..."; once the window stands the title is "Sumwright".

#include <QString>

namespace sw {

inline constexpr const char* kLoadingTitle = "Sumwright Loading...";
inline constexpr const char* kRunningTitle = "Sumwright";

QString ApplicationTitle();
// Also retitles the splash when it is up.
void SetApplicationTitle(const QString& title);

}  // namespace sw
