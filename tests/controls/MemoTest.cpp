// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Edit.h"
#include "controls/Memo.h"
#include "controls/StoredProperty.h"

#include "ActiveWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QImage>
#include <QPalette>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace sw {
namespace {

// A history pane as the main window sets it up.
void ConfigureAsHistory(TQelMemo& memo) {
    memo.setReadOnly(true);
    // With line breaks not wanted, Enter is free to move the focus to the next control, as the
    // MemoWindow tests check.
    memo.SetWantReturns(false);
    // Without wrapping, a line wider than the pane is cut at its edge, which LineCut, the mark and
    // the tooltip depend on.
    memo.SetWordWrap(false);
    memo.SetScrollBars(TQelMemo::ssVertical);
}

TEST(Memo, LinesAreAddedOneAtATime) {
    TQelMemo memo;
    // An empty memo counts no lines, although the text document beneath it holds one empty block
    // even then.
    EXPECT_EQ(memo.LineCount(), 0);
    EXPECT_TRUE(memo.Lines().isEmpty());
    memo.AddLine("5");
    memo.AddLine("6609.344'm'");
    memo.AddLine("");
    memo.AddLine("7");
    EXPECT_EQ(memo.Lines(), (QStringList{"5", "6609.344'm'", "", "7"}));
    EXPECT_EQ(memo.LineCount(), 4);
    EXPECT_EQ(memo.Line(1), "6609.344'm'");
    EXPECT_EQ(memo.Line(4), "");
    EXPECT_EQ(memo.Line(-1), "");
    // Lines are joined by single breaks with none after the last, so positions can be worked out
    // from the text's length.
    EXPECT_EQ(memo.Text(), "5\n6609.344'm'\n\n7");
}

TEST(Memo, LinesCanBeSetAndReadByName) {
    TQelMemo memo;
    // setProperty returns true only for a declared property, so this also shows that "Lines" is
    // one. The lookup below finds it under "lines", ignoring case.
    EXPECT_TRUE(memo.setProperty("Lines", QStringList{"a", "b"}));
    EXPECT_EQ(memo.Text(), "a\nb");
    const auto lines = StoredProperty::Find(memo, "lines");
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(lines->Kind(), StoredKind::StringList);
    EXPECT_EQ(lines->Read().toStringList(), (QStringList{"a", "b"}));
}

TEST(Memo, SelectingTheLastLineByPositions) {
    TQelMemo memo;
    for (const char* line : {"1", "22", "333"}) memo.AddLine(line);
    // As the window selects its newest line: the text's length less the line's.
    const QString last = memo.Line(memo.LineCount() - 1);
    memo.SetSelStart(static_cast<int>(memo.Text().size() - last.size()));
    memo.SetSelLength(static_cast<int>(last.size()));
    EXPECT_EQ(memo.SelStart(), 5);
    EXPECT_EQ(memo.SelLength(), 3);
    EXPECT_EQ(memo.textCursor().selectedText(), "333");
}

TEST(Memo, SelectionPositionsTable) {
    TQelMemo memo;
    // Eight positions, with each line break counting as one: "cd" starts at 3 and "ef" at 6.
    memo.SetText("ab\ncd\nef");
    const struct {
        int start;
        int length;
        int selStart;
        int selLength;
        const char* selected;
    } cases[] = {
        {0, 2, 0, 2, "ab"}, {3, 2, 3, 2, "cd"}, {1, 4, 1, 4, "b\u2029cd"}, {6, 0, 6, 0, ""},
        {7, 10, 7, 1, "f"}, {100, 5, 8, 0, ""}, {-3, 1, 0, 1, "a"},        {2, -1, 2, 0, ""},
    };
    // Starts are brought into 0 to 8 and lengths cut at the end of the text: start 7 with length
    // 10 leaves one character, start 100 becomes 8 and start -3 becomes 0. A negative length
    // selects nothing. Qt gives a line break inside a selection as U+2029, hence that character in
    // the "b", "cd" row.
    for (const auto& row : cases) {
        memo.SetSelStart(row.start);
        memo.SetSelLength(row.length);
        EXPECT_EQ(memo.SelStart(), row.selStart) << row.start << "," << row.length;
        EXPECT_EQ(memo.SelLength(), row.selLength) << row.start << "," << row.length;
        EXPECT_EQ(memo.textCursor().selectedText(), QString::fromUtf8(row.selected)) << row.start << "," << row.length;
    }
}

TEST(Memo, SettingSelStartClearsTheSelection) {
    TQelMemo memo;
    memo.SetText("12345");
    memo.SetSelStart(1);
    memo.SetSelLength(3);
    // The selection runs from 1 to 4 here. A new start inside it must not keep or shorten the old
    // range but leave a bare caret at 2.
    memo.SetSelStart(2);
    EXPECT_EQ(memo.SelStart(), 2);
    EXPECT_EQ(memo.SelLength(), 0);
}

TEST(Memo, SelectingScrollsTheLinesIntoView) {
    QWidget window;
    TQelMemo memo(&window);
    ConfigureAsHistory(memo);
    memo.setGeometry(0, 0, 200, 80);
    ShowActive(window);
    for (int i = 0; i < 100; ++i) memo.AddLine(QString::number(i));
    const QString last = memo.Line(99);
    // Ten one-digit and ninety two-digit lines with 99 breaks make 10 + 180 + 99 = 289 characters,
    // so "99" starts at 287.
    const int lastStart = static_cast<int>(memo.Text().size() - last.size());
    // Measures with a cursor of its own, so that asking whether the line shows neither moves the
    // memo's caret nor scrolls the pane.
    const auto lastLineShows = [&] {
        QTextCursor cursor(memo.document());
        cursor.setPosition(lastStart);
        return memo.viewport()->rect().contains(memo.cursorRect(cursor));
    };
    memo.SetSelStart(0);
    EXPECT_EQ(memo.verticalScrollBar()->value(), 0);
    EXPECT_FALSE(lastLineShows());
    memo.SetSelStart(lastStart);
    memo.SetSelLength(static_cast<int>(last.size()));
    EXPECT_TRUE(lastLineShows());
    EXPECT_GT(memo.verticalScrollBar()->value(), 0);
    // The way back is checked too: selecting must scroll upwards as well as down.
    memo.SetSelStart(0);
    memo.SetSelLength(1);
    EXPECT_EQ(memo.verticalScrollBar()->value(), 0) << "and back to the first line";
}

TEST(Memo, RightAlignedLinesEndAtTheRightEdge) {
    QWidget window;
    TQelMemo left(&window);
    TQelMemo right(&window);
    // Both memos get the same size and lines, so alignment is the only difference and one viewport
    // width serves for both.
    for (TQelMemo* memo : {&left, &right}) {
        ConfigureAsHistory(*memo);
        memo->resize(240, 100);
        memo->AddLine("5");
        memo->AddLine("123");
    }
    right.SetAlignment(Qt::AlignRight);
    ShowActive(window);
    EXPECT_EQ(right.Alignment(), Qt::AlignRight);
    // The caret's x after the line's last character, in viewport coordinates, is where the drawn
    // text ends.
    const auto lineEnd = [](TQelMemo& memo, int line) {
        QTextCursor cursor(memo.document()->findBlockByNumber(line));
        cursor.movePosition(QTextCursor::EndOfBlock);
        return memo.cursorRect(cursor).x();
    };
    const int width = right.viewport()->width();
    for (int line = 0; line < 2; ++line) {
        // Up to 12 pixels are allowed between the text's end and the viewport's edge. The
        // left-aligned memo must end in its left half, which shows that the lines are short enough
        // for alignment to move them.
        EXPECT_GT(lineEnd(right, line), width - 12) << "line " << line;
        EXPECT_LT(lineEnd(left, line), width / 2) << "line " << line;
    }
}

// A right-aligned history pane 160 pixels wide with a short and a long line.
struct TCutPane {
    // Declared before the memo so that it is destroyed after it. The memo then leaves its parent
    // first; in the other order the window would try to delete a member as its child.
    QWidget window;
    TQelMemo memo{&window};
    const QString longLine = "45.9455668589129142'm^3/s^3'*1234567890123456789";
    TCutPane() {
        ConfigureAsHistory(memo);
        memo.SetAlignment(Qt::AlignRight);
        memo.setGeometry(0, 0, 160, 80);
        memo.AddLine("5");
        memo.AddLine(longLine);
        ShowActive(window);
    }
    // The viewport's picture of line `index`'s left end, where the cut shows.
    QImage LeftEnd(int index) {
        // Only the top and height of the caret's rectangle are used. Its x depends on the
        // alignment, while the picture has to begin at the viewport's left edge.
        const QRect line = memo.cursorRect(QTextCursor(memo.document()->findBlockByNumber(index)));
        return memo.viewport()->grab(QRect(0, line.top(), 12, line.height())).toImage();
    }
};

bool HasInk(const QImage& picture, const QColor& background) {
    // The comparison is exact, so one pixel of any other colour counts as ink and ends the search.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) != background) return true;
    return false;
}

TEST(Memo, LongLineIsMarkedWhereItIsCut) {
    TCutPane pane;
    const struct {
        int line;
        bool cut;
    } rows[] = {{0, false}, {1, true}};
    // Taken from the palette and not fixed, because the memo's base colour changes with the focus.
    const QColor background = pane.memo.viewport()->palette().color(QPalette::Base);
    // Each line is checked twice, in what LineCut reports and in what is painted, so that the two
    // cannot drift apart.
    for (const auto& row : rows) {
        EXPECT_EQ(pane.memo.LineCut(row.line), row.cut) << "line " << row.line;
        EXPECT_EQ(HasInk(pane.LeftEnd(row.line), background), row.cut)
            << "the mark at the left edge, line " << row.line;
    }
    pane.memo.SetWordWrap(true);
    EXPECT_FALSE(pane.memo.LineCut(1)) << "a wrapped line is not cut";
}

TEST(Memo, CutLineShowsItsWholeTextAsTooltipAndCopiesWhole) {
    TCutPane pane;
    const QRect line = pane.memo.cursorRect(QTextCursor(pane.memo.document()->findBlockByNumber(1)));
    const QPoint inside(pane.memo.viewport()->width() / 2, line.center().y());
    // Sending the event straight to the viewport asks for the tooltip without a real pointer or
    // the hover delay.
    QHelpEvent help(QEvent::ToolTip, inside, pane.memo.viewport()->mapToGlobal(inside));
    QApplication::sendEvent(pane.memo.viewport(), &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), pane.longLine);
    // The tooltip is shared by the whole application, so it is hidden before it can reach another
    // check.
    QToolTip::hideText();

