// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fpu.h"

#include "Exception.h"

namespace sw {

namespace fpu_detail {

void ClearFaultFlags() {
    // fnclex clears the x87 flags without first delivering a pending exception.
    __asm__ volatile("fnclex" ::: "memory");
    unsigned sse = 0;
    __asm__ volatile("stmxcsr %0" : "=m"(sse)::"memory");
    // The SSE register is reloaded only when needed, and masking just these bits keeps its
    // rounding mode and exception masks.
    if (sse & kFaultFlags) {
        sse &= ~kFaultFlags;
        __asm__ volatile("ldmxcsr %0" ::"m"(sse) : "memory");
    }
}

}  // namespace fpu_detail

void RaiseFpuFaults(int flags) {
    if (flags & FE_INVALID) throw EInvalidOp();
    if (flags & FE_DIVBYZERO) throw EZeroDivide();
    if (flags & FE_OVERFLOW) throw EOverflow();
}

}  // namespace sw
