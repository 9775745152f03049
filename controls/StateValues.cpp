// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/StateValues.h"

#include "controls/Defs.h"

#include <QStringList>

#include <cmath>

namespace sw {

namespace {

// A fixed density, so stored font heights do not depend on the screen in use: 12 points are 12 *
// 96 / 72 = 16 pixels.
constexpr int kScreenDpi = 96;
constexpr int kPointsPerInch = 72;

const QString kCharset = QStringLiteral("Charset");
const QString kColor = QStringLiteral("Color");
const QString kHeight = QStringLiteral("Height");
const QString kName = QStringLiteral("Name");
const QString kPitch = QStringLiteral("Pitch");
const QString kSize = QStringLiteral("Size");
const QString kStyle = QStringLiteral("Style");

// Qt fonts carry no character set; the default one is stored.
constexpr int kDefaultCharset = 1;

bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Fails on overflow too: 2147483648 gives no value instead of a wrapped one.
std::optional<int> ParseInteger(const QString& text, int base) {
    bool ok = false;
    const int value = text.toInt(&ok, base);
    if (!ok) return std::nullopt;
    return value;
}

// Accepts ASCII digits only; QChar::isDigit() would also take those of other scripts.
bool IsDigitOf(QChar c, int base) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return true;
    return base == 16 && ((u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f'));
}

// At least one digit (hexadecimal ones for base 16, decimal ones otherwise) and
// nothing else but one line feed at the very end, which the stored texts have
// always been allowed.
bool AllDigits(const QString& text, int base) {
    qsizetype end = text.size();
    if (end > 0 && text[end - 1] == u'\n') --end;
    if (end == 0) return false;
    for (qsizetype i = 0; i < end; ++i) {
        if (!IsDigitOf(text[i], base)) return false;
    }
    return true;
}

// Digits only after an optional sign: QString::toInt alone would also take
// a "0x" prefix or surrounding blanks.
std::optional<int> ParseSignedDigits(const QString& text, int base, const QString& prefix) {
    // For "-$1F" with base 16 and prefix "$", the sign "-" is set aside, the prefix removed and
    // "-1F" parsed as -31. A second sign fails the digit check.
    QString body = text;
    QString sign;
    if (body.startsWith(u'-') || body.startsWith(u'+')) {
        sign = body.left(1);
        body = body.mid(1);
    }
    if (!prefix.isEmpty()) {
        if (!body.startsWith(prefix, Qt::CaseInsensitive)) return std::nullopt;
        body = body.mid(prefix.size());
    }
    if (!AllDigits(body, base)) return std::nullopt;
    // toInt() ignores the trailing line feed that AllDigits() lets through.
    return ParseInteger(sign + body, base);
}

int PointSizeOf(const QFont& font) {
    // pointSize() is -1 for a font set in pixels; 16 pixels then count as 16 * 72 / 96 = 12
    // points.
    if (font.pointSize() > 0) return font.pointSize();
    return static_cast<int>(std::lround(font.pixelSize() * double(kPointsPerInch) / kScreenDpi));
}

bool IsStyleSeparator(QChar c) {
    switch (c.unicode()) {
        case u' ':
        case u'\t':
        case u'\n':
        case u'\v':
        case u'\f':
        case u'\r':
        case u',':
        case u'[':
        case u']': return true;
        default: return false;
    }
}

// The names of a style text such as "[fsBold,fsItalic]": what lies between
// blanks, commas and brackets.
QStringList StyleNames(const QString& text) {
    QStringList names;
    qsizetype start = 0;
    // Runs one step past the end so that the end closes the last name like a separator.
    // Neighbouring separators yield no empty names.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !IsStyleSeparator(text[i])) continue;
        if (i > start) names.append(text.mid(start, i - start));
        start = i + 1;
    }
    return names;
}

}  // namespace

// Cuts all characters up to code 32 at both ends, control characters included. QString::trimmed()
// differs: it would also remove a no-break space.
QString TrimValue(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 32) ++first;
    while (last > first && text.at(last - 1).unicode() <= 32) --last;
    return text.mid(first, last - first);
}

QString BooleanToText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

std::optional<bool> TextToBoolean(const QString& text) {
    if (Same(text, QStringLiteral("True"))) return true;
    if (Same(text, QStringLiteral("False"))) return false;
    return std::nullopt;
}

