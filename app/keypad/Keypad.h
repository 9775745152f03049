// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TKeypad, the on-screen keypad: seventeen picture keys on pnlKeys. It maps
// the keys' mouse events to the keypad's rules (KeypadRules.h) and pictures
// (KeypadPictures.h) and tells the window what to do through its signals:
// InputEdited with the input line's new text and caret, or Calculate.
//
// Events of a key, as the window system delivers them:
//   press          KPMouseDown: the pressed picture
//   release        KPClick when the press began on the key and it ends there
//                  (not for the second press of a double-click); KPMouseUp
//   second press   the key's double-click handler (KPClick again, KPDblClick,
//                  or none for the point key), then KPMouseDown
//   enter, leave   KPMouseEnter, KPMouseLeave; move: KPMouseMove
// Only the left button counts.

#include "app/keypad/KeypadPictures.h"
#include "app/keypad/KeypadRules.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <vector>

class QLineEdit;
class QMenu;

namespace sw {

class TQelImage;
class TQelPanelS;

class TKeypad : public QObject {
    Q_OBJECT

public:
    // Fills `keys` (pnlKeys) with the seventeen keys, and gives it and them
    // the empty context menu pumNothing. `input` is the input line, read when
    // a key is clicked and changed only by the window.
    TKeypad(TQelPanelS& keys, const QLineEdit& input, QObject* parent = nullptr);

    // Every key in its up picture, as a left-button release leaves it.
    void ResetKeypadImages();
    TQelImage* Key(const char* name) const;
    const TKeypadPictures& Pictures() const { return FPictures; }
    // What the point key types: "." or, with the Decimal Comma option, ",".
    // The point key's picture shows it.
    void SetDecimalPoint(const char* point);

    // The handlers the keys share.
    void KPClick(TQelImage* sender);
    void KPDblClick(TQelImage* sender);
    void KPMouseDown(TQelImage* sender, Qt::MouseButton button);
    void KPMouseUp(TQelImage* sender, Qt::MouseButton button);
    void KPMouseEnter(TQelImage* sender);
    void KPMouseLeave(TQelImage* sender);
    void KPMouseMove(TQelImage* sender, const QPoint& position);

signals:
    // The input line is to hold `text` with the caret at `caret` and nothing selected.
    void InputEdited(const QString& text, int caret);
    // The window is to calculate, then put the caret at the end of the input
    // with nothing selected.
    void Calculate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateKeys(TQelPanelS& keys);
    void ShowPicture(TQelImage* key, TKeyPicture picture);
    // Runs the rules for a click or a double-click's second press on `key`.
    void Press(TQelImage* key, TKeypadClick click);
    void ShowNoMenu(QWidget* control, const QPoint& position);
    const TKeypadKey& RowOf(const TQelImage* key) const;

    QMenu* pumNothing = nullptr;
    const QLineEdit& FInput;
    TKeypadPictures FPictures;
    std::vector<TQelImage*> FKeys;  // in the order of kKeypadKeys
    // The key whose press may still end in a click on release: a press that
    // began a double-click does not.
    TQelImage* FClicking = nullptr;
    const char* FPoint = ".";
};

}  // namespace sw
