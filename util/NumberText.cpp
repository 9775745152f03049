#include "NumberText.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <locale.h>

#include "DecimalToFloat.h"
#include "Exception.h"
#include "FloatToDecimal.h"
#include "X87Control.h"

namespace sw {

namespace {

char g_separator = '.';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The C locale, so that strtold reads "." whatever the process locale is.
locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

// The significant digits of |value| rounded to `precision` digits, trailing
// zeros dropped, and the decimal exponent E with value = 0.d1d2... x 10^E.
struct DecimalDigits {
    char digits[64] = {};
    int count = 0;
    int exponent = 0;
};

void DropTrailingZeros(DecimalDigits& d) {
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
}

// Precisions beyond the 18 digits that the exact fast rounding serves.
DecimalDigits PrintedDecimalDigits(long double value, int precision) {
    // glibc's printf rounds exactly (to nearest, ties to even).
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Le", precision - 1, std::fabs(value));
    DecimalDigits result;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p) {
        if (IsDigit(*p)) result.digits[result.count++] = *p;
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
        out[i - 2] = kDigitPairs.text[2 * pair];
        out[i - 1] = kDigitPairs.text[2 * pair + 1];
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

DecimalDigits ToDecimalDigits(long double value, int precision) {
    if (precision < 1 || precision > 18) return PrintedDecimalDigits(value, precision);
    const Decimal rounded = RoundToSignificantDigits(value, precision);
    DecimalDigits result;
    WriteDigits(rounded.significand, precision, result.digits);
    result.count = precision;
    result.exponent = rounded.exponent + precision;
    DropTrailingZeros(result);
    return result;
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

// The end of the run of digits that starts at text[i].
std::size_t DigitsEnd(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i;
}

// The common mantissa of at most 19 significant digits, read in one sweep
// from text[i] on; false, with nothing stored, on more digits or none.
bool ReadShortMantissa(std::string_view text, std::size_t& i, DecimalNumber& number, std::size_t& separator) {
    const std::size_t wholeEnd = DigitsEnd(text, i);
    std::size_t fractionStart = wholeEnd;
    std::size_t end = wholeEnd;
    if (wholeEnd < text.size() && text[wholeEnd] == g_separator) {
        fractionStart = wholeEnd + 1;
        end = DigitsEnd(text, fractionStart);
    }
    const std::size_t fractionDigits = end - fractionStart;
    if (wholeEnd - i + fractionDigits == 0) return false;
    std::size_t first = i;
    while (first < end && (text[first] == '0' || first == wholeEnd)) ++first;
    const std::size_t gap = first < wholeEnd && fractionStart > wholeEnd ? 1 : 0;
    if (first < end && end - first - gap > 19) return false;
    std::uint64_t digits = 0;
    for (std::size_t k = first; k < end; ++k) {
        if (k != wholeEnd) digits = digits * 10 + static_cast<unsigned>(text[k] - '0');
    }
    number.digits = digits;
    number.exponent = -static_cast<long long>(fractionDigits);
    if (fractionStart > wholeEnd) separator = wholeEnd;
    i = end;
    return true;
}

// Reads a trimmed number text strictly: an optional sign, digits with at most
// one regional separator (its place goes to `separator`), and an optional
// exponent. The first 19 significant digits are kept; later ones only move the
// exponent (before the separator) or mark the number as truncated.
bool ReadNumberText(std::string_view text, DecimalNumber& number, std::size_t& separator) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number.negative = text[i++] == '-';
    if (ReadShortMantissa(text, i, number, separator)) return ReadExponent(text, i, number);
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
    text.resize(static_cast<std::size_t>(
        std::snprintf(text.data(), text.size(), "%.*Lf", decimals, value)));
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

std::string FloatToGeneralText(long double value, int precision) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";
    const DecimalDigits d = ToDecimalDigits(value, precision);
    const int n = d.count;
    const int e = d.exponent;
    const bool negative = value < 0;
    if (e > precision || e < -3) {
        // Sign, 64 digits at most, separator, "E" and the exponent.
        char buffer[80];
        char* p = buffer;
        if (negative) *p++ = '-';
        *p++ = d.digits[0];
        if (n > 1) {
            *p++ = g_separator;
            std::memcpy(p, d.digits + 1, static_cast<std::size_t>(n - 1));
            p += n - 1;
        }
        *p++ = 'E';
        p = WriteExponent(e - 1, p);
        return std::string(buffer, p);
    }
    // The fixed form: its zeros are those the text starts as.
    const int length = (negative ? 1 : 0) + (e <= 0 ? 2 - e + n : std::max(n, e) + (n > e ? 1 : 0));
    std::string text(static_cast<std::size_t>(length), '0');
    char* p = text.data();
    if (negative) *p++ = '-';
    if (e <= 0) {
        p[1] = g_separator;
        std::memcpy(p + 2 - e, d.digits, static_cast<std::size_t>(n));
    } else if (n <= e) {
        std::memcpy(p, d.digits, static_cast<std::size_t>(n));
    } else {
        std::memcpy(p, d.digits, static_cast<std::size_t>(e));
        p[e] = g_separator;
        std::memcpy(p + e + 1, d.digits + e, static_cast<std::size_t>(n - e));
    }
    return text;
}

std::string FloatToFullText(long double value) { return FloatToGeneralText(value, 18); }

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
        int signs = 0;
        for (char c : text.substr(e + 1)) {
            if (c == '+' || c == '-') {
                if (++signs > 1) return false;
            } else if (!IsDigit(c)) {
                return false;
            }
        }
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
    if (!ParseInteger(text, std::numeric_limits<long long>::min(),
                      std::numeric_limits<long long>::max(), value)) {
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    }
    return value;
}

std::int32_t TextToInt32(std::string_view text) {
    long long value = 0;
    if (!ParseInteger(text, std::numeric_limits<std::int32_t>::min(),
                      std::numeric_limits<std::int32_t>::max(), value)) {
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace sw
