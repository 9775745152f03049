// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kinds of value an edit field holds and the ways a control treats the
// Up and Down keys. They live in a namespace of their own so the meta-object
// system knows their names: the settings file keeps them as text.

#include <QObject>

namespace sw {
namespace QelTypes {
Q_NAMESPACE

enum TQelValueType {
    vtText,
    vtInteger,
    vtNumeric,
    vtDate,
    vtPhone,
    vtSSN,
    vtCurrency,
    vtIPAddress,
    vtWeight,
    vtHeight,
    vtCalculator,
    vtCustom,
    vtNDC,
};
Q_ENUM_NS(TQelValueType)

// ahNone: the platform's own treatment; ahAsTabs: Down moves the focus
// forward and Up backward; ahVKeys: straight to the control's key handling.
enum TArrowsHandling { ahNone, ahAsTabs, ahVKeys };
Q_ENUM_NS(TArrowsHandling)

// Two or four digits of the year in a date field: yddAuto writes two for
// the years a two-digit year reads back as.
enum TQelYearDisDig { yddAuto, yddTwo, yddFour };
Q_ENUM_NS(TQelYearDisDig)

}  // namespace QelTypes

using QelTypes::ahAsTabs;
using QelTypes::ahNone;
using QelTypes::ahVKeys;
using QelTypes::TArrowsHandling;
using QelTypes::TQelValueType;
using QelTypes::TQelYearDisDig;
using QelTypes::vtCalculator;
using QelTypes::vtCurrency;
using QelTypes::vtCustom;
using QelTypes::vtDate;
using QelTypes::vtHeight;
using QelTypes::vtInteger;
using QelTypes::vtIPAddress;
using QelTypes::vtNDC;
using QelTypes::vtNumeric;
using QelTypes::vtPhone;
using QelTypes::vtSSN;
using QelTypes::vtText;
using QelTypes::vtWeight;
using QelTypes::yddAuto;
using QelTypes::yddFour;
using QelTypes::yddTwo;

}  // namespace sw
