#include "controls/EditValue.h"

namespace sw {

namespace {

// The day before 1 January 0001 in the platform's day count from 30 December 1899.
constexpr int kNullDate = -693594;

bool KeepsEmptyRule(TQelValueType type) { return type != vtText && type != vtCustom && type != vtCalculator; }

}  // namespace

EditParse ParseEditText(TQelValueType type, const QString& text, bool allowNull) {
    EditParse parse;
    if (KeepsEmptyRule(type) && text.isEmpty()) {
        parse.isNull = true;
        parse.value = ResetEditValue(type);
        if (!allowNull) {
            parse.valid = false;
            parse.message = QString::fromLatin1(kValueRequired);
        }
        return parse;
    }
    parse.value = text;
    parse.canonical = text;
    return parse;
}

QVariant ResetEditValue(TQelValueType type) {
    switch (type) {
    case vtInteger:
        return 0;
    case vtNumeric:
    case vtCurrency:
    case vtCalculator:
        return 0.0;
    case vtDate:
        return kNullDate;
    case vtText:
    case vtCustom:
    case vtPhone:
    case vtSSN:
    case vtIPAddress:
    case vtWeight:
    case vtHeight:
    case vtNDC:
        return QString();
    }
    return QString();
}

}  // namespace sw