    const int start = int(pane.memo.Text().size() - pane.longLine.size());
    pane.memo.SetSelStart(start);
    pane.memo.SetSelLength(int(pane.longLine.size()));
    // Copying must give the whole line, including the part that lies outside the pane.
    pane.memo.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), pane.longLine);
}

TEST(Memo, TooltipFollowsTheLineUnderThePointerAsLinesArrive) {
    // The pointer stays on the newest line; the line that arrives scrolls the
    // pane by a line and takes its place.
    const struct {
        const char* nextLine;  // the line that arrives
        bool tooltipStays;     // the line now under the pointer is cut
    } rows[] = {
        {"8.12345678901234567'm^3/s^3'*9876543210987654321", true},
        {"7", false},
    };
    for (const auto& row : rows) {
        TCutPane pane;
        // The added digit makes each line different, so the tooltip's text tells which line it
        // belongs to. The newest ends in "5".
        for (int i = 0; i < 6; ++i) pane.memo.AddLine(pane.longLine + QString::number(i));
        // Putting the caret at the end scrolls the newest line into view; its position is measured
        // only after pending events have run.
        pane.memo.SetSelStart(int(pane.memo.Text().size()));
        QApplication::processEvents();
        const int last = pane.memo.LineCount() - 1;
        const QRect line = pane.memo.cursorRect(QTextCursor(pane.memo.document()->findBlockByNumber(last)));
        // This point stays fixed in the viewport while the text scrolls beneath it, as a resting
        // pointer does.
        const QPoint inside(pane.memo.viewport()->width() / 2, line.center().y());
        QHelpEvent help(QEvent::ToolTip, inside, pane.memo.viewport()->mapToGlobal(inside));
        QApplication::sendEvent(pane.memo.viewport(), &help);
        ASSERT_EQ(QToolTip::text().toStdString(), (pane.longLine + "5").toStdString());

        pane.memo.AddLine(row.nextLine);
        pane.memo.SetSelStart(int(pane.memo.Text().size()));
        QApplication::processEvents();
        const QString under = pane.memo.cursorForPosition(inside).block().text();
        // Confirms the setting before the tooltip is judged: if the pane had not scrolled, an
        // unchanged tooltip would prove nothing. Converting to std::string makes a failure print
        // readable text.
        ASSERT_EQ(under.toStdString(), row.nextLine) << "the pane scrolled by a line";
        if (row.tooltipStays) {
            EXPECT_TRUE(QToolTip::isVisible());
            EXPECT_EQ(QToolTip::text().toStdString(), under.toStdString());
        } else {
            // A tooltip fades out within a moment.
            EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000)) << row.nextLine;
        }
        QToolTip::hideText();
    }
}

