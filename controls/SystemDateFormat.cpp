/*
 * Keeps the system's short date pattern in parsed form, so later locale changes go unnoticed.
 */
#include "controls/SystemDateFormat.h"

#include <QLocale>

namespace sw {

const values::TDateFormat& SystemDateFormat() {
    static const values::TDateFormat format =
        values::DateFormatFromPattern(QLocale::system().dateFormat(QLocale::ShortFormat).toStdString());
    return format;
}

}  // namespace sw
