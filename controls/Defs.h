// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared property types and helpers of the in-house controls: colour values
// as the settings file keeps them, the explicit visibility flag, and the
// Bottom/Right/Left/Top/Width/Height geometry every control publishes.

#include <QColor>
#include <QtGlobal>

class QWidget;

namespace sw {

// A colour value: 0x00BBGGRR for an RGB colour, 0x80000000 + index for a
// system colour role, 0x1FFFFFFF for no colour. Kept signed, as stored.
using TColor = qint32;

constexpr TColor kSystemColorBase = static_cast<TColor>(0x80000000u);
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBtnFace = kSystemColorBase + 15;
constexpr TColor clWindow = kSystemColorBase + 5;
constexpr TColor clWindowText = kSystemColorBase + 8;
constexpr TColor clHighlight = kSystemColorBase + 13;
constexpr TColor clBtnText = kSystemColorBase + 18;
constexpr TColor clInfoText = kSystemColorBase + 23;
constexpr TColor clInfoBk = kSystemColorBase + 24;

// The QColor a colour value stands for; system roles come from the
// application's palette, clNone gives an invalid QColor.
QColor ColorToQColor(TColor color);
// The RGB colour value of a QColor (no system roles).
TColor QColorToColor(const QColor& color);

// The control's own Visible flag: true unless it was hidden explicitly,
// whether or not its window is on screen.
bool VisibleFlag(const QWidget& widget);

// Top + Height and Left + Width; setting them moves the widget, keeping its size.
int WidgetBottom(const QWidget& widget);
void SetWidgetBottom(QWidget& widget, int bottom);
int WidgetRight(const QWidget& widget);
void SetWidgetRight(QWidget& widget, int right);
void SetWidgetLeft(QWidget& widget, int left);
void SetWidgetTop(QWidget& widget, int top);
void SetWidgetWidth(QWidget& widget, int width);
void SetWidgetHeight(QWidget& widget, int height);

}  // namespace sw
