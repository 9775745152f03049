// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's error report, and its beep when one is given, sent to a
// test's own recorders for the life of this object; the reporter and the
// beeper in place before come back when it goes. A fixture declares it after
// the members the recorders fill.

#include "controls/Beep.h"
#include "controls/ErrorReport.h"

#include <utility>

namespace sw::test {

class TReportSwap {
public:
    explicit TReportSwap(ErrorReporter reporter, Beeper beeper = {})
        : FPreviousReporter(SetApplicationErrorReporter(std::move(reporter))), FSwapsBeeper(bool(beeper)) {
        if (FSwapsBeeper) FPreviousBeeper = SetBeeper(std::move(beeper));
    }
    ~TReportSwap() {
        if (FSwapsBeeper) SetBeeper(std::move(FPreviousBeeper));
        SetApplicationErrorReporter(std::move(FPreviousReporter));
    }
    TReportSwap(const TReportSwap&) = delete;
    TReportSwap& operator=(const TReportSwap&) = delete;

private:
    ErrorReporter FPreviousReporter;
    bool FSwapsBeeper;
    Beeper FPreviousBeeper;
};

}  // namespace sw::test
