// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/FocusColors.h"

#include <QPalette>
#include <QWidget>

namespace sw {

FocusColors::FocusColors(QWidget& widget, const TQelColors& focused)
    : FWidget(widget),
      FFocused(focused),
      FPaintedFont(widget.palette().color(QPalette::Active, QPalette::Text)),
      FPaintedBackground(widget.palette().color(QPalette::Active, QPalette::Base)) {}

void FocusColors::SetColor(TColor color, bool hasFocus) {
    FColor = color;
    Apply(hasFocus);
}

void FocusColors::SetColorFont(TColor color, bool hasFocus) {
    FColorFont = color;
    Apply(hasFocus);
}

void FocusColors::Apply(bool hasFocus) {
    // clNone in the focused pair leaves the unfocused colour showing.
    const TColor font = hasFocus && FFocused.Font() != clNone ? FFocused.Font() : FColorFont;
    const TColor background = hasFocus && FFocused.Background() != clNone ? FFocused.Background() : FColor;
    Paint(ColorToQColor(font), ColorToQColor(background));
}

void FocusColors::PaletteChanged(bool hasFocus) {
    if (FPainting) return;
    const QPalette palette = FWidget.palette();
    const QColor font = palette.color(QPalette::Active, QPalette::Text);
    const QColor background = palette.color(QPalette::Active, QPalette::Base);
    // A colour that is neither the one painted nor the unfocused one is new;
    // a palette that merely brings the unfocused colours back keeps their
    // system roles.
    if (font != FPaintedFont && font != ColorToQColor(FColorFont)) FColorFont = QColorToColor(font);
    if (background != FPaintedBackground && background != ColorToQColor(FColor)) FColor = QColorToColor(background);
    Apply(hasFocus);
}

void FocusColors::Paint(const QColor& font, const QColor& background) {
    FPaintedFont = font;
    FPaintedBackground = background;
    QPalette palette = FWidget.palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, font);
        palette.setColor(group, QPalette::Base, background);
    }
    if (palette == FWidget.palette()) return;
    FPainting = true;
    FWidget.setPalette(palette);
    FPainting = false;
}

}  // namespace sw
