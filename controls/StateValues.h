// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts under which the state storage keeps property values in the
// settings file, and how it reads them back. Plain functions, so the file
// format is tested without any window.

#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace sw {

// Trims spaces and control characters (code 32 or less) from both ends.
QString TrimValue(const QString& text);

QString BooleanToText(bool value);
// "True" or "False" in any letter case; anything else is unknown.
std::optional<bool> TextToBoolean(const QString& text);

// Signed decimal, or hexadecimal after a leading "$"; text that is no
// integer reads as 0.
int TextToInteger(const QString& text);
// The window's bounds: decimal, or hexadecimal after "0x"/"0X"; the fallback
// for text that is no integer.
int BoundsTextToInteger(const QString& text, int fallback);

// The largest font the settings file may ask for, in points: a larger one
// keeps the font as it was.
inline constexpr int kMaxFontPointSize = 72;

// The font as its keys' suffixes and values, in key order: Charset, Color,
// Height, Name, Pitch, Size, Style.
std::vector<std::pair<QString, QString>> FontToValues(const QFont& font);
// Applies one suffix's stored text to `font`; unknown or unreadable texts
// leave it unchanged.
void ApplyFontValue(QFont& font, const QString& suffix, const QString& text);
// The suffixes that are string properties (written even when empty).
bool IsFontStringValue(const QString& suffix);

// Height = -round(Size * 96 / 72): the font height in pixels at 96 dots per inch.
int FontHeightFromSize(int pointSize);
// "[]", "[fsBold]", "[fsBold,fsItalic]" ... in the order Bold, Italic, Underline, StrikeOut.
QString FontStyleToText(const QFont& font);
// Names separated by spaces, commas or brackets; unknown names are skipped.
void ApplyFontStyleText(QFont& font, const QString& text);

}  // namespace sw
