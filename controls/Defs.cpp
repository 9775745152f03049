// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Defs.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace sw {

namespace {

// System colour indexes of the colour values and the palette roles that play
// their part on this platform.
QColor SystemColor(int index) {
    const QPalette palette = QApplication::palette();
    switch (index) {
        case 5: return palette.color(QPalette::Base);
        case 8: return palette.color(QPalette::Text);
        case 13: return palette.color(QPalette::Highlight);
        case 14: return palette.color(QPalette::HighlightedText);
        case 15: return palette.color(QPalette::Button);
        case 16: return palette.color(QPalette::Dark);
        case 17: return palette.color(QPalette::PlaceholderText);
        case 18: return palette.color(QPalette::ButtonText);
        case 20: return palette.color(QPalette::Light);
        case 23: return palette.color(QPalette::ToolTipText);
        case 24: return palette.color(QPalette::ToolTipBase);
        // Indexes without a case, such as 30, take the window colour.
        default: return palette.color(QPalette::Window);
    }
}

}  // namespace

QColor ColorToQColor(TColor color) {
    // This test must come first: clNone has the top bit clear, and its low three bytes would read
    // as white.
    if (color == clNone) return {};
    const auto bits = static_cast<quint32>(color);
    if (bits & 0x80000000u) return SystemColor(static_cast<int>(bits & 0xFFu));
    // Red is the lowest byte, so clAqua, 0xFFFF00, gives red 0, green 255 and blue 255.
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
}

// Alpha is dropped, and an invalid QColor gives 0, which is black and not clNone.
TColor QColorToColor(const QColor& color) {
    return static_cast<TColor>(color.red() | (color.green() << 8) | (color.blue() << 16));
}

bool VisibleFlag(const QWidget& widget) {
    // A child that was never shown or hidden by hand is hidden only until its
    // window first appears; it counts as visible.
    return !widget.isHidden() || !widget.testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// The edge lies just past the widget, one more than QRect::bottom() gives: y 80 and height 20 make
// 100.
int WidgetBottom(const QWidget& widget) { return widget.y() + widget.height(); }

void SetWidgetBottom(QWidget& widget, int bottom) { widget.move(widget.x(), bottom - widget.height()); }

int WidgetRight(const QWidget& widget) { return widget.x() + widget.width(); }

void SetWidgetRight(QWidget& widget, int right) { widget.move(right - widget.width(), widget.y()); }

void SetWidgetLeft(QWidget& widget, int left) { widget.move(left, widget.y()); }

void SetWidgetTop(QWidget& widget, int top) { widget.move(widget.x(), top); }

void SetWidgetWidth(QWidget& widget, int width) { widget.resize(width, widget.height()); }

void SetWidgetHeight(QWidget& widget, int height) { widget.resize(widget.width(), height); }

}  // namespace sw
