// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fast number text conversions against glibc's exact ones (printf and
// strtold), which they replace: every text and every value must be the same,
// byte for byte and bit for bit, over the whole extended range.

#include "util/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fpu_control.h>
#include <locale.h>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace sw {
namespace {

// Fewer cases without optimisation, where each one costs several times more.
#ifdef NDEBUG
constexpr int kScale = 1;
#else
constexpr int kScale = 4;
#endif

int Count(int n) { return std::max(1, n / kScale); }

locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

// ---- The reference: the conversions as glibc does them --------------------

struct PrintedDigits {
    std::string digits;
    int exponent = 0;
};

PrintedDigits ReferenceDigits(long double value, int precision) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Le", precision - 1, std::fabs(value));
    PrintedDigits result;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') result.digits += *p;
    }
    result.exponent = std::atoi(p + 1) + 1;
    while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
    return result;
}

std::string ReferenceGeneralText(long double value, int precision) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";
    const PrintedDigits d = ReferenceDigits(value, precision);
    const int n = static_cast<int>(d.digits.size());
    const int e = d.exponent;
    const char separator = DecimalSeparator();
    std::string text;
    if (value < 0) text += '-';
    if (e > precision || e < -3) {
        text += d.digits[0];
        if (n > 1) {
            text += separator;
            text.append(d.digits, 1);
        }
        text += 'E';
        text += std::to_string(e - 1);
    } else if (e <= 0) {
        text += '0';
        text += separator;
        text.append(static_cast<std::size_t>(-e), '0');
        text += d.digits;
    } else if (n <= e) {
        text += d.digits;
        text.append(static_cast<std::size_t>(e - n), '0');
    } else {
        text.append(d.digits, 0, static_cast<std::size_t>(e));
        text += separator;
        text.append(d.digits, static_cast<std::size_t>(e));
    }
    return text;
}

std::string ReferenceFixedText(long double value, int decimals) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e18L) return ReferenceGeneralText(value, 18);
    if (decimals < 0) decimals = 0;
    const int exponent = value == 0 ? 1 : ReferenceDigits(value, 18).exponent;
    if (exponent + decimals > 18) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.17Le", value);
        value = strtold_l(buffer, nullptr, CLocale());
        decimals = std::max(0, 18 - exponent);
    }
    std::string text(static_cast<std::size_t>(decimals) + 24, '\0');
    text.resize(static_cast<std::size_t>(std::snprintf(text.data(), text.size(), "%.*Lf", decimals, value)));
    for (char& c : text) {
        if (c == '.') c = DecimalSeparator();
    }
    return text;
}

// strtold on a text already known to be well formed, with "." for the separator.
bool ReferenceRead(std::string text, long double& value) {
    for (char& c : text) {
        if (c == DecimalSeparator()) c = '.';
    }
    const long double result = strtold_l(text.c_str(), nullptr, CLocale());
    if (std::isinf(result)) return false;
    value = result;
    return true;
}

// ---- Values -----------------------------------------------------------------

long double Compose(bool negative, int biasedExponent, std::uint64_t significand) {
    const auto signAndExponent = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biasedExponent);
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + sizeof significand, &signAndExponent, sizeof signAndExponent);
    long double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

std::string Bits(long double value) {
    unsigned char bytes[10];
    std::memcpy(bytes, &value, 10);
    char text[32];
    std::snprintf(text, sizeof text, "%02x%02x:%02x%02x%02x%02x%02x%02x%02x%02x", bytes[9], bytes[8], bytes[7],
                  bytes[6], bytes[5], bytes[4], bytes[3], bytes[2], bytes[1], bytes[0]);
    return text;
}

class Values {
public:
    explicit Values(std::uint64_t seed) : random_(seed) {}

