// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/EditValue.h"

#include "values/CalculatorValue.h"
#include "values/DigitPatterns.h"
#include "values/Measurement.h"
#include "values/NumericValues.h"

#include <string>

namespace sw {

namespace {

// Reads an edit field's text into a Qt value according to the field's kind. ParseEditText returns
// text and custom kinds unchanged; for the rest ParseTyped picks a rule of the values library and
// StoredValue picks the member of its result that fits the kind. ResetEditValue also supplies the
// value for null results, so null and untouched fields hold the same thing. PlainEditingForm and
// DateValueText produce the text to display. DateContext casts the year display by number, which
// holds only while this assertion does.
static_assert(values::yddAuto == static_cast<int>(yddAuto) && values::yddTwo == static_cast<int>(yddTwo) &&
                  values::yddFour == static_cast<int>(yddFour),
              "the field's year display maps one to one onto the date rules'");

values::TDateContext DateContext(const EditValueSettings& settings) {
    return {settings.dateFormat, static_cast<values::TQelYearDisDig>(settings.yearDisplay), settings.today};
}

// Both parsed and reset numbers pass through here, so the variant holds a long double in either
// case and value<long double>() reads it without rounding to double.
QVariant NumberValue(long double number) { return QVariant::fromValue(number); }

values::TValueParse ParseCalculatorText(const std::string& text, const EditValueSettings& settings) {
    if (settings.formulator) return values::ParseCalculator(*settings.formulator, text, settings.propNumeric);
    formulator::TQelFormulator withoutHook;
    return values::ParseCalculator(withoutHook, text, settings.propNumeric);
}

// The typed kinds' reading, in the plain library's terms.
values::TValueParse ParseTyped(TQelValueType type, const std::string& text, const EditValueSettings& settings,
                               values::TQelPropMeasurement& measurement) {
    const bool allowNull = settings.allowNull;
    switch (type) {
        case vtInteger: return values::ParseInteger(text, allowNull, settings.propNumeric);
        case vtNumeric:
        case vtCurrency: return values::ParseNumeric(text, allowNull, settings.propNumeric, type == vtCurrency);
        // The calculator is the one typed kind whose rule is not given allowNull.
        case vtCalculator: return ParseCalculatorText(text, settings);
        case vtDate: return values::ParseDate(text, allowNull, DateContext(settings));
        case vtPhone: return values::ParsePhone(text, allowNull);
        case vtSSN: return values::ParseSSN(text, allowNull);
        case vtNDC: return values::ParseNDC(text, allowNull);
        case vtIPAddress: return values::ParseIPAddress(text, allowNull);
        case vtWeight: return values::ParseMeasurement(text, allowNull, values::TMeasure::Weight, measurement);
        case vtHeight: return values::ParseMeasurement(text, allowNull, values::TMeasure::Height, measurement);
        case vtText:
        case vtCustom: break;
    }
    return values::Accepted(text);
}

QVariant StoredValue(TQelValueType type, const values::TValueParse& parse) {
    // A null integer is stored as 0, the same as a typed 0, so isNull is what tells them apart.
    if (parse.isNull) return ResetEditValue(type);
    switch (type) {
        case vtInteger: return parse.integer;
        case vtNumeric:
        case vtCurrency:
        case vtCalculator: return NumberValue(parse.number);
        case vtDate: return parse.date;
        default: return QString::fromStdString(parse.canonical);
    }
}

}  // namespace

EditParse ParseEditText(TQelValueType type, const QString& text, const EditValueSettings& settings) {
    EditParse parse;
    if (type == vtText || type == vtCustom) {
        parse.value = text;
        parse.canonical = text;
        return parse;
    }
    values::TQelPropMeasurement measurement;
    const values::TValueParse typed = ParseTyped(type, text.toStdString(), settings, measurement);
    parse.valid = typed.valid;
    parse.isNull = typed.isNull;
    parse.message = QString::fromStdString(typed.message);
    // Copied before the validity check so that a failed weight or height parse still hands over
    // its parts.
    if (type == vtWeight || type == vtHeight) parse.measurement = measurement;
    // After a failure value stays an invalid QVariant and canonical stays empty, so callers need
    // to check valid before using either.
    if (!typed.valid) return parse;
    parse.value = StoredValue(type, typed);
    parse.canonical = QString::fromStdString(typed.canonical);
    if (type == vtPhone && !typed.isNull) parse.phone = values::PhoneParts(typed.canonical);
    return parse;
}

QVariant ResetEditValue(TQelValueType type) {
    switch (type) {
        case vtInteger: return 0;
        case vtNumeric:
        case vtCurrency:
        case vtCalculator: return NumberValue(0);
        case vtDate: return values::kNullDate;
        case vtText:
        case vtCustom:
        case vtPhone:
        case vtSSN:
        case vtIPAddress:
        case vtWeight:
        case vtHeight:
        case vtNDC: return QString();
    }
    // Reached only with a number that is no enumerator; leaving out a default case lets the
    // compiler warn when a kind is added.
    return QString();
}

QString PlainEditingForm(TQelValueType type, const QString& text) {
    const std::string typed = text.toStdString();
    switch (type) {
        case vtPhone: return QString::fromStdString(values::PhonePlainForm(typed));
        case vtSSN: return QString::fromStdString(values::SSNPlainForm(typed));
        case vtNDC: return QString::fromStdString(values::NDCPlainForm(typed));
        default: return text;
    }
}

QString DateValueText(const QVariant& value, const EditValueSettings& settings) {
    // toInt gives 0 for a variant it cannot convert, so such a value is passed on as day 0.
    return QString::fromStdString(values::DateText(value.toInt(), DateContext(settings)));
}

}  // namespace sw