TEST(Memo, ResizingShowsTheNewestLinesWhenAsked) {
    const struct {
        bool follow;
        bool atEnd;
    } rows[] = {{true, true}, {false, false}};
    for (const auto& row : rows) {
        QWidget window;
        TQelMemo memo(&window);
        ConfigureAsHistory(memo);
        memo.SetShowLastLinesOnResize(row.follow);
        memo.setGeometry(0, 0, 200, 200);
        ShowActive(window);
        for (int i = 0; i < 40; ++i) memo.AddLine(QString::number(i));
        // Starts from the top, so that a pane at its end afterwards got there through the resize
        // and not through the lines added.
        memo.SetSelStart(0);
        ASSERT_EQ(memo.verticalScrollBar()->value(), 0);
        memo.resize(200, 90);
        QCoreApplication::processEvents();
        EXPECT_EQ(memo.verticalScrollBar()->value() == memo.verticalScrollBar()->maximum(), row.atEnd)
            << "follow " << row.follow;
        // With a range of 0 the value would equal the maximum without any scrolling, and the row
        // that follows would pass for nothing.
        EXPECT_GT(memo.verticalScrollBar()->maximum(), 0);
    }
}

TEST(Memo, ScrollBarsAndWordWrap) {
    TQelMemo memo;
    const struct {
        TQelMemo::TScrollStyle style;
        Qt::ScrollBarPolicy horizontal;
        Qt::ScrollBarPolicy vertical;
    } cases[] = {
        {TQelMemo::ssNone, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOff},
        {TQelMemo::ssHorizontal, Qt::ScrollBarAlwaysOn, Qt::ScrollBarAlwaysOff},
        {TQelMemo::ssVertical, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOn},
        {TQelMemo::ssBoth, Qt::ScrollBarAlwaysOn, Qt::ScrollBarAlwaysOn},
    };
    // One memo goes through all styles, so each call has to set both policies and not just the one
    // it turns on.
    for (const auto& row : cases) {
        memo.SetScrollBars(row.style);
        EXPECT_EQ(memo.horizontalScrollBarPolicy(), row.horizontal) << row.style;
        EXPECT_EQ(memo.verticalScrollBarPolicy(), row.vertical) << row.style;
        EXPECT_EQ(memo.ScrollBars(), row.style);
    }
    memo.SetWordWrap(false);
    EXPECT_EQ(memo.lineWrapMode(), QPlainTextEdit::NoWrap);
    memo.SetWordWrap(true);
    EXPECT_TRUE(memo.WordWrap());
}

