// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/Exception.h"
#include "util/Fpu.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

namespace sw {
namespace {

// Values read through volatiles, so the compiler cannot fold the operations.
volatile long double g_zero = 0;
volatile long double g_one = 1;
volatile long double g_huge = LDBL_MAX;
volatile long double g_tiny = LDBL_MIN;
volatile double g_zeroDouble = 0;

TEST(Fpu, EachFaultOfAnExtendedOperationRaisesItsGeneralError) {
    EXPECT_THROW(FpuChecked([] { return g_one / g_zero; }), EZeroDivide);
    EXPECT_THROW(FpuChecked([] { return g_zero / g_zero; }), EInvalidOp);
    EXPECT_THROW(FpuChecked([] { return g_huge * 2; }), EOverflow);
    EXPECT_EQ(FpuChecked([] { return g_one / 4; }), 0.25L);
}

TEST(Fpu, FaultsOfDoubleOperationsCountToo) {
    // On x86-64 a double division runs in SSE, whose status flags are separate from those of the
    // x87, so both sets have to be looked at.
    EXPECT_THROW(FpuChecked([] { return static_cast<long double>(1.0 / g_zeroDouble); }), EZeroDivide);
}

TEST(Fpu, UnderflowAndInexactResultsAreSilent) {
    // The true product lies far below the smallest denormal, so it underflows to zero.
    EXPECT_EQ(FpuChecked([] { return g_tiny * g_tiny; }), 0.0L);
    EXPECT_NO_THROW(FpuChecked([] { return g_one / 3; }));
}

TEST(Fpu, FlagsLeftOutsideAnyRegionDoNotCountInside) {
    std::feraiseexcept(FE_OVERFLOW | FE_INVALID);
    EXPECT_EQ(FpuChecked([] { return g_one + 1; }), 2.0L);
    // Leaves no raised flag behind for tests that run later.
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(Fpu, AFaultOfARegionDoesNotReachTheNextOne) {
    EXPECT_THROW(FpuChecked([] { return g_one / g_zero; }), EZeroDivide);
    EXPECT_EQ(FpuChecked([] { return g_one + 1; }), 2.0L);
}

TEST(Fpu, NestedRegionsKeepTheOuterRegionsEarlierFault) {
    // The inner region's success must not hide the overflow flagged before it.
    const auto outer = [] {
        const long double overflowed = g_huge * 2;
        // The inner region has to start from clear flags and, on leaving, put back the overflow
        // raised above.
        const long double inner = FpuChecked([] { return g_one + 1; });
        // Infinity plus 2 raises no flag, so the exception expected below can come only from the
        // multiplication.
        return overflowed + inner;
    };
    EXPECT_THROW(FpuChecked(outer), EOverflow);
}

}  // namespace
}  // namespace sw
