// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours an edit or memo shows with and without the focus. The control
// keeps its unfocused background and font colour here and lets this class
// paint them into its palette; palette changes made from outside are told
// apart from its own by a guard, so a window that sets a new palette (say
// after a font change) gives the control new unfocused colours without
// losing the focused ones.

#include "controls/AppColors.h"
#include "controls/Defs.h"

#include <QColor>

class QWidget;

namespace sw {

class FocusColors {
public:
    // `focused` is the control's ColorFocused pair, owned by the control.
    FocusColors(QWidget& widget, const TQelColors& focused);

    TColor Color() const { return FColor; }
    TColor ColorFont() const { return FColorFont; }
    // Store the unfocused colour; it shows at once where the focused pair
    // does not cover it.
    void SetColor(TColor color, bool hasFocus);
    void SetColorFont(TColor color, bool hasFocus);

    // Paints the colours for the focus state.
    void Apply(bool hasFocus);
    // To be called on every palette change of the widget: one made from
    // outside sets the unfocused colours it changed, then the colours for
    // the focus state are painted again.
    void PaletteChanged(bool hasFocus);

private:
    void Paint(const QColor& font, const QColor& background);

    QWidget& FWidget;
    const TQelColors& FFocused;
    TColor FColor = clWindow;
    TColor FColorFont = clWindowText;
    QColor FPaintedFont;
    QColor FPaintedBackground;
    bool FPainting = false;
};

}  // namespace sw
