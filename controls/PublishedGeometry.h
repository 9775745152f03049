#pragma once
// The Visible flag and the geometry that every control publishes as
// properties (Left, Top, Width, Height, Bottom, Right), given to a control by
// deriving from TPublishedGeometry<the control> after its Qt base class.

#include "controls/Defs.h"

namespace sw {

template <typename TControl>
class TPublishedGeometry {
public:
    bool Visible() const { return VisibleFlag(Self()); }
    int Left() const { return Self().x(); }
    void SetLeft(int left) { SetWidgetLeft(Self(), left); }
    int Top() const { return Self().y(); }
    void SetTop(int top) { SetWidgetTop(Self(), top); }
    int Width() const { return Self().width(); }
    void SetWidth(int width) { SetWidgetWidth(Self(), width); }
    int Height() const { return Self().height(); }
    void SetHeight(int height) { SetWidgetHeight(Self(), height); }
    int Bottom() const { return WidgetBottom(Self()); }
    void SetBottom(int bottom) { SetWidgetBottom(Self(), bottom); }
    int Right() const { return WidgetRight(Self()); }
    void SetRight(int right) { SetWidgetRight(Self(), right); }

private:
    const TControl& Self() const { return static_cast<const TControl&>(*this); }
    TControl& Self() { return static_cast<TControl&>(*this); }
};

}  // namespace sw
