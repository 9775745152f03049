#include "controls/FocusColors.h"

#include <QPalette>
#include <QWidget>

namespace sw {

FocusColors::FocusColors(QWidget& widget, const TQelColors& focused)
    : widget_(widget),
      focused_(focused),
      paintedFont_(widget.palette().color(QPalette::Active, QPalette::Text)),
      paintedBackground_(widget.palette().color(QPalette::Active, QPalette::Base)) {}

void FocusColors::SetColor(TColor color, bool hasFocus) {
    color_ = color;
    Apply(hasFocus);
}

void FocusColors::SetColorFont(TColor color, bool hasFocus) {
    colorFont_ = color;
    Apply(hasFocus);
}

void FocusColors::Apply(bool hasFocus) {
    // clNone in the focused pair leaves the unfocused colour showing.
    const TColor font = hasFocus && focused_.Font() != clNone ? focused_.Font() : colorFont_;
    const TColor background = hasFocus && focused_.Background() != clNone ? focused_.Background() : color_;
    Paint(ColorToQColor(font), ColorToQColor(background));
}

void FocusColors::PaletteChanged(bool hasFocus) {
    if (painting_)
        return;
    const QPalette palette = widget_.palette();
    const QColor font = palette.color(QPalette::Active, QPalette::Text);
    const QColor background = palette.color(QPalette::Active, QPalette::Base);
    // A colour that is neither the one painted nor the unfocused one is new;
    // a palette that merely brings the unfocused colours back keeps their
    // system roles.
    if (font != paintedFont_ && font != ColorToQColor(colorFont_))
        colorFont_ = QColorToColor(font);
    if (background != paintedBackground_ && background != ColorToQColor(color_))
        color_ = QColorToColor(background);
    Apply(hasFocus);
}

void FocusColors::Paint(const QColor& font, const QColor& background) {
    paintedFont_ = font;
    paintedBackground_ = background;
    QPalette palette = widget_.palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, font);
        palette.setColor(group, QPalette::Base, background);
    }
    if (palette == widget_.palette())
        return;
    painting_ = true;
    widget_.setPalette(palette);
    painting_ = false;
}

}  // namespace sw