    std::uint64_t Next() { return random_(); }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // A full random significand with a biased exponent in [low, high];
    // a biased exponent of 0 gives a denormal.
    long double WithExponent(int low, int high) {
        const int biased = Between(low, high);
        std::uint64_t significand = Next();
        if (biased == 0) {
            significand >>= Between(1, 63);
            if (significand == 0) significand = 1;
        } else {
            significand |= 1ULL << 63;
        }
        return Compose(Next() & 1, biased, significand);
    }
    // Anything finite: every binary exponent as likely as any other.
    long double Anywhere() { return WithExponent(0, 32766); }
    // Magnitudes from about 1E-25 to 1E25, where nearly all values lie.
    long double Ordinary() { return WithExponent(16383 - 83, 16383 + 83); }
    // A significand with few bits: whole numbers, halves, short decimals.
    long double Short() {
        const std::uint64_t significand = Next() >> Between(0, 63);
        return std::ldexp(static_cast<long double>(significand), Between(-70, 70)) * ((Next() & 1) ? -1 : 1);
    }

private:
    std::mt19937_64 random_;
};

// The ends of the range and their neighbours.
std::vector<long double> Extremes() {
    std::vector<long double> values = {
        std::numeric_limits<long double>::max(),
        std::numeric_limits<long double>::min(),
        std::numeric_limits<long double>::denorm_min(),
        Compose(false, 0, 0x7FFFFFFFFFFFFFFFULL),  // largest denormal
        Compose(false, 32766, 0x8000000000000000ULL),
        Compose(false, 1, 0x8000000000000001ULL),
        Compose(false, 0, 2),
        Compose(false, 0, 3),
        Compose(false, 0, 0xFFFF),
        1.0L,
        1.0L - 0x1p-64L,
        1.0L + 0x1p-63L,
        0.1L,
        1e18L,
        1e18L - 1,
        999999999999999999.5L,
        999999999999999999.75L,
        0x1p64L,
        0x1p64L - 1,
        0x1p63L,
        0.0001L,
        0.00009999999999999999999L,
    };
    const std::size_t n = values.size();
    for (std::size_t i = 0; i < n; ++i) values.push_back(-values[i]);
    return values;
}

// A failure report that stops repeating after a few cases.
class Mismatches {
public:
    template <class Describe>
    void Check(bool same, Describe describe) {
        ++checked_;
        if (same) return;
        if (++failures_ <= 20) ADD_FAILURE() << describe();
    }
    ~Mismatches() {
        EXPECT_EQ(failures_, 0) << "of " << checked_ << " compared";
        std::printf("  %ld conversions compared\n", checked_);
    }

private:
    long checked_ = 0;
    long failures_ = 0;
};

class NumberTextReference : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator('.'); }
    void TearDown() override { SetDecimalSeparator('.'); }

    void CheckGeneral(long double value, int precision) {
        const std::string expected = ReferenceGeneralText(value, precision);
        const std::string actual = FloatToGeneralText(value, precision);
        mismatches_.Check(actual == expected, [&] {
            return "FloatToGeneralText(" + Bits(value) + ", " + std::to_string(precision) + ") gave " + actual +
                   ", glibc " + expected;
        });
    }
    void CheckFixed(long double value, int decimals) {
        const std::string expected = ReferenceFixedText(value, decimals);
        const std::string actual = FloatToFixedText(value, decimals);
        mismatches_.Check(actual == expected, [&] {
            return "FloatToFixedText(" + Bits(value) + ", " + std::to_string(decimals) + ") gave " + actual +
                   ", glibc " + expected;
        });
    }
    void CheckRead(const std::string& text) {
        long double expected = 0;
        long double actual = 0;
        const bool expectedOk = ReferenceRead(text, expected);
        const bool actualOk = TryTextToFloat(text, actual);
        mismatches_.Check(expectedOk == actualOk && (!expectedOk || SameBits(actual, expected)), [&] {
            return "TryTextToFloat(" + text + ") gave " + (actualOk ? Bits(actual) : "false") + ", strtold " +
                   (expectedOk ? Bits(expected) : "false");
        });
    }
    // The engine's round trip: the full text, and that text read back.
    void CheckRoundTrip(long double value) {
        CheckGeneral(value, 18);
        CheckRead(ReferenceGeneralText(value, 18));
    }

    Mismatches mismatches_;
};

