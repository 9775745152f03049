// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Without X11 no keyboard map is read: keys keep their US names.
#include "platform/KeyLabels.h"

namespace sw {

QString PhysicalKeyLabel(int) { return {}; }

}  // namespace sw
