// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The properties every control publishes: the Visible flag, the geometry
// (Left, Top, Width, Height, Bottom, Right), Tag and TagText, free for the
// owner. A control derives from TPublishedProperties<the control> after its
// Qt base class and names the properties for moc in its class body with
// SW_PUBLISHED_PROPERTIES (the notebook, which has no TagText, with
// SW_PUBLISHED_GEOMETRY_AND_TAG).

#include "controls/Defs.h"

#include <QString>

// moc reads Q_PROPERTY lines only in the class itself; these expand there.
#define SW_PUBLISHED_GEOMETRY_AND_TAG                      \
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible) \
    Q_PROPERTY(int Left READ Left WRITE SetLeft)           \
    Q_PROPERTY(int Top READ Top WRITE SetTop)              \
    Q_PROPERTY(int Width READ Width WRITE SetWidth)        \
    Q_PROPERTY(int Height READ Height WRITE SetHeight)     \
    Q_PROPERTY(int Bottom READ Bottom WRITE SetBottom)     \
    Q_PROPERTY(int Right READ Right WRITE SetRight)        \
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)

#define SW_PUBLISHED_PROPERTIES   \
    SW_PUBLISHED_GEOMETRY_AND_TAG \
    Q_PROPERTY(QString TagText READ TagText WRITE SetTagText)

namespace sw {

template <typename TControl>
class TPublishedProperties {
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
    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }
    QString TagText() const { return FTagText; }
    void SetTagText(const QString& text) { FTagText = text; }

private:
    const TControl& Self() const { return static_cast<const TControl&>(*this); }
    TControl& Self() { return static_cast<TControl&>(*this); }

    int FTag = 0;
    QString FTagText;
};

}  // namespace sw
