// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberText.h"

#include "DecimalToFloat.h"
#include "DigitCount.h"
#include "Exception.h"
#include "FloatToDecimal.h"
#include "X87Control.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace sw {

namespace {

char g_separator = '.';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view TrimBlanks(std::string_view s) {
    const char* first = s.data();
    const char* last = first + s.size();
    while (first != last && IsBlank(*first)) ++first;
    while (last != first && IsBlank(last[-1])) --last;
    return {first, static_cast<std::size_t>(last - first)};
}

// The C locale, so that strtold reads "." whatever the process locale is.
locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

// The most significant digits a text holds: printf's digits, at most 56 of
// them, fit in its 64-character buffer.
constexpr int kMaxDigits = 64;

// The significant digits of |value| rounded to `precision` digits, trailing
// zeros dropped, and the decimal exponent E with value = 0.d1d2... x 10^E.
// The digits start at text[first] and are followed by spare places, so that
// the layout can copy them in blocks of kMaxDigits whatever their count.
struct DecimalDigits {
    char text[2 * kMaxDigits];
    int first = 0;
    int count = 0;
    int exponent = 0;

    const char* Digits() const { return text + first; }
};

void DropTrailingZeros(DecimalDigits& d) {
    while (d.count > 1 && d.Digits()[d.count - 1] == '0') --d.count;
}

// Precisions beyond the 18 digits that the exact fast rounding serves.
DecimalDigits PrintedDecimalDigits(long double value, int precision) {
    // glibc's printf rounds exactly (to nearest, ties to even).
    char buffer[kMaxDigits];
    std::snprintf(buffer, sizeof buffer, "%.*Le", precision - 1, std::fabs(value));
    DecimalDigits result;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p) {
        if (IsDigit(*p)) result.text[result.count++] = *p;
    }
    result.exponent = std::atoi(p + 1) + 1;
    DropTrailingZeros(result);
    return result;
}

struct DigitPairs {
    char text[200];
};

