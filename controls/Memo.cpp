// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Memo.h"

#include "controls/EditKeys.h"
#include "controls/FocusColors.h"
#include "controls/FocusNavigation.h"
#include "controls/KeyDispatch.h"
#include "controls/WindowShortcuts.h"
#include "platform/VirtualKeys.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QToolTip>

#include <algorithm>

namespace sw {
namespace {

// Qt reports every caret move and selection of a pane, focused or not, and a
// screen reader reads each one: the hidden Entries pane's new last line would
// be heard as the answer, the Results pane's as a second reading of it. While
// code moves the caret of a pane without the focus, those two events of that
// pane are not passed on; the user's own moves in a focused pane are heard.
const QObject* gQuietPane = nullptr;
QAccessible::UpdateHandler gForwardUpdate = nullptr;

void PassQuietPaneUpdate(QAccessibleEvent* event) {
    const bool move =
        event->type() == QAccessible::TextCaretMoved || event->type() == QAccessible::TextSelectionChanged;
    if (move && event->object() == gQuietPane) return;
    if (gForwardUpdate) {
        gForwardUpdate(event);
        return;
    }
    // With no handler installed Qt gives the event to the platform's bridge.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&PassQuietPaneUpdate);
}

// For its lifetime the caret moves of `pane` go unannounced, unless it has the focus.
class TQuietCaret {
public:
    explicit TQuietCaret(const TQelMemo& pane) : FActive(!pane.hasFocus() && !gQuietPane) {
        if (!FActive) return;
        gQuietPane = &pane;
        gForwardUpdate = QAccessible::installUpdateHandler(&PassQuietPaneUpdate);
    }
    ~TQuietCaret() {
        if (!FActive) return;
        QAccessible::installUpdateHandler(gForwardUpdate);
        gQuietPane = nullptr;
        gForwardUpdate = nullptr;
    }
    TQuietCaret(const TQuietCaret&) = delete;
    TQuietCaret& operator=(const TQuietCaret&) = delete;

private:
    bool FActive;
};

}  // namespace

TQelMemo::TQelMemo(QWidget* parent)
    : QPlainTextEdit(parent),
      FColorFocused(new TQelColors(clWindowText, clAqua, this)),
      FColours(std::make_unique<FocusColors>(*this, *FColorFocused)),
      FQelColors(new TQelComponentColors(*this)) {
    setTabChangesFocus(true);
    SetScrollBars(ssNone);
    connect(FColorFocused, &TQelColors::OnChange, this, [this] { FColours->Apply(Focused()); });
    connect(FQelColors, &TQelComponentColors::OnChange, this,
            [this] { LoadSchemeColors(*FQelColors, *FColorFocused); });
    // Queued: the new lines are laid out by then.
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &TQelMemo::RefreshLineToolTip, Qt::QueuedConnection);
    connect(document(), &QTextDocument::contentsChanged, this, &TQelMemo::RefreshLineToolTip, Qt::QueuedConnection);
}

// Defined here because the header only forward-declares FocusColors, and the unique_ptr needs the
// full type to delete it.
TQelMemo::~TQelMemo() = default;

QStringList TQelMemo::Lines() const {
    // Splitting an empty string would give one empty line; this keeps Lines in step with
    // LineCount. The text "a\n" gives two lines in both.
    if (document()->isEmpty()) return {};
    return toPlainText().split(u'\n');
}

// A list holding one empty string makes an empty text, so Lines then returns no lines.
void TQelMemo::SetLines(const QStringList& lines) { setPlainText(lines.join(u'\n')); }

int TQelMemo::LineCount() const { return document()->isEmpty() ? 0 : document()->blockCount(); }

QString TQelMemo::Line(int index) const {
    if (index < 0 || index >= LineCount()) return {};
    return document()->findBlockByNumber(index).text();
}

void TQelMemo::AddLine(const QString& line) {
    // The pane's own selection moves with the text it covers.
    const TQuietCaret quiet(*this);
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (!document()->isEmpty()) cursor.insertBlock();
    cursor.insertText(line);
}