// ---- Writing ----------------------------------------------------------------

TEST_F(NumberTextReference, FullTextsOfOrdinaryValuesAndTheirReadingBack) {
    Values values(1);
    for (int i = 0; i < Count(350000); ++i) {
        if (i % 2 == 1) SetDecimalSeparator(i % 4 == 1 ? ',' : '.');
        CheckRoundTrip(values.Ordinary());
        CheckRoundTrip(values.Short());
    }
}

TEST_F(NumberTextReference, FullTextsAcrossTheWholeRangeAndTheirReadingBack) {
    Values values(2);
    for (long double value : Extremes()) {
        for (int precision = 1; precision <= 18; ++precision) CheckGeneral(value, precision);
        CheckRead(ReferenceGeneralText(value, 18));
    }
    for (int i = 0; i < Count(40000); ++i) CheckRoundTrip(values.Anywhere());
    // The denormals, and the ends of the normal range.
    for (int i = 0; i < Count(6000); ++i) {
        CheckRoundTrip(values.WithExponent(0, 0));
        CheckRoundTrip(values.WithExponent(1, 40));
        CheckRoundTrip(values.WithExponent(32727, 32766));
    }
}

TEST_F(NumberTextReference, EveryPrecisionFromOneToEighteen) {
    Values values(3);
    for (int i = 0; i < Count(30000); ++i) {
        const long double ordinary = values.Ordinary();
        const long double shortValue = values.Short();
        for (int precision = 1; precision <= 18; ++precision) {
            CheckGeneral(ordinary, precision);
            CheckGeneral(shortValue, precision);
        }
    }
    for (int i = 0; i < Count(3000); ++i) CheckGeneral(values.Anywhere(), values.Between(1, 18));
    SetDecimalSeparator(',');
    for (int i = 0; i < Count(20000); ++i) CheckGeneral(values.Ordinary(), values.Between(1, 18));
    // Precisions beyond the fast rounding keep printf's own output.
    for (int precision : {-1, 0, 19, 25, 40}) CheckGeneral(values.Ordinary(), precision);
}

// value = odd × 2^-t: its decimal expansion has exactly t decimals and ends in 5.
long double DyadicTie(Values& values, int precision, int& decimals) {
    // The digits of odd × 5^t: precision + 1 of them.
    for (;;) {
        const int t = values.Between(1, 27);
        std::uint64_t five = 1;
        for (int i = 0; i < t; ++i) five *= 5;
        const long double low = std::pow(10.0L, precision) / five;
        const long double high = std::pow(10.0L, precision + 1) / five;
        if (high < 2 || high > 1.8e19L) continue;
        const auto lowest = static_cast<std::uint64_t>(std::ceil(low));
        const auto highest = static_cast<std::uint64_t>(std::floor(high)) - 1;
        if (highest <= lowest) continue;
        const std::uint64_t odd = (lowest + values.Next() % (highest - lowest + 1)) | 1;
        if (static_cast<long double>(odd) * five >= std::pow(10.0L, precision + 1)) continue;
        decimals = t - 1;
        return std::ldexp(static_cast<long double>(odd), -t);
    }
}

TEST_F(NumberTextReference, ExactTiesRoundToEven) {
    Values values(4);
    for (int i = 0; i < Count(40000); ++i) {
        const int precision = values.Between(1, 18);
        int decimals = 0;
        // Ties at the precision's last digit below the point ...
        const long double dyadic = DyadicTie(values, precision, decimals);
        CheckGeneral(dyadic, precision);
        CheckGeneral(-dyadic, precision);
        // ... and at the decimal places that cut it.
        CheckFixed(dyadic, decimals);
        CheckFixed(-dyadic, decimals);
        // c × 10^q where c is `precision` digits and a final 5: exact while
        // c × 5^q < 2^64, since c × 10^q = c × 5^q × 2^q.
        std::uint64_t c = 1 + values.Next() % 9;
        for (int j = 1; j < precision; ++j) c = c * 10 + values.Next() % 10;
        c = c * 10 + 5;
        std::uint64_t odd = c;
        int q = 0;
        for (int n = values.Between(0, 40); n > 0 && odd <= UINT64_MAX / 5; --n, ++q) odd *= 5;
        const long double whole = std::ldexp(static_cast<long double>(odd), q);
        CheckGeneral(whole, precision);
        CheckGeneral(-whole, precision);
        CheckGeneral(whole, 18);
        CheckFixed(whole / 1000, 2);
    }
}

