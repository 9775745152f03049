#include "controls/AppColors.h"

namespace sw {

TQelColors::TQelColors(QObject* parent) : QObject(parent) {}

TQelColors::TQelColors(TColor font, TColor background, QObject* parent)
    : QObject(parent), font_(font), background_(background) {}

void TQelColors::SetFont(TColor font) {
    if (font == font_)
        return;
    font_ = font;
    emit OnChange(this);
}

void TQelColors::SetBackground(TColor background) {
    if (background == background_)
        return;
    background_ = background;
    emit OnChange(this);
}

void TQelColors::Assign(const TQelColors& source) {
    if (source.font_ == font_ && source.background_ == background_)
        return;
    font_ = source.font_;
    background_ = source.background_;
    emit OnChange(this);
}

}  // namespace sw
