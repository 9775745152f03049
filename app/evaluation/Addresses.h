// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The support mailbox that the unrecognised-error report offers. It is a
// build setting: cmake -DSUMWRIGHT_SUPPORT_MAIL=... (the help page is the
// manual that ships with the program, see HelpPlace.h).

namespace sw {

inline constexpr const char* kSupportMailAddress = SUMWRIGHT_SUPPORT_MAIL;

}  // namespace sw