// Values whose scaled decimal lies within 2^-57 of a tie without being one,
// where the error bound of the fast rounding decides whether it may answer:
// x = m × 2^e with x / 10^27 = m × 2^(e-27) / 5^27, whose fraction is
// r / 5^27 for r = m × 2^(e-27) mod 5^27, chosen next to 5^27 / 2.
TEST_F(NumberTextReference, NearTiesAtTheEdgeOfTheErrorBound) {
    Values values(10);
    constexpr std::uint64_t kFive27 = 7450580596923828125ULL;
    __extension__ typedef unsigned __int128 Uint128;
    auto multiply = [](std::uint64_t a, std::uint64_t b) {
        return static_cast<std::uint64_t>(static_cast<Uint128>(a) * b % kFive27);
    };
    auto power = [&](std::uint64_t base, std::uint64_t exponent) {
        std::uint64_t result = 1;
        for (; exponent != 0; exponent >>= 1, base = multiply(base, base)) {
            if (exponent & 1) result = multiply(result, base);
        }
        return result;
    };
    // φ(5^27) = 4 × 5^26: the inverse of 2 is 2^(φ-1).
    const std::uint64_t inverseOfTwo = power(2, 4 * (kFive27 / 5) - 1);
    for (int i = 0; i < Count(20000); ++i) {
        const int precision = values.Between(1, 18);
        // 2^(e-27) just above 10^(precision-1), so that x / 10^27 has `precision` digits.
        const int e = 27 + static_cast<int>(std::floor((precision - 1) * 3.321928094887362)) + 1;
        const std::uint64_t r = (kFive27 - 1) / 2 - 40 + values.Next() % 82;
        std::uint64_t m = multiply(r, power(inverseOfTwo, static_cast<std::uint64_t>(e - 27)));
        while (m < (1ULL << 63)) m += kFive27;
        const long double x = std::ldexp(static_cast<long double>(m), e);
        CheckGeneral(x, precision);
        CheckGeneral(-x, precision);
    }
}

TEST_F(NumberTextReference, WholeNumbers) {
    Values values(5);
    for (std::int64_t n = -20000; n <= 20000; ++n) {
        CheckGeneral(static_cast<long double>(n), 18);
        CheckGeneral(static_cast<long double>(n), 1 + static_cast<int>((n + 20000) % 18));
    }
    for (int i = 0; i < Count(40000); ++i) {
        const long double whole = static_cast<long double>(values.Next() >> values.Between(0, 63));
        CheckGeneral(whole, values.Between(1, 18));
        CheckGeneral(-whole, 18);
    }
}

