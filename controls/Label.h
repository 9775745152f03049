// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TQelCustomLabel / TQelLabel: the text labels of the windows. With a
// horizontal caption and no accelerator colour they draw as the platform's
// label does ("&" marks the underlined accelerator); an accelerator colour or
// a vertical caption switches to the label's own drawing.

#include "controls/Defs.h"
#include "controls/PublishedProperties.h"

#include <QLabel>
#include <QPointer>
#include <QString>

namespace sw {

class TQelCustomEdit;

class TQelCustomLabel : public QLabel, public TPublishedProperties<TQelCustomLabel> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool ShowAccelChar READ ShowAccelChar WRITE SetShowAccelChar)
    Q_PROPERTY(int AccelColorChar READ AccelColorChar WRITE SetAccelColorChar)
    Q_PROPERTY(bool VerticalCaption READ VerticalCaption WRITE SetVerticalCaption)
    SW_PUBLISHED_PROPERTIES

public:
    explicit TQelCustomLabel(QWidget* parent = nullptr);

    // The caption as set; the drawn text is built from it.
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    // On by default: a single "&" marks the accelerator, "&&" draws one "&".
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool show);
    TColor AccelColorChar() const { return FAccelColorChar; }
    void SetAccelColorChar(TColor color);
    bool VerticalCaption() const { return FVerticalCaption; }
    void SetVerticalCaption(bool vertical);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Extra drawing after the text; the framed label draws its frame here.
    virtual void PaintOver(QPainter& painter);

private:
    void PaintPlatformMnemonic(QPainter& painter);
    void PaintColouredAccelerator(QPainter& painter);
    void PaintVertical(QPainter& painter);
    QColor TextColor() const;

    bool FShowAccelChar = true;
    TColor FAccelColorChar = clNone;
    bool FVerticalCaption = false;
};

// The label of the windows: adds the optional one-pixel frame.
class TQelLabel : public TQelCustomLabel {
    Q_OBJECT
    Q_PROPERTY(bool Frame READ Frame WRITE SetFrame)
    Q_PROPERTY(int FrameColor READ FrameColor WRITE SetFrameColor)

public:
    explicit TQelLabel(QWidget* parent = nullptr);

    bool Frame() const { return FFrame; }
    void SetFrame(bool frame);
    TColor FrameColor() const { return FFrameColor; }
    void SetFrameColor(TColor color);
    // The edit whose focus shows this label's accelerator in its own colour;
    // the link is dropped when the edit is destroyed.
    TQelCustomEdit* FocusEdit() const;
    void SetFocusEdit(TQelCustomEdit* edit);

protected:
    void PaintOver(QPainter& painter) override;

private:
    bool FFrame = false;
    TColor FFrameColor = clBlack;
    QPointer<TQelCustomEdit> FFocusEdit;
};

}  // namespace sw
