#pragma once
// TQelColors: the font and background pair the controls show while focused
// or selected. A change of either colour is announced, so a focused control
// can repaint itself at once.

#include "controls/Defs.h"

#include <QObject>

namespace sw {

class TQelColors : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Font READ Font WRITE SetFont)
    Q_PROPERTY(int Background READ Background WRITE SetBackground)

public:
    explicit TQelColors(QObject* parent = nullptr);
    TQelColors(TColor font, TColor background, QObject* parent = nullptr);

    TColor Font() const { return font_; }
    void SetFont(TColor font);
    TColor Background() const { return background_; }
    void SetBackground(TColor background);
    // Takes both colours of `source`; the receiver's own listeners hear of it
    // once. Listeners are not copied: they belong to the control that owns
    // this pair, not to the one the colours came from.
    void Assign(const TQelColors& source);

signals:
    void OnChange(sw::TQelColors* sender);

private:
    TColor font_ = clWindowText;
    TColor background_ = clWindow;
};

}  // namespace sw