// Where the fast paths change course: powers of ten and their neighbours
// (the digit count changes there, and 18 nines round up to a new digit), the
// powers of two around 2^64, every binary exponent across the exact scaling
// by a power of five and past it, and denormals.
std::vector<long double> FastPathEdges() {
    std::vector<long double> values;
    auto withNeighbours = [&](long double x) {
        values.push_back(x);
        values.push_back(std::nextafter(x, 0.0L));
        values.push_back(std::nextafter(x, std::numeric_limits<long double>::infinity()));
    };
    auto read = [](const std::string& text) { return strtold_l(text.c_str(), nullptr, CLocale()); };
    for (int k = -32; k <= 32; ++k) {
        withNeighbours(read("1E" + std::to_string(k)));
        withNeighbours(read("9.999999999999999995E" + std::to_string(k - 1)));
        withNeighbours(read("9.99999999999999999949E" + std::to_string(k - 1)));
    }
    for (int n = 55; n <= 70; ++n) withNeighbours(std::ldexp(1.0L, n));
    withNeighbours(0x1p64L - 0.5L);
    withNeighbours(0x1p63L + 0.5L);
    for (int biased = 16383 - 150; biased <= 16383 + 70; ++biased) {
        for (std::uint64_t significand :
             {0x8000000000000000ULL, 0x8000000000000001ULL, 0xAAAAAAAAAAAAAAAAULL, 0xFFFFFFFFFFFFFFFFULL}) {
            values.push_back(Compose(false, biased, significand));
        }
    }
    for (std::uint64_t significand : {1ULL, 10ULL, 0x123456789ULL, 0x7FFFFFFFFFFFFFFFULL})
        values.push_back(Compose(false, 0, significand));
    const std::size_t n = values.size();
    for (std::size_t i = 0; i < n; ++i) values.push_back(-values[i]);
    return values;
}

TEST_F(NumberTextReference, EdgesOfTheFastPaths) {
    const std::vector<long double> edges = FastPathEdges();
    for (char separator : {'.', ','}) {
        SetDecimalSeparator(separator);
        for (long double value : edges) {
            for (int precision = 1; precision <= 18; ++precision) CheckGeneral(value, precision);
            for (int decimals : {0, 3, 18}) CheckFixed(value, decimals);
            CheckRead(ReferenceGeneralText(value, 18));
        }
    }
}

// ---- Fixed notation ------------------------------------------------------------

TEST_F(NumberTextReference, FixedTexts) {
    Values values(6);
    for (long double value : Extremes()) {
        for (int decimals : {-1, 0, 1, 2, 5, 17, 18, 19, 40}) CheckFixed(value, decimals);
    }
    for (long double zero : {0.0L, -0.0L}) {
        for (int decimals = 0; decimals <= 25; ++decimals) CheckFixed(zero, decimals);
    }
    for (int i = 0; i < Count(150000); ++i) {
        if (i % 2 == 1) SetDecimalSeparator(i % 4 == 1 ? ',' : '.');
        CheckFixed(values.Ordinary(), values.Between(0, 20));
        CheckFixed(values.Short(), values.Between(0, 20));
    }
    for (int i = 0; i < Count(3000); ++i) {
        const long double value = values.Anywhere();
        const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
        // Decimal places up to, around and past the 18 significant digits.
        CheckFixed(value, std::max(0, 16 - exponent + values.Between(-3, 4)));
    }
}

// ---- Reading ----------------------------------------------------------------

std::string Negated(const std::string& text) {
    std::string negated(1, '-');
    negated += text;
    return negated;
}

std::string RandomDigits(Values& values, int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + values.Next() % 10);
    return digits;
}

// A well-formed number text: sign, digits around a separator, exponent.
std::string RandomText(Values& values, int lowExponent, int highExponent) {
    std::string text;
    const int sign = values.Between(0, 3);
    if (sign == 1) text += '-';
    if (sign == 2) text += '+';
    const int digits = values.Between(1, values.Between(0, 4) == 0 ? 40 : 20);
    std::string mantissa = RandomDigits(values, digits);
    if (values.Between(0, 3) == 0) mantissa.insert(0, static_cast<std::size_t>(values.Between(1, 5)), '0');
    if (values.Between(0, 3) == 0) mantissa.append(static_cast<std::size_t>(values.Between(1, 8)), '0');
    const int point = values.Between(-1, static_cast<int>(mantissa.size()));
    if (point >= 0) mantissa.insert(static_cast<std::size_t>(point), 1, DecimalSeparator());
    text += mantissa;
    if (values.Between(0, 4) != 0) {
        text += values.Between(0, 1) ? 'E' : 'e';
        const int exponent = values.Between(lowExponent, highExponent);
        if (exponent >= 0 && values.Between(0, 1)) text += '+';
        text += std::to_string(exponent);
    }
    return text;
}