constexpr DigitPairs MakeDigitPairs() {
    DigitPairs pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs.text[2 * i] = static_cast<char>('0' + i / 10);
        pairs.text[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}

// "00" "01" ... "99": two digits per division.
constexpr DigitPairs kDigitPairs = MakeDigitPairs();

// Writes the `count` lowest decimal digits of n (count ≤ 9), leading zeros
// included.
void WriteShortDigits(std::uint32_t n, int count, char* out) {
    int i = count;
    for (; i >= 2; i -= 2) {
        const std::uint32_t pair = n % 100;
        n /= 100;
        std::memcpy(out + i - 2, kDigitPairs.text + 2 * pair, 2);
    }
    if (i == 1) out[0] = static_cast<char>('0' + n % 10);
}

// Writes the `count` lowest decimal digits of n, leading zeros included; the
// halves of up to nine digits each go through 32-bit divisions side by side.
void WriteDigits(std::uint64_t n, int count, char* out) {
    if (count > 9) {
        const int high = count - 9;
        WriteDigits(n / 1000000000, high, out);
        WriteShortDigits(static_cast<std::uint32_t>(n % 1000000000), 9, out + high);
    } else {
        WriteShortDigits(static_cast<std::uint32_t>(n), count, out);
    }
}

// Writes the nine decimal digits of n < 10^9, leading zeros included. n / 10^8
// in fixed point with 57 fractional bits gives the first digit; each pair
// after it comes from the fraction times 100. Rounding the factor 2^57 / 10^8
// up errs by less than 2^28, which the four multiplications by 100 keep
// below one unit of the last pair, and always upwards: every digit is exact.
void WriteNineDigits(std::uint32_t n, char* out) {
    constexpr int kPoint = 57;
    constexpr std::uint64_t kFraction = (1ULL << kPoint) - 1;
    std::uint64_t fixed = n * 1441151881ULL;
    out[0] = static_cast<char>('0' + (fixed >> kPoint));
    for (int i = 1; i < 9; i += 2) {
        fixed = (fixed & kFraction) * 100;
        std::memcpy(out + i, kDigitPairs.text + 2 * (fixed >> kPoint), 2);
    }
}

// Writes the eighteen decimal digits of n < 10^18, leading zeros included.
void WriteEighteenDigits(std::uint64_t n, char* out) {
    WriteNineDigits(static_cast<std::uint32_t>(n / 1000000000), out);
    WriteNineDigits(static_cast<std::uint32_t>(n % 1000000000), out + 9);
}

// The number of '0' characters that end the text before `end`, read eight at
// a time; a digit other than '0' must lie within the 24 characters before it.
int CountTrailingZeros(const char* end) {
    constexpr std::uint64_t kZeros = 0x3030303030303030ULL;
    for (int zeros = 0;; zeros += 8, end -= 8) {
        std::uint64_t chunk = 0;
        std::memcpy(&chunk, end - 8, sizeof chunk);
        // Little-endian: the last character is the highest byte.
        if ((chunk ^ kZeros) != 0) return zeros + __builtin_clzll(chunk ^ kZeros) / 8;
    }
}

// Writes a decimal exponent, "-" and digits, no "+" and no padding; returns
// the end.
char* WriteExponent(int exponent, char* out) {
    if (exponent < 0) *out++ = '-';
    const auto magnitude = static_cast<std::uint64_t>(exponent < 0 ? -static_cast<long long>(exponent) : exponent);
    int count = 1;
    for (std::uint64_t limit = 10; magnitude >= limit; limit *= 10) ++count;
    WriteDigits(magnitude, count, out);
    return out + count;
}

void ToDecimalDigits(long double value, int precision, DecimalDigits& result) {
    if (precision < 1 || precision > 18) {
        result = PrintedDecimalDigits(value, precision);
        return;
    }
    const Decimal rounded = RoundToSignificantDigits(value, precision);
    // Eighteen places after eight spare ones, which the count of trailing
    // zeros may read; the significand fills the last `precision` of them.
    constexpr int kSpare = 8;
    WriteEighteenDigits(rounded.significand, result.text + kSpare);
    result.first = kSpare + 18 - precision;
    result.count = precision - CountTrailingZeros(result.text + kSpare + 18);
    result.exponent = rounded.exponent + precision;
}

// Room for any text LayOutGeneralText writes: a sign, "0." and three zeros
// or the exponent, and the blocks of kMaxDigits it copies past the digits.
constexpr int kGeneralTextRoom = 3 * kMaxDigits + 16;

// Writes the digits in fixed notation for decimal exponents from -3 to
// `precision`, otherwise in E notation; returns the end of the text. The
// digits are copied in blocks of fixed size, which spares a call for each
// copy; what a block writes past the text is left over.
char* LayOutGeneralText(const DecimalDigits& d, bool negative, int precision, char* out) {
    const char* const digits = d.Digits();
    const int n = d.count;
    const int e = d.exponent;
    char* p = out;
    if (negative) *p++ = '-';
    if (e > precision || e < -3) {
        *p++ = digits[0];
        if (n > 1) {
            *p++ = g_separator;
            std::memcpy(p, digits + 1, kMaxDigits);
            p += n - 1;
        }
        *p++ = 'E';
        return WriteExponent(e - 1, p);
    }
    if (e <= 0) {
        // "0." and the zeros the digits leave over of "000".
        p[0] = '0';
        p[1] = g_separator;
        std::memcpy(p + 2, "000", 3);
        std::memcpy(p + 2 - e, digits, kMaxDigits);
        return p + 2 - e + n;
    }
    std::memcpy(p, digits, kMaxDigits);
    if (n <= e) {
        std::memset(p + n, '0', kMaxDigits);
        return p + e;
    }
    p[e] = g_separator;
    std::memcpy(p + e + 1, digits + e, kMaxDigits);
    return p + n + 1;
}

// The texts of the values without digits to round: NaN, the infinities, zero.
std::string_view SpecialText(long double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    return "0";
}

// FloatToGeneralText's text written at `out`, which has kGeneralTextRoom
// places; returns its length.
std::size_t WriteGeneralText(long double value, int precision, char* out) {
    if (!std::isfinite(value) || value == 0) {
        const std::string_view special = SpecialText(value);
        std::memcpy(out, special.data(), special.size());
        return special.size();
    }
    DecimalDigits digits;
    ToDecimalDigits(value, precision, digits);
    return static_cast<std::size_t>(LayOutGeneralText(digits, value < 0, precision, out) - out);
}

// Reads the optional exponent from text[i] on, which must end the text.
bool ReadExponent(std::string_view text, std::size_t i, DecimalNumber& number) {
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativeExponent = text[i++] == '-';
        // Past a billion the exponent settles the result alone; the cap keeps
        // the sum with the digit count from overflowing.
        long long exponent = 0;
        int exponentDigits = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i, ++exponentDigits) {
            if (exponent < 1000000000) exponent = exponent * 10 + (text[i] - '0');
        }
        if (exponentDigits == 0) return false;
        number.exponent += negativeExponent ? -exponent : exponent;
    }
    return i == text.size();
}

