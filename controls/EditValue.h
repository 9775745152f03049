// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How an edit field reads its text into a value by its kind. The rules of
// the typed kinds live in the plain values library; this turns the field's
// settings and text into their terms and the result into Qt values.

#include "controls/EditTypes.h"
#include "engine/Formulator.h"
#include "values/DateValue.h"
#include "values/EditProps.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace sw {

// What a field's kind reads its text by, besides the text itself.
struct EditValueSettings {
    bool allowNull = false;
    values::TQelPropNumeric propNumeric;
    TQelYearDisDig yearDisplay = yddAuto;
    values::TDateFormat dateFormat;
    int today = 0;  // day count of today
    // The calculator kind's evaluator, with the owner's operand hook; without
    // one, formulas are read by an evaluator that has no hook.
    formulator::TQelFormulator* formulator = nullptr;
};

struct EditParse {
    bool valid = true;
    QVariant value;
    bool isNull = false;
    QString canonical;  // the text shown after a valid parse
    QString message;    // why the parse failed
    // Parts kept from the parse: a measurement's are set by every weight or
    // height parse, a telephone number's by a valid one.
    std::optional<values::TQelPropMeasurement> measurement;
    std::optional<values::TQelPropPhone> phone;
};

EditParse ParseEditText(TQelValueType type, const QString& text, const EditValueSettings& settings);
// The value a field of `type` holds before anything was parsed.
QVariant ResetEditValue(TQelValueType type);
// The digits a phone, SSN or NDC field shows while it is edited; other kinds
// and empty texts keep their text.
QString PlainEditingForm(TQelValueType type, const QString& text);
// The text a date value shows under the settings' date format and year display.
QString DateValueText(const QVariant& value, const EditValueSettings& settings);

}  // namespace sw
