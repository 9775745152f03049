// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Floating-point faults are read from the FPU's status flags rather than
// guessed from results: a computation runs with the flags cleared, and an
// invalid operation, division by zero or overflow it flagged is raised as the
// matching general error. Underflow and inexact results stay silent.

#include <cfenv>
#include <utility>

namespace sw {

// Raises EInvalidOp, EZeroDivide or EOverflow (checked in that order) when the
// flag is set; does nothing otherwise.
void RaiseFpuFaults(int flags);

namespace fpu_detail {

// The three faults that are reported. The x87 status word and the SSE control
// register keep them in the same bits as the FE_ constants.
constexpr unsigned kFaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
static_assert(FE_INVALID == 0x01 && FE_DIVBYZERO == 0x04 && FE_OVERFLOW == 0x08, "x86 exception flag bits");

// Every operation runs in a checked region, so the flags are read and cleared
// with the status instructions themselves: the library calls save and reload
// the whole x87 state, which costs more than the operations they guard.
inline unsigned ReadFaultFlags() {
    unsigned short x87 = 0;
    unsigned sse = 0;
    __asm__ volatile("fnstsw %0" : "=am"(x87)::"memory");
    __asm__ volatile("stmxcsr %0" : "=m"(sse)::"memory");
    return (x87 | sse) & kFaultFlags;
}

// Out of line on purpose: the compiler keeps no x87 value in a register
// across a call, so the guarded work cannot be moved ahead of the clearing.
void ClearFaultFlags();

// How many checked regions are running on this thread: only a nested region
// must give the enclosing one back the faults it had flagged so far.
inline thread_local int g_depth = 0;

struct RegionDepth {
    RegionDepth() { ++g_depth; }
    ~RegionDepth() { --g_depth; }
    RegionDepth(const RegionDepth&) = delete;
    RegionDepth& operator=(const RegionDepth&) = delete;
};

}  // namespace fpu_detail

// Runs compute() and raises the general error for a fault it flagged. Flags
// left by code outside any region are ignored; regions may nest.
template <class Compute>
long double FpuChecked(Compute&& compute) {
    const unsigned enclosing = fpu_detail::g_depth > 0 ? fpu_detail::ReadFaultFlags() : 0;
    const fpu_detail::RegionDepth depth;
    fpu_detail::ClearFaultFlags();
    // The volatile store keeps the compiler from moving the work past the test.
    volatile long double result = std::forward<Compute>(compute)();
    const unsigned raised = fpu_detail::ReadFaultFlags();
    if (enclosing != 0) std::feraiseexcept(static_cast<int>(enclosing));
    RaiseFpuFaults(static_cast<int>(raised));
    return result;
}

}  // namespace sw
