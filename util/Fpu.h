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

// Runs compute() and raises the general error for a fault it flagged. The
// flags raised before the call are kept, so checked regions may nest.
template <class Compute>
long double FpuChecked(Compute&& compute) {
    std::fexcept_t outer;
    std::fegetexceptflag(&outer, FE_ALL_EXCEPT);
    std::feclearexcept(FE_ALL_EXCEPT);
    // The volatile store keeps the compiler from moving the work past the test.
    volatile long double result = std::forward<Compute>(compute)();
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    std::fesetexceptflag(&outer, FE_ALL_EXCEPT);
    RaiseFpuFaults(raised);
    return result;
}

}  // namespace sw