// A memo between two fields, as the history pane sits above the input line.
class MemoWindow : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        // The widgets are parented in this order, which also makes it their tab order: before,
        // memo, after.
        for (QWidget* widget : std::initializer_list<QWidget*>{&before, &memo, &after}) {
            widget->setParent(&window);
            layout->addWidget(widget);
        }
        ConfigureAsHistory(memo);
        ShowActive(window);
        memo.setFocus();
        // A fatal failure in SetUp keeps the test body from running, so each test can count on the
        // memo having the focus.
        ASSERT_TRUE(memo.hasFocus());
    }

    // First among the members, so that the three widgets are destroyed before their parent.
    QWidget window;
    TQelEdit before;
    TQelMemo memo;
    TQelEdit after;
};

TEST_F(MemoWindow, EnterMovesTheFocusOnAndShiftEnterBack) {
    // Enter acts as Tab here because EnterAsTab is on by default and ConfigureAsHistory turns
    // WantReturns off.
    QTest::keyClick(&memo, Qt::Key_Return);
    EXPECT_TRUE(after.hasFocus());
    memo.setFocus();
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(before.hasFocus());
}

TEST_F(MemoWindow, CtrlEnterIsLeftToTheWindowsKeyDown) {
    std::vector<std::pair<int, ShiftState>> keys;
    memo.OnKeyDown().Add(nullptr, [&](int& key, ShiftState shift) {
        // The press of Control itself may arrive as a key too, so only Enter is recorded. The
        // focus ends on the field before the memo, where the handler put it, and not on the one
        // after it, where plain Enter leads.
        if (key == 13) {
            keys.emplace_back(key, shift);
            before.setFocus();
            key = 0;
        }
    });
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(keys, (std::vector<std::pair<int, ShiftState>>{{13, ssCtrl}}));
    EXPECT_TRUE(before.hasFocus());
}