TEST_F(NumberTextReference, RandomTexts) {
    Values values(7);
    for (int i = 0; i < Count(500000); ++i) {
        if (i % 2 == 1) SetDecimalSeparator(i % 4 == 1 ? ',' : '.');
        CheckRead(RandomText(values, -40, 40));
    }
    SetDecimalSeparator('.');
    for (int i = 0; i < Count(20000); ++i) CheckRead(RandomText(values, -5000, 5000));
    for (int i = 0; i < Count(5000); ++i) {
        CheckRead(RandomText(values, -4990, -4920));
        CheckRead(RandomText(values, 4900, 4950));
    }
    for (const char* text : {"0",
                             "-0",
                             "+0",
                             "0E99999999999",
                             "-0E-99999999999",
                             "1E99999999999",
                             "-1E99999999999",
                             "1E-99999999999",
                             "-1E-99999999999",
                             "0.000",
                             "-.0",
                             "1.18973149535723176502E4932",
                             "1.18973149535723176503E4932",
                             "1.2E4932",
                             "3.6E-4951",
                             "3.64519953188247460253E-4951",
                             "1.82259976594123730126E-4951",
                             "1.82259976594123730127E-4951",
                             "1.8E-4951",
                             "1.9E-4951",
                             "9E-4952",
                             "3.36210314311209350626E-4932",
                             "123456789012345678901234567890",
                             "0.000000000000000000000000000000000000000000001",
                             "18446744073709551615",
                             "18446744073709551616",
                             "9999999999999999999",
                             "99999999999999999999"}) {
        CheckRead(text);
    }
    // Decimals of 19 digits or fewer that lie exactly halfway between two
    // extended values: c × 10^q with c × 5^q odd and of 65 bits. They need
    // 1 ≤ q ≤ 27 (5^28 alone has 66 bits), where the x87 rounds them.
    for (int q = 1; q <= 27; ++q) {
        std::uint64_t five = 1;
        for (int i = 0; i < q; ++i) five *= 5;
        const auto low = static_cast<std::uint64_t>(0x1p64L / five) + 1;
        const auto high = std::min<std::uint64_t>(static_cast<std::uint64_t>(0x1p65L / five), 9999999999999999999ULL);
        for (int i = 0; i < 40 && low < high; ++i) {
            const std::uint64_t c = (low + values.Next() % (high - low)) | 1;
            CheckRead(std::to_string(c) + "E" + std::to_string(q));
            CheckRead(Negated(std::to_string(c) + "0E" + std::to_string(q - 1)));
            // Just past such a tie: 19 digits held exactly, then a 1 left out.
            const std::string held = std::to_string(c);
            const int zeros = 19 - static_cast<int>(held.size());
            CheckRead(held + std::string(static_cast<std::size_t>(zeros), '0') + "1E" + std::to_string(q - zeros - 1));
        }
    }
}

// The exact decimal expansion of a value: digits and the exponent of the first.
struct ExactDecimal {
    std::string digits;
    int exponent = 0;  // value = 0.digits × 10^exponent
};

