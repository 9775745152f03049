// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The error classes every library shares. Each error carries the text the
// user sees; the general errors stand for faults outside the engine's rules
// (a floating-point fault inside a function, a text that does not convert).

#include <stdexcept>
#include <string>

namespace sw {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// Floating-point faults, raised from the FPU's status flags (see Fpu.h).
class EMathError : public Exception {
    using Exception::Exception;
};
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};
class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};
class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

// A text that is not a number where one is needed.
class EConvertError : public Exception {
    using Exception::Exception;
};

}  // namespace sw