int TQelMemo::SelStart() const { return textCursor().selectionStart(); }

// Drops the selection, so set SelStart before SelLength when restoring both.
void TQelMemo::SetSelStart(int start) { Select(start, 0); }

int TQelMemo::SelLength() const {
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void TQelMemo::SetSelLength(int length) { Select(SelStart(), length); }

// For "abc" the document counts 4 characters, so positions run from 0 to 3, with 3 behind the last
// letter. An empty document counts 1, which leaves only position 0.
int TQelMemo::ClampedPosition(int position) const {
    // The document counts one character more than the text: its last block's end.
    return std::clamp(position, 0, document()->characterCount() - 1);
}

void TQelMemo::Select(int start, int length) {
    const int anchor = ClampedPosition(start);
    QTextCursor cursor(document());
    cursor.setPosition(anchor);
    cursor.setPosition(ClampedPosition(anchor + std::max(length, 0)), QTextCursor::KeepAnchor);
    const TQuietCaret quiet(*this);
    setTextCursor(cursor);
    ensureCursorVisible();
}

Qt::Alignment TQelMemo::Alignment() const { return document()->defaultTextOption().alignment(); }

void TQelMemo::SetAlignment(Qt::Alignment alignment) {
    // Changes a copy of the present option so that its other settings, such as tab stops, survive.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
}

// A hidden bar keeps its range and value, so the pane still scrolls; resizeEvent relies on this.
void TQelMemo::SetScrollBars(TScrollStyle style) {
    FScrollBars = style;
    const bool horizontal = style == ssHorizontal || style == ssBoth;
    const bool vertical = style == ssVertical || style == ssBoth;
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

TColor TQelMemo::ColorFont() const { return FColours->ColorFont(); }

void TQelMemo::SetColorFont(TColor color) { FColours->SetColorFont(color, Focused()); }

TColor TQelMemo::Color() const { return FColours->Color(); }

void TQelMemo::SetColor(TColor color) { FColours->SetColor(color, Focused()); }

bool TQelMemo::event(QEvent* event) {
    // Enter that moves the focus comes before the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const ShiftState shift = ShiftStateOf(key.modifiers());
        if (RouteMemoKey(VirtualKeyFromEvent(key), shift, FWantReturns, FEnterAsTab) != KeyRoute::Default) {
            event->accept();
            return true;
        }
        // The window's shortcuts come before the text control's own bindings.
        if (IsWindowShortcut(*this, key)) {
            // Returning here keeps the base class from accepting the override for its own editing
            // keys, which would stop the shortcut from firing.
            event->ignore();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void TQelMemo::keyPressEvent(QKeyEvent* event) {
    const int virtualKey = VirtualKeyFromEvent(*event);
    const ShiftState shift = ShiftStateOf(event->modifiers());
    const KeyRoute route = RouteMemoKey(virtualKey, shift, FWantReturns, FEnterAsTab);
    if (FocusMovedByKey(*this, route, true, *event)) return;
    if (KeyTakenBeforeControl(*this, FOnKeyDown, virtualKey, shift, *event)) return;
    // Without line breaks a plain or shifted Enter is left to the window.
    if (virtualKey == kVkReturn && !FWantReturns && !(shift & ssCtrl)) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TQelMemo::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    // The flag stays set while the window is merely inactive, so a return to the pane needs no new
    // colours.
    if (FEntered) return;
    FEntered = true;
    FColours->Apply(true);
}

void TQelMemo::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    if (!FEntered || KeepsWindowFocus(event->reason())) return;
    FEntered = false;
    FColours->Apply(false);
}

void TQelMemo::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) FColours->PaletteChanged(Focused());
    // Focus can move to another control of the window while that window is inactive, and no
    // focus-out event then reaches this pane. Once the window is active again, the window's own
    // focus widget tells whether the flag still holds.
    if (event->type() == QEvent::ActivationChange && FEntered && isActiveWindow() && window()->focusWidget() != this) {
        FEntered = false;
        FColours->Apply(false);
    }
}

void TQelMemo::mouseDoubleClickEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    emit OnDblClick(this);
}

