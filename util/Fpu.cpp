#include "Fpu.h"

#include "Exception.h"

namespace sw {

void RaiseFpuFaults(int flags) {
    if (flags & FE_INVALID) throw EInvalidOp();
    if (flags & FE_DIVBYZERO) throw EZeroDivide();
    if (flags & FE_OVERFLOW) throw EOverflow();
}

}  // namespace sw