// "$1F" gives 31 and "-$1F" gives -31, while "0x1F", "12x" and numbers beyond int give 0.
int TextToInteger(const QString& text) {
    const bool hex =
        text.startsWith(u'$') || text.startsWith(QStringLiteral("-$")) || text.startsWith(QStringLiteral("+$"));
    return ParseSignedDigits(text, hex ? 16 : 10, hex ? QStringLiteral("$") : QString()).value_or(0);
}

int BoundsTextToInteger(const QString& text, int fallback) {
    // The prefix is required here, so "10" is not taken as hexadecimal and stays ten, while "0x10"
    // gives 16.
    if (const auto hex = ParseSignedDigits(text, 16, QStringLiteral("0x"))) return *hex;
    return ParseSignedDigits(text, 10, QString()).value_or(fallback);
}

// The minus sign marks a height derived from points, which ApplyFontValue() turns back into
// points; a positive height is taken as pixels. 10 points give -13.
int FontHeightFromSize(int pointSize) {
    return -static_cast<int>(std::lround(pointSize * double(kScreenDpi) / kPointsPerInch));
}

QString FontStyleToText(const QFont& font) {
    QStringList names;
    if (font.bold()) names.append(QStringLiteral("fsBold"));
    if (font.italic()) names.append(QStringLiteral("fsItalic"));
    if (font.underline()) names.append(QStringLiteral("fsUnderline"));
    if (font.strikeOut()) names.append(QStringLiteral("fsStrikeOut"));
    return u'[' + names.join(u',') + u']';
}

// Sets all four attributes, so a style not named is switched off and "[]" clears them all. Unknown
// names are ignored.
void ApplyFontStyleText(QFont& font, const QString& text) {
    bool bold = false, italic = false, underline = false, strikeOut = false;
    for (const QString& name : StyleNames(text)) {
        bold = bold || Same(name, QStringLiteral("fsBold"));
        italic = italic || Same(name, QStringLiteral("fsItalic"));
        underline = underline || Same(name, QStringLiteral("fsUnderline"));
        strikeOut = strikeOut || Same(name, QStringLiteral("fsStrikeOut"));
    }
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
}

std::vector<std::pair<QString, QString>> FontToValues(const QFont& font) {
    const int size = PointSizeOf(font);
    // The order matters to a restore that applies the pairs in turn: Size follows Height, so a
    // positive Size has the last word.
    return {
        {kCharset, QString::number(kDefaultCharset)},
        // A Qt font has no colour of its own; it is drawn in the window text colour.
        {kColor, QString::number(clWindowText)},
        {kHeight, QString::number(FontHeightFromSize(size))},
        {kName, font.family()},
        {kPitch, font.fixedPitch() ? QStringLiteral("fpFixed") : QStringLiteral("fpDefault")},
        {kSize, QString::number(size)},
        {kStyle, FontStyleToText(font)},
    };
}

bool IsFontStringValue(const QString& suffix) { return Same(suffix, kName); }

void ApplyFontValue(QFont& font, const QString& suffix, const QString& text) {
    if (Same(suffix, kHeight)) {
        // Any int is a height here, INT_MIN too; one beyond the largest font
        // keeps the font as it is.
        const long long height = TextToInteger(text);
        if (height < 0) {
            const long long points = std::llround(double(-height) * kPointsPerInch / kScreenDpi);
            if (points <= kMaxFontPointSize) font.setPointSize(static_cast<int>(points));
        } else if (height > 0 && height <= kMaxFontPointSize * kScreenDpi / kPointsPerInch) {
            font.setPixelSize(static_cast<int>(height));
        }
    } else if (Same(suffix, kName)) {
        font.setFamily(text);
    } else if (Same(suffix, kPitch)) {
        if (Same(text, QStringLiteral("fpFixed")))
            font.setFixedPitch(true);
        else if (Same(text, QStringLiteral("fpDefault")) || Same(text, QStringLiteral("fpVariable")))
            font.setFixedPitch(false);
    } else if (Same(suffix, kSize)) {
        // A font of no size cannot be drawn, and one beyond the largest would
        // build a window of thousands of pixels; such a value keeps the old size.
        if (const int size = TextToInteger(text); size > 0 && size <= kMaxFontPointSize) font.setPointSize(size);
    } else if (Same(suffix, kStyle)) {
        ApplyFontStyleText(font, text);
    }
}

}  // namespace sw