const char* SkipZeros(const char* p, const char* end) {
    while (p != end && *p == '0') ++p;
    return p;
}

// The value of the eight digit characters at p, or false if any of them is
// not a digit. The characters are read as one little-endian word, the first
// in the lowest byte, and combined in pairs, quadruples and octets.
bool ReadEightDigits(const char* p, std::uint32_t& value) {
    constexpr std::uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0ULL;
    constexpr std::uint64_t kZeros = 0x3030303030303030ULL;
    std::uint64_t chunk = 0;
    std::memcpy(&chunk, p, sizeof chunk);
    // Every byte within '0'..'?', and still below '@' with 6 added: '0'..'9'.
    if ((chunk & kHighNibbles) != kZeros || ((chunk + 0x0606060606060606ULL) & kHighNibbles) != kZeros) return false;
    const std::uint64_t digits = chunk - kZeros;
    const std::uint64_t pairs = (digits * 10 + (digits >> 8)) & 0x00FF00FF00FF00FFULL;
    const std::uint64_t quadruples = (pairs * 100 + (pairs >> 16)) & 0x0000FFFF0000FFFFULL;
    value = static_cast<std::uint32_t>(quadruples * 10000 + (quadruples >> 32));
    return true;
}

// Appends the run of digits from p on to `digits` (which wraps past 19 digits,
// for the caller to notice by their count); returns the end of the run.
inline __attribute__((always_inline)) const char* ReadDigitRun(const char* p, const char* end, std::uint64_t& digits) {
    std::uint32_t eight = 0;
    while (end - p >= 8 && ReadEightDigits(p, eight)) {
        digits = digits * 100000000 + eight;
        p += 8;
    }
    for (; p != end; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - static_cast<unsigned>('0');
        if (digit > 9) break;
        digits = digits * 10 + digit;
    }
    return p;
}

// The common mantissa of at most 19 significant digits, read in one pass from
// text[i] on; false, with nothing stored, on more digits or none.
bool ReadShortMantissa(std::string_view text, std::size_t& i, DecimalNumber& number, std::size_t& separator) {
    const char* const start = text.data() + i;
    const char* const end = text.data() + text.size();
    // Zeros before the first significant digit, on either side of the
    // separator, only place the digits after them.
    const char* p = SkipZeros(start, end);
    const char* separatorAt = nullptr;
    if (p != end && *p == g_separator) {
        separatorAt = p;
        p = SkipZeros(p + 1, end);
    }
    const char* const significantStart = p;
    std::uint64_t digits = 0;
    p = ReadDigitRun(p, end, digits);
    if (separatorAt == nullptr && p != end && *p == g_separator) {
        separatorAt = p;
        p = ReadDigitRun(p + 1, end, digits);
    }
    const std::size_t significant = static_cast<std::size_t>(p - significantStart) -
                                    (separatorAt != nullptr && separatorAt >= significantStart ? 1 : 0);
    const std::size_t digitCount = static_cast<std::size_t>(p - start) - (separatorAt != nullptr ? 1 : 0);
    if (digitCount == 0 || significant > 19) return false;
    number.digits = digits;
    number.exponent = separatorAt != nullptr ? -static_cast<long long>(p - separatorAt - 1) : 0;
    if (separatorAt != nullptr) separator = static_cast<std::size_t>(separatorAt - text.data());
    i = static_cast<std::size_t>(p - text.data());
    return true;
}

// Reads a trimmed number text strictly: an optional sign, digits with at most
// one regional separator (its place goes to `separator`), and an optional
// exponent. The first 19 significant digits are kept; later ones only move the
// exponent (before the separator) or mark the number as truncated.
bool ReadNumberText(std::string_view text, DecimalNumber& number, std::size_t& separator) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number.negative = text[i++] == '-';
    if (ReadShortMantissa(text, i, number, separator)) return i == text.size() || ReadExponent(text, i, number);
    int mantissaDigits = 0;
    int keptDigits = 0;
    bool separatorSeen = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            ++mantissaDigits;
            if (keptDigits < 19 && (keptDigits > 0 || c != '0')) {
                number.digits = number.digits * 10 + static_cast<unsigned>(c - '0');
                ++keptDigits;
                if (separatorSeen) --number.exponent;
            } else if (keptDigits == 0) {
                if (separatorSeen) --number.exponent;
            } else {
                if (c != '0') number.truncated = true;
                if (!separatorSeen) ++number.exponent;
            }
        } else if (c == g_separator && !separatorSeen) {
            separatorSeen = true;
            separator = i;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0) return false;
    return ReadExponent(text, i, number);
}

