// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keypad's pictures, painted in code: up, over and pressed for each of
// the seventeen keys ("KP7U", "KP7O", "KP7D", ...), 51 in all. Each is
// painted at the device pixel ratio it is shown at, the first time it is
// asked for, and kept per name and ratio. Up is a grey key (a green one for
// Calculate), over is blue (lighter green) with a light blue rim, pressed is
// deep blue (dark green) with the sign moved down and right by a pixel;
// digits are white, operators orange, Backspace red.

#include "app/keypad/KeypadRules.h"

#include <QHash>
#include <QPixmap>
#include <QString>

namespace sw {

// One picture of `key`, PictureWidth x PictureHeight logical pixels,
// transparent outside the key's rounded face. With `comma` the point key
// shows "," instead of ".".
QPixmap PaintKeypadPicture(const TKeypadKey& key, TKeyPicture picture, qreal devicePixelRatio, bool comma = false);

class TKeypadPictures {
public:
    // The picture named `name` at `devicePixelRatio`, painted on first use; a
    // null picture for a name that is not one of the 51.
    QPixmap Picture(const QString& name, qreal devicePixelRatio);
    // The point key's pictures show "," from now on (or "." again).
    void SetDecimalComma(bool comma) { FComma = comma; }
    // How many pictures have been painted so far.
    int PaintedCount() const { return FPainted; }

private:
    QHash<QString, QPixmap> FCache;
    int FPainted = 0;
    bool FComma = false;
};

}  // namespace sw
