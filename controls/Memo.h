// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TQelMemo: the multi-line panes of the windows (the result and expression
// histories). A QPlainTextEdit with colours of its own while focused, Enter
// that moves the focus while the pane takes no line breaks, lines reached by
// index, a selection set by character positions, and key events as
// virtual-key codes for the window's handlers.
//
// Positions count characters of Text from 0, a line break being one
// character.

#include "controls/AppColors.h"
#include "controls/Defs.h"
#include "controls/KeyHandlers.h"
#include "controls/PublishedProperties.h"
#include "util/Keys.h"

#include <QPlainTextEdit>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTextBlock>

#include <memory>

namespace sw {

class FocusColors;

class TQelMemo : public QPlainTextEdit, public TPublishedProperties<TQelMemo> {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(QStringList Lines READ Lines WRITE SetLines)
    Q_PROPERTY(int SelStart READ SelStart WRITE SetSelStart)
    Q_PROPERTY(int SelLength READ SelLength WRITE SetSelLength)
    Q_PROPERTY(bool ReadOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(bool WantReturns READ WantReturns WRITE SetWantReturns)
    Q_PROPERTY(bool WantTabs READ WantTabs WRITE SetWantTabs)
    Q_PROPERTY(bool EnterAsTab READ EnterAsTab WRITE SetEnterAsTab)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(Qt::Alignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(TScrollStyle ScrollBars READ ScrollBars WRITE SetScrollBars)
    Q_PROPERTY(int ColorFont READ ColorFont WRITE SetColorFont)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    SW_PUBLISHED_PROPERTIES

public:
    enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
    Q_ENUM(TScrollStyle)

    explicit TQelMemo(QWidget* parent = nullptr);
    ~TQelMemo() override;

    QString Text() const { return toPlainText(); }
    void SetText(const QString& text) { setPlainText(text); }

    // The text's lines; an empty text has none.
    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    int LineCount() const;
    // Line `index` from 0; empty outside 0 .. LineCount() - 1.
    QString Line(int index) const;
    // Appends `line` as the last line.
    void AddLine(const QString& line);

    // Setting SelStart puts the caret there with nothing selected; setting
    // SelLength selects that many characters from SelStart. Positions are
    // clamped to the text, and the selection is scrolled into view.
    int SelStart() const;
    void SetSelStart(int start);
    int SelLength() const;
    void SetSelLength(int length);

    // Off: Enter does not start a new line (Ctrl+Enter still does).
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturns(bool want) { FWantReturns = want; }
    // Off: Tab moves the focus instead of typing a tab.
    bool WantTabs() const { return !tabChangesFocus(); }
    void SetWantTabs(bool want) { setTabChangesFocus(!want); }
    bool EnterAsTab() const { return FEnterAsTab; }
    void SetEnterAsTab(bool enterAsTab) { FEnterAsTab = enterAsTab; }
    bool WordWrap() const { return lineWrapMode() != NoWrap; }
    void SetWordWrap(bool wrap) { setLineWrapMode(wrap ? WidgetWidth : NoWrap); }
    // Without word wrap, a line wider than the pane is cut: an ellipsis marks
    // the cut edge and the line's tooltip holds its whole text.
    bool LineCut(int index) const;
    static QString CutMark() { return QStringLiteral("\u2026"); }
    // On: every change of the pane's size scrolls the newest lines into view.
    bool ShowLastLinesOnResize() const { return FShowLastLinesOnResize; }
    void SetShowLastLinesOnResize(bool show) { FShowLastLinesOnResize = show; }
    // On: a click (left without a drag, or right) selects the whole line
    // under the pointer.
    bool SelectLineOnClick() const { return FSelectLineOnClick; }
    void SetSelectLineOnClick(bool select) { FSelectLineOnClick = select; }
    Qt::Alignment Alignment() const;
    void SetAlignment(Qt::Alignment alignment);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle style);

    TQelColors* ColorFocused() const { return FColorFocused; }
    // The link to a stored colour scheme: when it names an application,
    // ColorFocused takes that scheme's "Focused" colours.
    TQelComponentColors* QelColors() const { return FQelColors; }
    TColor ColorFont() const;
    void SetColorFont(TColor color);
    TColor Color() const;
    void SetColor(TColor color);
    // The pane holds its window's focus (also while the window is inactive).
    bool Focused() const { return FEntered; }

    // The key-down handlers (OnKeyDown): each may consume a key by setting it to 0.
    TKeyHandlers& OnKeyDown() { return FOnKeyDown; }

signals:
    void OnDblClick(sw::TQelMemo* sender);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void Select(int start, int length);
    bool BlockCut(const QTextBlock& block) const;
    void PaintCutMarks();
    // Shows the whole text of the cut line at FToolTipAt; false when there is none.
    bool ShowLineToolTip();
    // Selects the line at `position` of the viewport, when there is one there.
    void SelectLineAt(QPoint position);
    void RefreshLineToolTip();
    int ClampedPosition(int position) const;

    bool FWantReturns = true;
    bool FEnterAsTab = true;
    bool FEntered = false;
    bool FShowLastLinesOnResize = false;
    TScrollStyle FScrollBars = ssNone;
    TQelColors* FColorFocused;
    std::unique_ptr<FocusColors> FColours;
    TQelComponentColors* FQelColors;
    TKeyHandlers FOnKeyDown;
    QPoint FToolTipAt;  // the pointer of the last tooltip, in the viewport
    bool FLineToolTipShown = false;
    bool FSelectLineOnClick = false;
    QPoint FPressedAt;  // where the left button went down, in the viewport
};

}  // namespace sw
