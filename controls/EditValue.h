#pragma once
// How an edit field reads its text into a value by its kind. The typed kinds
// keep the rule for an empty text; until their own parsers exist, a
// non-empty text is taken as it stands.

#include "controls/EditTypes.h"

#include <QString>
#include <QVariant>

namespace sw {

inline constexpr char kValueRequired[] = "A value must be entered";

struct EditParse {
    bool valid = true;
    QVariant value;
    bool isNull = false;
    QString canonical;  // the text shown after a valid parse
    QString message;    // why the parse failed
};

EditParse ParseEditText(TQelValueType type, const QString& text, bool allowNull);
// The value a field of `type` holds before anything was parsed.
QVariant ResetEditValue(TQelValueType type);

}  // namespace sw
