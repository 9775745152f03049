// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two small marks of the error list, painted in code so that they stay
// crisp at any screen scale: "QELERRORLIST_1" for a general message and
// "QELERRORLIST_2" for the message of a field.

#include <QPixmap>
#include <QString>

namespace sw {

inline constexpr char kErrorListGeneralPicture[] = "QELERRORLIST_1";
inline constexpr char kErrorListFieldPicture[] = "QELERRORLIST_2";
// Width and height in logical pixels.
inline constexpr int kErrorListPictureSize = 10;

// The named picture on a transparent ground, with `devicePixelRatio` device
// pixels per logical pixel. Throws std::invalid_argument for any other name.
QPixmap ErrorListPicture(const QString& name, qreal devicePixelRatio);

}  // namespace sw
