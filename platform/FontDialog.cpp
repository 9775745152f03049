// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FontDialog.h"

#include <QFontDialog>

#include <utility>

namespace sw {
namespace {

std::optional<QFont> AskFont(const QFont& current, QWidget* parent) {
    bool accepted = false;
    const QFont font = QFontDialog::getFont(&accepted, current, parent);
    // On cancel getFont returns the font it started from, so only the flag tells a cancel from
    // choosing that font again.
    if (!accepted) return std::nullopt;
    return font;
}

}  // namespace

TFontDialog::TFontDialog(QObject* parent) : QObject(parent), FChooser(AskFont) {}

// An empty chooser brings Qt's dialog back, so FChooser stays callable and Execute needs no check.
void TFontDialog::SetChooser(Chooser chooser) { FChooser = chooser ? std::move(chooser) : Chooser(AskFont); }

bool TFontDialog::Execute(QWidget* parent) {
    const std::optional<QFont> chosen = FChooser(FFont, parent);
    if (!chosen) return false;
    FFont = *chosen;
    return true;
}

}  // namespace sw
