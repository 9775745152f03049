// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ToolWindow.h"

namespace sw {

void DeclareToolWindow(QWidget&) {}

}  // namespace sw
