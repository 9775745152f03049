// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fast decimal conversions assume the x87's default control: rounding to
// nearest, in 64-bit precision. Under any other setting they leave the work to
// glibc's printf and strtold, which follow the setting.

#include <fpu_control.h>

namespace sw {

inline fpu_control_t X87ControlWord() {
    fpu_control_t word = 0;
    _FPU_GETCW(word);
    return word;
}

inline bool RoundsToNearest() { return (X87ControlWord() & _FPU_RC_ZERO) == _FPU_RC_NEAREST; }

inline bool RoundsToNearestInExtendedPrecision() {
    return (X87ControlWord() & (_FPU_RC_ZERO | _FPU_EXTENDED)) == (_FPU_RC_NEAREST | _FPU_EXTENDED);
}

}  // namespace sw