// strtold's exact conversion of a text that TryTextToFloat has checked, with
// its separator (at `separator`, if any) spelt as the C locale's ".".
long double ExactTextToFloat(std::string_view text, std::size_t separator) {
    std::string plain(text);
    if (separator != std::string_view::npos) plain[separator] = '.';
    return strtold_l(plain.c_str(), nullptr, CLocale());
}

// FloatToFixedText by printf and strtold, which round the signed value by the
// rounding mode in each of their steps: the conversion under any mode other
// than to nearest.
std::string PrintedFixedText(long double value, int decimals, int exponent) {
    if (static_cast<long long>(exponent) + decimals > 18) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.17Le", value);
        value = strtold_l(buffer, nullptr, CLocale());
        decimals = std::max(0, 18 - exponent);
    }
    std::string text(static_cast<std::size_t>(decimals) + 24, '\0');
    text.resize(static_cast<std::size_t>(std::snprintf(text.data(), text.size(), "%.*Lf", decimals, value)));
    if (g_separator != '.') {
        for (char& c : text) {
            if (c == '.') c = g_separator;
        }
    }
    return text;
}

// Reads an optional sign and decimal digits (blanks around); false on anything else
// or on a value outside [min, max].
bool ParseInteger(std::string_view text, long long min, long long max, long long& value) {
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    unsigned long long magnitude = 0;
    for (char c : text) {
        if (!IsDigit(c)) return false;
        if (magnitude > (~0ULL - 9) / 10) return false;
        magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
    }
    if (negative) {
        if (magnitude > 9223372036854775808ULL) return false;
        value = magnitude == 9223372036854775808ULL ? std::numeric_limits<long long>::min()
                                                    : -static_cast<long long>(magnitude);
    } else {
        if (magnitude > 9223372036854775807ULL) return false;
        value = static_cast<long long>(magnitude);
    }
    return value >= min && value <= max;
}

}  // namespace

char DecimalSeparator() { return g_separator; }

void SetDecimalSeparator(char separator) { g_separator = separator; }

void ReadDecimalSeparatorFromLocale() {
    locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (user == static_cast<locale_t>(0)) return;
    const char* radix = nl_langinfo_l(RADIXCHAR, user);
    if (radix && radix[0] && !radix[1]) g_separator = radix[0];
    freelocale(user);
}

bool TryReadDecimalNumber(std::string_view text, DecimalNumber& number) {
    std::size_t separator = std::string_view::npos;
    return ReadNumberText(TrimBlanks(text), number, separator);
}

void AppendDecimalText(std::string& text, std::uint64_t significand, int exponent, bool negative) {
    if (significand == 0) {
        text += '0';
        return;
    }
    // Trailing zeros are no digits of the text: 30E-1 is written 3.
    while (significand % 10 == 0) {
        significand /= 10;
        ++exponent;
    }
    const int count = DecimalDigitCount(significand);
    // The layout of ToDecimalDigits: spare places before eighteen digits, of
    // which the last `count` are the significand's; nine do for most.
    constexpr int kSpare = 8;
    DecimalDigits digits;
    if (count <= 9) {
        WriteNineDigits(static_cast<std::uint32_t>(significand), digits.text + kSpare + 9);
    } else {
        WriteEighteenDigits(significand, digits.text + kSpare);
    }
    digits.first = kSpare + 18 - count;
    digits.count = count;
    digits.exponent = exponent + count;
    char buffer[kGeneralTextRoom];
    text.append(buffer, static_cast<std::size_t>(LayOutGeneralText(digits, negative, 18, buffer) - buffer));
}

std::string FloatToGeneralText(long double value, int precision) {
    char text[kGeneralTextRoom];
    return std::string(text, WriteGeneralText(value, precision, text));
}

std::string FloatToFullText(long double value) { return FloatToGeneralText(value, 18); }

void AppendFullText(std::string& text, long double value) {
    char buffer[kGeneralTextRoom];
    text.append(buffer, WriteGeneralText(value, 18, buffer));
}

