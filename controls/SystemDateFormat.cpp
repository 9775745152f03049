// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/SystemDateFormat.h"

#include <QLocale>

namespace sw {

const values::TDateFormat& SystemDateFormat() {
    static const values::TDateFormat format =
        values::DateFormatFromPattern(QLocale::system().dateFormat(QLocale::ShortFormat).toStdString());
    return format;
}

}  // namespace sw
