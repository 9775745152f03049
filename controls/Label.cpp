// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Label.h"

#include "controls/Edit.h"
#include "util/StringUtils.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace sw {

namespace {

// Draws text captions with an optional accelerator, a vertical direction and a frame. The setters
// store a value and ask for a repaint; paintEvent then picks one of four ways to draw: QLabel's
// own painting, the style's mnemonic drawing, three separately coloured runs, or text turned by 90
// degrees. PaintOver runs last on each of these ways, so what a derived label adds lies on top of
// the text. The framed label also keeps a link to an edit and tells the old and the new edit when
// that link changes.
QString StripHotkeyText(const QString& text) { return QString::fromStdString(StripHotkey(text.toStdString())); }

}  // namespace

// QLabel would otherwise guess whether a caption is rich text; as plain text, "<b>" is drawn as
// typed.
TQelCustomLabel::TQelCustomLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void TQelCustomLabel::SetCaption(const QString& caption) {
    if (caption != text()) setText(caption);
}

void TQelCustomLabel::SetShowAccelChar(bool show) {
    FShowAccelChar = show;
    update();
}

void TQelCustomLabel::SetAccelColorChar(TColor color) {
    FAccelColorChar = color;
    update();
}

void TQelCustomLabel::SetVerticalCaption(bool vertical) {
    FVerticalCaption = vertical;
    update();
}

void TQelCustomLabel::paintEvent(QPaintEvent* event) {
    const bool platformDrawing = !FVerticalCaption && FAccelColorChar == clNone;
    // "&Open" with the accelerator on has to bypass QLabel, which would draw the "&". With
    // ShowAccelChar off the "&" is meant to be seen, so QLabel can draw it.
    if (platformDrawing && !(FShowAccelChar && text().contains(u'&'))) {
        QLabel::paintEvent(event);
        // Opened after QLabel has finished, since a widget takes one active painter at a time.
        QPainter painter(this);
        PaintOver(painter);
        return;
    }
    QPainter painter(this);
    // QLabel's painting is bypassed from here on, so the QFrame border has to be drawn separately.
    drawFrame(&painter);
    if (FVerticalCaption)
        PaintVertical(painter);
    else if (platformDrawing)
        PaintPlatformMnemonic(painter);
    else
        PaintColouredAccelerator(painter);
    PaintOver(painter);
}

void TQelCustomLabel::PaintOver(QPainter&) {}

QColor TQelCustomLabel::TextColor() const {
    return palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole());
}

// QLabel only resolves "&" when it has a buddy, so captions with an
// accelerator are drawn here the way the platform's label draws them.
void TQelCustomLabel::PaintPlatformMnemonic(QPainter& painter) {
    int flags = QStyle::visualAlignment(layoutDirection(), alignment());
    // Both flags take the "&" out of the text; the style decides only whether the underline shows.
    flags |=
        style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this) ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
    if (wordWrap()) flags |= Qt::TextWordWrap;
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(), foregroundRole());
}

void TQelCustomLabel::PaintColouredAccelerator(QPainter& painter) {
    const AcceleratorParts parts = SplitAccelerator(text().toStdString(), FShowAccelChar);
    const QString before =
        FShowAccelChar ? StripHotkeyText(QString::fromStdString(parts.before)) : QString::fromStdString(parts.before);
    const QString accel =
        FShowAccelChar ? StripHotkeyText(QString::fromStdString(parts.accel)) : QString::fromStdString(parts.accel);
    const QString after =
        FShowAccelChar ? StripHotkeyText(QString::fromStdString(parts.after)) : QString::fromStdString(parts.after);
    QFont accelFont = font();
    accelFont.setUnderline(FShowAccelChar || accelFont.underline());
    const QFontMetrics metrics(font());
    const QFontMetrics accelMetrics(accelFont);
    // Each run is measured in the font it is drawn in, so the total agrees with the steps x takes
    // below.
    const int total =
        metrics.horizontalAdvance(before) + accelMetrics.horizontalAdvance(accel) + metrics.horizontalAdvance(after);

    const QRect area = contentsRect();
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    int x = area.left();
    // QRect::right() is one less than left plus width, hence the 1. In an area from 0, 100 wide, a
    // total of 30 starts at 99 + 1 - 30 = 70, or centred at 35.
    if (align & Qt::AlignRight)
        x = area.right() + 1 - total;
    else if (align & Qt::AlignHCenter)
        x = area.left() + (area.width() - total) / 2;
    int baseline = area.top() + metrics.ascent();
    // With a height of 20, ascent 11 and descent 4, the baseline is 11 at the top, 2 + 11 = 13
    // centred and 16 at the bottom.
    if (align & Qt::AlignBottom)
        baseline = area.bottom() + 1 - metrics.descent();
    else if (align & Qt::AlignVCenter)
        baseline = area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();

    const QColor textColor = TextColor();
    painter.setPen(textColor);
    painter.drawText(x, baseline, before);
    x += metrics.horizontalAdvance(before);
    painter.setFont(accelFont);
    painter.setPen(isEnabled() ? ColorToQColor(FAccelColorChar) : textColor);
    painter.drawText(x, baseline, accel);
    x += accelMetrics.horizontalAdvance(accel);
    painter.setFont(font());
    painter.setPen(textColor);
    painter.drawText(x, baseline, after);
}

// The caption turned to read upwards: the text's width runs along the height.
void TQelCustomLabel::PaintVertical(QPainter& painter) {
    const QString caption = FShowAccelChar ? StripHotkeyText(text()) : text();
    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(caption);
    const int textHeight = metrics.height();
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());

    int left = 0;
    if (align & Qt::AlignRight)
        left = width() - textHeight;
    else if (align & Qt::AlignHCenter)
        left = width() / 2 - textHeight / 2;
    // The y where the text begins, which is its lower end. For a height of 100 and a text width of
    // 60 it is 60 at the top, 80 centred and 100 at the bottom.
    int start = textWidth;
    if (align & Qt::AlignVCenter)
        start = height() / 2 + textWidth / 2;
    else if (align & Qt::AlignBottom)
        start = height();

    // PaintOver uses the same painter afterwards and needs the unturned coordinates back.
    painter.save();
    painter.setPen(TextColor());
    // Once turned, the tops of the letters point left, so the baseline lies one ascent to the
    // right of the text's left edge.
    painter.translate(left + metrics.ascent(), start);
    painter.rotate(-90);
    painter.drawText(0, 0, caption);
    painter.restore();
}

TQelLabel::TQelLabel(QWidget* parent) : TQelCustomLabel(parent) {}

TQelCustomEdit* TQelLabel::FocusEdit() const { return FFocusEdit; }

void TQelLabel::SetFocusEdit(TQelCustomEdit* edit) {
    if (FFocusEdit == edit) return;
    // A destroyed edit has already cleared the QPointer, so only a living one is told. Null is
    // accepted and just ends the link.
    if (FFocusEdit) FFocusEdit->DetachLabel(*this);
    FFocusEdit = edit;
    if (FFocusEdit) FFocusEdit->AttachLabel(*this);
}

void TQelLabel::SetFrame(bool frame) {
    FFrame = frame;
    update();
}

void TQelLabel::SetFrameColor(TColor color) {
    FFrameColor = color;
    update();
}

void TQelLabel::PaintOver(QPainter& painter) {
    if (!FFrame) return;
    painter.setPen(ColorToQColor(FFrameColor));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so both are
    // reduced by 1 to keep it inside the label.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace sw