std::string FloatToFixedText(long double value, int decimals) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e18L) return FloatToFullText(value);
    if (decimals < 0) decimals = 0;
    // The decimal exponent counts the significant digits before the separator;
    // it is 0 or less below 1, where the leading zeros are not significant.
    // Zero counts as one digit.
    Decimal eighteen;
    int exponent = 1;
    if (value != 0) {
        eighteen = RoundToSignificantDigits(value, 18);
        exponent = eighteen.exponent + 18;
    }
    if (!RoundsToNearest()) return PrintedFixedText(value, decimals, exponent);
    std::uint64_t scaled = 0;
    if (static_cast<long long>(exponent) + decimals > 18) {
        // More digits than the type carries: keep 18 significant ones, all
        // written, trailing zeros too (1E18 itself when they carried into a
        // nineteenth place).
        decimals = std::max(0, 18 - exponent);
        scaled = eighteen.significand;
        for (int i = exponent; i > 18; --i) scaled *= 10;
    } else {
        // At most 18 significant digits: |value| < 10^exponent.
        scaled = RoundToDecimalPlaces(value, decimals);
    }
    // Below 10^18: at most 19 digits before the separator, and the sign.
    char digits[20];
    int count = 1;
    for (std::uint64_t limit = 10; count < 20 && scaled >= limit; limit *= 10) ++count;
    WriteDigits(scaled, count, digits);
    const int wholeDigits = std::max(1, count - decimals);
    std::string text;
    text.reserve(static_cast<std::size_t>(wholeDigits + decimals) + 2);
    if (std::signbit(value)) text += '-';
    if (count > decimals) {
        text.append(digits, static_cast<std::size_t>(wholeDigits));
    } else {
        text += '0';
    }
    if (decimals > 0) {
        text += g_separator;
        const int zeros = std::max(0, decimals - count);
        text.append(static_cast<std::size_t>(zeros), '0');
        text.append(digits + (count > decimals ? wholeDigits : 0), static_cast<std::size_t>(decimals - zeros));
    }
    return text;
}

bool IsNumberText(std::string_view text) {
    text = TrimBlanks(text);
    if (text.empty()) return false;
    if (text.front() == '-' || text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty()) return false;
    }
    const std::size_t e = text.find_first_of("Ee");
    if (e == 0) return false;
    if (e != std::string_view::npos) {
        // The exponent's sign stands right after the "E", and a digit must
        // follow: 1E5+1 is a sum, "1E" and "1E+" are no numbers.
        std::string_view exponent = text.substr(e + 1);
        if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-')) exponent.remove_prefix(1);
        if (exponent.empty() || !std::all_of(exponent.begin(), exponent.end(), IsDigit)) return false;
    }
    int marks = 0;
    for (char c : text.substr(0, e)) {
        if (c == '.' || c == ',') {
            if (++marks > 1) return false;
        } else if (!IsDigit(c)) {
            return false;
        }
    }
    return true;
}

bool IsWholeNumberText(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text) {
        if (!IsDigit(c)) return false;
    }
    while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
    constexpr std::string_view kMax = "9223372036854775807";
    return text.size() < kMax.size() || (text.size() == kMax.size() && text <= kMax);
}

bool IsIntegerText(std::string_view text) {
    long long value = 0;
    return IsWholeNumberText(text) && ParseInteger(text, -2147483647LL, 2147483647LL, value);
}

bool TryTextToFloat(std::string_view text, long double& value) {
    text = TrimBlanks(text);
    DecimalNumber number;
    std::size_t separator = std::string_view::npos;
    if (!ReadNumberText(text, number, separator)) return false;
    long double result = 0;
    if (!TryDecimalToFloat(number, result)) result = ExactTextToFloat(text, separator);
    if (std::isinf(result)) return false;
    value = result;
    return true;
}

long double TextToFloat(std::string_view text) {
    long double value = 0;
    if (!TryTextToFloat(text, value)) {
        throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
    }
    return value;
}

long double TextToFloatDef(std::string_view text, long double fallback) {
    long double value = 0;
    if (!IsNumberText(text) || !TryTextToFloat(text, value)) return fallback;
    return value;
}

std::int64_t TextToInt64(std::string_view text) {
    long long value = 0;
    if (!ParseInteger(text, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max(), value)) {
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    }
    return value;
}

std::int32_t TextToInt32(std::string_view text) {
    long long value = 0;
    if (!ParseInteger(text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                      value)) {
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace sw
