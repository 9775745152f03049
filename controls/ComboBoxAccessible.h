// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a screen reader meets a TQelComboBox: a combo box named by its label
// and its chosen item ("Length: m  (meters)"), its value the chosen item, its
// list a child to expand. Orca reads a focused combo box by its label or, with
// none, its name, never its value: with Qt's own interface it would say
// "Length: combo box" and keep the unit to itself. So the label's text is
// part of the name, and the label is not reported as a separate relation.

namespace sw {

// Installs the interface for every TQelComboBox (once; later calls do nothing).
void MakeComboBoxesAccessible();

}  // namespace sw