void TQelMemo::mousePressEvent(QMouseEvent* event) {
    QPlainTextEdit::mousePressEvent(event);
    if (!FSelectLineOnClick) return;
    if (event->button() == Qt::LeftButton) FPressedAt = event->position().toPoint();
    // The context menu's Copy then copies the line it was opened on.
    if (event->button() == Qt::RightButton) SelectLineAt(event->position().toPoint());
}

void TQelMemo::mouseReleaseEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    if (!FSelectLineOnClick || event->button() != Qt::LeftButton) return;
    // A drag selects what it covers, as in any text.
    const QPoint position = event->position().toPoint();
    if ((position - FPressedAt).manhattanLength() < QApplication::startDragDistance()) SelectLineAt(position);
}

void TQelMemo::SelectLineAt(QPoint position) {
    const QTextBlock block = cursorForPosition(position).block();
    if (!block.isValid() || !blockBoundingGeometry(block).translated(contentOffset()).contains(position)) return;
    Select(block.position(), block.length() - 1);
}

bool TQelMemo::BlockCut(const QTextBlock& block) const {
    if (WordWrap() || !block.isValid() || !block.layout() || block.layout()->lineCount() == 0) return false;
    const qreal room = viewport()->width() - 2 * document()->documentMargin();
    return block.layout()->lineAt(0).naturalTextWidth() > room;
}

// An index outside the document finds an invalid block, for which BlockCut answers false.
bool TQelMemo::LineCut(int index) const { return BlockCut(document()->findBlockByNumber(index)); }

void TQelMemo::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    PaintCutMarks();
}

void TQelMemo::PaintCutMarks() {
    if (WordWrap()) return;
    QPainter painter(viewport());
    const QFontMetrics metrics(font());
    const int markWidth = metrics.horizontalAdvance(CutMark()) + 2;
    const bool rightAligned = Alignment().testFlag(Qt::AlignRight);
    const QPointF offset = contentOffset();
    // Starting at the first visible block and stopping below the viewport keeps the work to what
    // is on screen, however long the history.
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF place = blockBoundingGeometry(block).translated(offset);
        if (place.top() > viewport()->height()) break;
        if (!block.isVisible() || !BlockCut(block)) continue;
        // A right-aligned line loses its start, a left-aligned one its end.
        const int left = rightAligned ? 0 : viewport()->width() - markWidth;
        const QRect mark(left, int(place.top()), markWidth, int(place.height()));
        // The background is filled first so that the letters beneath do not show through the
        // ellipsis.
        painter.fillRect(mark, viewport()->palette().color(viewport()->backgroundRole()));
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(mark, Qt::AlignCenter, CutMark());
    }
}

void TQelMemo::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    // Must follow the base call, which updates the scroll range for the new size; before it,
    // maximum() would be the old one.
    if (FShowLastLinesOnResize) verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

bool TQelMemo::ShowLineToolTip() {
    const QTextBlock block = cursorForPosition(FToolTipAt).block();
    const QRectF place = blockBoundingGeometry(block).translated(contentOffset());
    if (!place.contains(FToolTipAt) || !BlockCut(block)) return false;
    QToolTip::showText(viewport()->mapToGlobal(FToolTipAt), block.text(), viewport());
    return true;
}

void TQelMemo::RefreshLineToolTip() {
    // Lines came, went or scrolled under a pointer that did not move: the
    // tooltip follows the line now under it, or goes.
    if (!FLineToolTipShown || !QToolTip::isVisible()) return;
    if (!ShowLineToolTip()) {
        QToolTip::hideText();
        FLineToolTipShown = false;
    }
}

bool TQelMemo::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        FToolTipAt = static_cast<QHelpEvent*>(event)->pos();
        FLineToolTipShown = ShowLineToolTip();
        if (FLineToolTipShown) return true;
        // The pane's own hint instead, never a line's old text.
        QToolTip::hideText();
    }
    return QPlainTextEdit::viewportEvent(event);
}

}  // namespace sw
