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
#include "util/Keys.h"

#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

#include <memory>

namespace sw {

class FocusColors;

class TQelMemo : public QPlainTextEdit {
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
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(int Bottom READ Bottom WRITE SetBottom)
    Q_PROPERTY(int Right READ Right WRITE SetRight)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(QString TagText READ TagText WRITE SetTagText)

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
    bool WantReturns() const { return wantReturns_; }
    void SetWantReturns(bool want) { wantReturns_ = want; }
    // Off: Tab moves the focus instead of typing a tab.
    bool WantTabs() const { return !tabChangesFocus(); }
    void SetWantTabs(bool want) { setTabChangesFocus(!want); }
    bool EnterAsTab() const { return enterAsTab_; }
    void SetEnterAsTab(bool enterAsTab) { enterAsTab_ = enterAsTab; }
    bool WordWrap() const { return lineWrapMode() != NoWrap; }
    void SetWordWrap(bool wrap) { setLineWrapMode(wrap ? WidgetWidth : NoWrap); }
    Qt::Alignment Alignment() const;
    void SetAlignment(Qt::Alignment alignment);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle style);

    TQelColors* ColorFocused() const { return colorFocused_; }
    // The link to a stored colour scheme: when it names an application,
    // ColorFocused takes that scheme's "Focused" colours.
    TQelComponentColors* QelColors() const { return qelColors_; }
    TColor ColorFont() const;
    void SetColorFont(TColor color);
    TColor Color() const;
    void SetColor(TColor color);
    // The pane holds its window's focus (also while the window is inactive).
    bool Focused() const { return entered_; }

    bool Visible() const { return VisibleFlag(*this); }
    int Left() const { return x(); }
    void SetLeft(int left) { SetWidgetLeft(*this, left); }
    int Top() const { return y(); }
    void SetTop(int top) { SetWidgetTop(*this, top); }
    int Width() const { return width(); }
    void SetWidth(int width) { SetWidgetWidth(*this, width); }
    int Height() const { return height(); }
    void SetHeight(int height) { SetWidgetHeight(*this, height); }
    int Bottom() const { return WidgetBottom(*this); }
    void SetBottom(int bottom) { SetWidgetBottom(*this, bottom); }
    int Right() const { return WidgetRight(*this); }
    void SetRight(int right) { SetWidgetRight(*this, right); }
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }
    QString TagText() const { return tagText_; }
    void SetTagText(const QString& text) { tagText_ = text; }

signals:
    // A handler sets the key to 0 to consume it.
    void KeyDown(int& key, sw::ShiftState shift);
    void OnDblClick(sw::TQelMemo* sender);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Select(int start, int length);
    int ClampedPosition(int position) const;

    bool wantReturns_ = true;
    bool enterAsTab_ = true;
    bool entered_ = false;
    TScrollStyle scrollBars_ = ssNone;
    TQelColors* colorFocused_;
    std::unique_ptr<FocusColors> colours_;
    TQelComponentColors* qelColors_;
    int tag_ = 0;
    QString tagText_;
};

}  // namespace sw