TEST_F(MemoWindow, EnterWithLineBreaksWantedStartsANewLine) {
    // ConfigureAsHistory makes the memo read-only, which would keep Enter from changing the text.
    memo.setReadOnly(false);
    memo.SetWantReturns(true);
    memo.SetText("ab");
    memo.SetSelStart(2);
    QTest::keyClick(&memo, Qt::Key_Return);
    EXPECT_TRUE(memo.hasFocus());
    EXPECT_EQ(memo.Text(), "ab\n");
}

TEST_F(MemoWindow, EnterWithoutEnterAsTabStaysAndTypesNothing) {
    memo.setReadOnly(false);
    // WantReturns is still off from the setup, so with this off as well Enter has nothing left to
    // do.
    memo.SetEnterAsTab(false);
    memo.SetText("ab");
    QTest::keyClick(&memo, Qt::Key_Return);
    EXPECT_TRUE(memo.hasFocus());
    EXPECT_EQ(memo.Text(), "ab");
}

TEST_F(MemoWindow, FocusColoursFollowTheFocus) {
    const QColor aqua(0, 255, 255);
    // The tests ask for the Active group by name, so the answer does not depend on the window's
    // state.
    EXPECT_EQ(memo.palette().color(QPalette::Active, QPalette::Base), aqua);
    QTest::keyClick(&memo, Qt::Key_Tab);
    ASSERT_TRUE(after.hasFocus());
    EXPECT_EQ(memo.palette().color(QPalette::Active, QPalette::Base), ColorToQColor(clWindow));
    EXPECT_EQ(memo.palette().color(QPalette::Active, QPalette::Text), ColorToQColor(clWindowText));
    // Changing the unfocused font colour applies at once but must not reach the focused colours:
    // back in focus, the text has ColorFocused's own font colour and not red.
    memo.SetColorFont(clRed);
    EXPECT_EQ(memo.palette().color(QPalette::Active, QPalette::Text), QColor(255, 0, 0));
    memo.setFocus();
    memo.ColorFocused()->SetBackground(clLime);
    EXPECT_EQ(memo.palette().color(QPalette::Active, QPalette::Base), QColor(0, 255, 0));
    EXPECT_EQ(memo.palette().color(QPalette::Active, QPalette::Text), ColorToQColor(clWindowText));
}

TEST_F(MemoWindow, DoubleClickIsAnnounced) {
    std::vector<TQelMemo*> senders;
    QObject::connect(&memo, &TQelMemo::OnDblClick, [&](TQelMemo* sender) { senders.push_back(sender); });
    // Mouse events of a scrolling text widget go to its viewport. Comparing the whole vector shows
    // that the signal came once and named this memo.
    QTest::mouseDClick(memo.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(senders, std::vector<TQelMemo*>{&memo});
}

TEST(MemoProperties, DefaultsOfANewMemo) {
    TQelMemo memo;
    // Both Enter settings start on. As the MemoWindow test for wanted line breaks shows,
    // WantReturns then wins and Enter starts a new line.
    EXPECT_TRUE(memo.EnterAsTab());
    EXPECT_TRUE(memo.WantReturns());
    EXPECT_FALSE(memo.WantTabs());
    EXPECT_EQ(memo.ColorFocused()->Font(), clWindowText);
    EXPECT_EQ(memo.ColorFocused()->Background(), clAqua);
    EXPECT_EQ(memo.ColorFont(), clWindowText);
    EXPECT_EQ(memo.Color(), clWindow);
    EXPECT_EQ(memo.ScrollBars(), TQelMemo::ssNone);
}

}  // namespace
}  // namespace sw
