// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TMainLayout: the main window's layout controller. It places the panels
// for the window's client size (Layout.h holds the arithmetic), keeps the
// window's minimum size in step with the panels shown and the font, holds
// the width in Shrunk mode, and keeps the whole frame inside the work area
// of its screen. The window calls it on its resizes and shows; it knows no
// feature and tells the window when the status line got its new size.

#include "app/window/Layout.h"

#include <QObject>
#include <QSize>

class QAction;
class QFont;
class QWidget;

namespace sw {

class TQelEdit;
class TQelImage;
class TQelLabel;
class TQelListBox;
class TQelMemo;
class TQelPanelS;
class TSplitter;

class TMainLayout : public QObject {
    Q_OBJECT

public:
    // The window's controls that the layout places.
    struct TControls {
        QWidget* Window;
        TQelPanelS* pnlMain;
        TQelMemo* memRes;
        TQelMemo* memEnt;
        TQelEdit* edtInput;
        TQelPanelS* pnlInfo;
        TQelPanelS* pnlInfo2;
        TQelLabel* lblResult;
        TQelLabel* lblError;
        TQelImage* imgArrow;
        TSplitter* spl;
        TQelPanelS* pnlKeypad;
        TQelPanelS* pnlKeys;
        TQelListBox* lbxClipBrd;
        TQelPanelS* pnlCategories;
        QAction* pmoShrunk;
    };

    TMainLayout(const TControls& controls, QObject* parent);

    const TPanelMinimums& Minimums() const { return FMinimums; }
    // The panels' fixed minimums, and the categories panel's height for its rows.
    void SetMinimumSizes(int categoryCount, int categoriesPerPage);
    // The font of the input and status lines, which sets their heights.
    void ApplyFont(const QFont& font);
    // The window's minimum (in Shrunk mode fixed) size for the panels shown,
    // and the panels placed again.
    void UpdateConstraints();
    // The panels' places for the current client size.
    void LayoutPanels();
    // Moves the whole frame into the work area of its screen (the screen less
    // the panels), shrunk to it when larger, never below the minimum size.
    void KeepInWorkArea();
    // The right-hand panel's width when the splitter is dragged to `proposed`.
    int SplitterWidth(int proposed) const;
    // The window was resized from `oldSize` to `newSize`: only the width is
    // ever corrected, the height follows the panels.
    void WindowResized(const QSize& oldSize, const QSize& newSize);

signals:
    // The status line has its new size.
    void StatusLineLaidOut();

private:
    TPanelState PanelState() const;
    void LayoutMainPane();

    TControls c;
    TPanelMinimums FMinimums;
    TOwnResize FOwnResize;
};

}  // namespace sw
