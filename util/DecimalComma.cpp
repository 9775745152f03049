// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/DecimalComma.h"

namespace sw {
namespace {

// Replaces `from` by `to` outside the quoted unit texts.
std::string ReplaceOutsideQuotes(std::string_view text, char from, char to) {
    std::string converted(text);
    bool quoted = false;
    for (char& c : converted) {
        if (c == '\'')
            quoted = !quoted;
        else if (!quoted && c == from)
            c = to;
    }
    return converted;
}

}  // namespace

std::string DecimalCommaToEngine(std::string_view typed) { return ReplaceOutsideQuotes(typed, ',', '.'); }

std::string EngineToDecimalComma(std::string_view text) { return ReplaceOutsideQuotes(text, '.', ','); }

}  // namespace sw