ExactDecimal Expand(long double value) {
    // m × 2^e has about 20 + 0.7 × (-e) significant digits below 1 and
    // 20 + 0.3 × e above: printed with more, the expansion is complete.
    const int e = value == 0 ? 0 : std::ilogb(value) - 63;
    const int precision = 30 + (e < 0 ? -e * 7 / 10 : e * 3 / 10);
    std::vector<char> buffer(static_cast<std::size_t>(precision) + 32);
    std::snprintf(buffer.data(), buffer.size(), "%.*Le", precision, value);
    ExactDecimal d;
    const char* p = buffer.data();
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') d.digits += *p;
    }
    d.exponent = std::atoi(p + 1) + 1;
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// The text of the midpoint between two positive values: exact, as both have
// terminating expansions.
std::string Midpoint(long double a, long double b) {
    const ExactDecimal x = Expand(a);
    const ExactDecimal y = Expand(b);
    // Both as whole numbers of the same unit 10^(top - length).
    const int top = std::max(x.exponent, y.exponent);
    const std::size_t length = static_cast<std::size_t>(top) +
                               std::max(x.digits.size() - static_cast<std::size_t>(x.exponent),
                                        y.digits.size() - static_cast<std::size_t>(y.exponent)) +
                               1;
    auto aligned = [&](const ExactDecimal& d) {
        std::string s(static_cast<std::size_t>(top - d.exponent), '0');
        s += d.digits;
        s.resize(length, '0');
        return s;
    };
    const std::string p = aligned(x);
    const std::string q = aligned(y);
    std::string sum(length + 1, '0');
    int carry = 0;
    for (std::size_t i = length; i-- > 0;) {
        const int t = (p[i] - '0') + (q[i] - '0') + carry;
        sum[i + 1] = static_cast<char>('0' + t % 10);
        carry = t / 10;
    }
    sum[0] = static_cast<char>('0' + carry);
    // Halving: the last digit of the sum is even, since one more unit was kept.
    std::string half;
    int remainder = 0;
    for (char c : sum) {
        const int t = remainder * 10 + (c - '0');
        half += static_cast<char>('0' + t / 2);
        remainder = t % 2;
    }
    // half = 0.half × 10^(top + 1)
    return "0." + half + "E" + std::to_string(top + 1);
}

TEST_F(NumberTextReference, TextsOfMidpointsBetweenNeighbours) {
    Values values(8);
    auto check = [&](long double value) {
        const long double next = std::nextafter(value, std::numeric_limits<long double>::infinity());
        const std::string middle = Midpoint(value, next);
        CheckRead(middle);
        CheckRead(Negated(middle));
        // Cut after 19, 20 and more significant digits, and nudged past the middle.
        const std::size_t first = middle.find_first_not_of("0.", 0);
        const std::size_t e = middle.find('E');
        const std::string_view exponent = std::string_view(middle).substr(e);
        for (std::size_t keep : {19, 20, 21, 24, 30}) {
            if (first + keep < e) CheckRead(std::string(middle, 0, first + keep).append(exponent));
        }
        CheckRead(std::string(middle, 0, e).append("1").append(exponent));
    };
    for (int i = 0; i < Count(5000); ++i) check(std::fabs(values.Ordinary()));
    for (int i = 0; i < Count(3000); ++i) check(std::fabs(values.Short()));
    for (int i = 0; i < Count(50); ++i) {
        check(std::fabs(values.WithExponent(0, 0)));
        check(std::fabs(values.WithExponent(1, 2)));
        check(std::fabs(values.WithExponent(32765, 32766)));
    }
    check(std::numeric_limits<long double>::denorm_min());
    check(0);
}

// ---- Another rounding mode or precision ---------------------------------------

TEST_F(NumberTextReference, OtherRoundingModesAndPrecisionsFollowGlibc) {
    Values values(9);
    auto checkSome = [&] {
        for (int i = 0; i < Count(3000); ++i) {
            const long double value = i % 3 == 0 ? values.Anywhere() : values.Ordinary();
            CheckGeneral(value, values.Between(1, 18));
            CheckFixed(values.Ordinary(), values.Between(0, 20));
            CheckRead(ReferenceGeneralText(value, 18));
            CheckRead(RandomText(values, -40, 40));
        }
        CheckRead("1E5000");
        CheckRead("-1E5000");
        CheckRead("1E-5000");
    };
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        checkSome();
        std::fesetround(FE_TONEAREST);
    }
    fpu_control_t original = 0;
    _FPU_GETCW(original);
    const fpu_control_t doublePrecision = (original & ~_FPU_EXTENDED) | _FPU_DOUBLE;
    _FPU_SETCW(doublePrecision);
    checkSome();
    _FPU_SETCW(original);
}

}  // namespace
}  // namespace sw
