#include "NumberText.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>

#include "Exception.h"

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
    std::string digits;
    int exponent = 0;
};

DecimalDigits ToDecimalDigits(long double value, int precision) {
    // glibc's printf rounds exactly (to nearest, ties to even).
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Le", precision - 1, std::fabs(value));
    DecimalDigits result;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p) {
        if (IsDigit(*p)) result.digits += *p;
    }
    result.exponent = std::atoi(p + 1) + 1;
    while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
    return result;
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
    const int n = static_cast<int>(d.digits.size());
    const int e = d.exponent;
    std::string text;
    if (value < 0) text += '-';
    if (e > precision || e < -3) {
        text += d.digits[0];
        if (n > 1) {
            text += g_separator;
            text.append(d.digits, 1);
        }
        text += 'E';
        text += std::to_string(e - 1);
    } else if (e <= 0) {
        text += '0';
        text += g_separator;
        text.append(static_cast<std::size_t>(-e), '0');
        text += d.digits;
    } else if (n <= e) {
        text += d.digits;
        text.append(static_cast<std::size_t>(e - n), '0');
    } else {
        text.append(d.digits, 0, static_cast<std::size_t>(e));
        text += g_separator;
        text.append(d.digits, static_cast<std::size_t>(e));
    }
    return text;
}

std::string FloatToFullText(long double value) { return FloatToGeneralText(value, 18); }

std::string FloatToFixedText(long double value, int decimals) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e18L) return FloatToFullText(value);
    if (decimals < 0) decimals = 0;
    // The decimal exponent counts the significant digits before the separator;
    // it is 0 or less below 1, where the leading zeros are not significant.
    const int exponent = value == 0 ? 1 : ToDecimalDigits(value, 18).exponent;
    if (exponent + decimals > 18) {
        // More digits than the type carries: keep 18 significant ones.
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.17Le", value);
        value = strtold_l(buffer, nullptr, CLocale());
        decimals = std::max(0, 18 - exponent);
    }
    // Below 10^18: at most 19 characters before the separator, sign included.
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
    std::string plain;
    plain.reserve(text.size());
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) plain += text[i++];
    int mantissaDigits = 0;
    bool separatorSeen = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            ++mantissaDigits;
            plain += c;
        } else if (c == g_separator && !separatorSeen) {
            separatorSeen = true;
            plain += '.';
        } else {
            break;
        }
    }
    if (mantissaDigits == 0) return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        plain += 'E';
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) plain += text[i++];
        int exponentDigits = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i, ++exponentDigits) plain += text[i];
        if (exponentDigits == 0) return false;
    }
    if (i != text.size()) return false;
    char* end = nullptr;
    const long double result = strtold_l(plain.c_str(), &end, CLocale());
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
