// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: controls and menus under their names, the layout rules,
// and the window state kept in the settings file.
#include "app/window/MainWindow.h"
#include "controls/AppColors.h"
#include "controls/Edit.h"
#include "controls/ErrorReport.h"
#include "controls/IniFileStore.h"
#include "controls/Memo.h"
#include "controls/NoteBook.h"
#include "controls/OVCCompState.h"
#include "controls/Panels.h"
#include "platform/DesktopOpener.h"
#include "platform/FontDialog.h"
#include "platform/Splitter.h"
#include "platform/StayOnTop.h"
#include "util/StringUtils.h"
#include "util/Version.h"

#include "WindowTest.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace sw {
namespace {

// The window's title: the product and the version the build gives it.
QString Title() { return QStringLiteral("Sumwright ") + kProgramVersion; }

// The lines of one section of a settings file's text, in file order.
QStringList SectionLines(const QByteArray& text, const QString& section) {
    // Keys before the first header belong to no section and are skipped, as are blank lines. A
    // header must match as a whole line, so "Main" does not pick up "[MainFormControls]". The
    // order is kept because tests compare two saves line by line.
    QStringList lines;
    bool inside = false;
    for (const QString& line : QString::fromUtf8(text).split('\n')) {
        if (line.startsWith('['))
            inside = line == "[" + section + "]";
        else if (inside && !line.isEmpty())
            lines << line;
    }
    return lines;
}

// Most tests call Start, which creates and shows the window. A test that must look at it before
// the first show fills FWindow itself. After Stop the settings file holds the saved state, so a
// second Start in the same test reads back what the first window left.
class MainWindowTest : public test::TWindowTest {
protected:
    // The first save, whose font is the application's at the start size: its
    // family is the one the test program asks for, whatever fonts the machine has.
    QString FirstSaveFixture() const {
        // The fixture has placeholders for the two values that differ between machines and runs:
        // the directory and the font family. Everything else in it is compared literally, so a new
        // stored key or a changed default needs a change in first-run.ini too.
        return QString::fromUtf8(test::ReadDataFile("first-run.ini"))
            .replace("@PROGRAM_DIRECTORY@", FDir.Path())
            .replace("@FONT_FAMILY@", QApplication::font().family());
    }
};

// ---- Controls and menus ----

TEST_F(MainWindowTest, ControlsCarryTheirNames) {
    // These names are more than labels: the other tests find controls by them, and the settings
    // keys are built on them, as in pnlKeypad.Width. Renaming a control therefore loses its stored
    // value.
    Start();
    // The class name comes from the meta-object, which for a class without Q_OBJECT gives its
    // nearest base that has the macro. A control class that loses the macro would show up here
    // under its base's name.
    const struct {
        const char* name;
        const char* className;
    } rows[] = {
        {"pnlMain", "sw::TQelPanelS"},
        {"memRes", "sw::TQelMemo"},
        {"memEnt", "sw::TQelMemo"},
        {"edtInput", "sw::TQelEdit"},
        {"pnlInfo", "sw::TQelPanelS"},
        {"pnlInfo2", "sw::TQelPanelS"},
        {"lblResult", "sw::TQelLabel"},
        {"lblError", "sw::TQelLabel"},
        {"imgArrow", "sw::TQelImage"},
        {"spl", "sw::TSplitter"},
        {"pnlKeypad", "sw::TQelPanelS"},
        {"pnlKeys", "sw::TQelPanelS"},
        {"lbxClipBrd", "sw::TQelListBox"},
        {"pnlCategories", "sw::TQelPanelS"},
        {"nbk", "sw::TQelNoteBook"},
        {"Cat0", "QWidget"},
        {"dlgFont", "sw::TFontDialog"},
        {"tmrMinimize", "QTimer"},
        {"ifsMain", "sw::TQelIniFileStore"},
        {"compState", "sw::TQelOvcCompState"},
        {"pumMain", "QMenu"},
        {"pumTray", "QMenu"},
    };
    for (const auto& row : rows) {
        const QObject* child = Find(row.name);
        // An assertion rather than an expectation, because the next line dereferences the pointer.
        ASSERT_NE(child, nullptr) << row.name;
        EXPECT_STREQ(child->metaObject()->className(), row.className) << row.name;
    }
}

// One expected menu entry. An empty shortcut means that the item has none.
struct MenuRow {
    const char* name;
    const char* caption;  // "-" for a separator
    const char* shortcut;
};

// Compares a menu with its expected rows by position, so a moved item fails as surely as a missing
// one.
void ExpectMenu(const QMenu& menu, const std::vector<MenuRow>& rows) {
    const QList<QAction*> items = menu.actions();
    // The sizes must agree before the loop indexes items by row. A failed assertion leaves this
    // helper but not the calling test, so the menus after it are still compared.
    ASSERT_EQ(items.size(), qsizetype(rows.size())) << menu.objectName().toStdString();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QAction& item = *items[qsizetype(i)];
        EXPECT_EQ(item.objectName().toStdString(), rows[i].name) << i;
        // A separator is recognised by its flag and stands in the table as "-", whatever text the
        // action itself holds.
        EXPECT_EQ(item.isSeparator() ? std::string("-") : item.text().toStdString(), rows[i].caption) << rows[i].name;
        // Portable text gives "Ctrl+F" whatever the language or platform, and an empty string for
        // an item without a shortcut.
        EXPECT_EQ(item.shortcut().toString(QKeySequence::PortableText).toStdString(), rows[i].shortcut) << rows[i].name;
    }
}

TEST_F(MainWindowTest, ContextMenuItemsInOrder) {
    Start();
    ExpectMenu(*Find<QMenu>("pumMain"), {
                                            {"pmoFont", "&Font...", "Ctrl+F"},
                                            {"pmoEdtN1", "-", ""},
                                            {"pmoEdtUndo", "Undo", "Ctrl+Z"},
                                            {"pmoEdtN2", "-", ""},
                                            {"pmoEdtCut", "Cut", "Ctrl+X"},
                                            {"pmoEdtCopy", "Copy", "Ctrl+C"},
                                            {"pmoEdtPaste", "Paste", "Ctrl+V"},
                                            {"pmoEdtSelectAll", "Select All", "Ctrl+A"},
                                            {"pmoCBPaste", "Insert &Value", ""},
                                            {"pmoCBAdd", "&New Entry", ""},
                                            {"pmoCBDelete", "&Delete", ""},
                                            {"pmoCatPage", "Next &Page", "Ctrl+N"},
                                            {"pmoNewCat", "New &Category...", ""},
                                            {"pmoNewUnit", "New U&nit...", ""},
                                            {"N1", "-", ""},
                                            {"pmoShowItem", "&Show", ""},
                                            {"pmoResultItem", "&Result", ""},
                                            {"pmoPanelsItem", "Vie&w", ""},
                                            {"N2", "-", ""},
                                            {"pmoShortcut", "Hotke&y...", "F3"},
                                            {"pmoVars", "Variab&les...", "F2"},
                                            {"pmoHelp", "&Help...", "F1"},
                                            {"N4", "-", ""},
                                            {"pmoAbout", "&About...", ""},
                                        });
    // A submenu and the item that opens it are two objects with two names: the menu pmoShow hangs
    // on the item pmoShowItem. The same holds for pmoResult, pmoPanels and mniResult.
    ExpectMenu(*Find<QMenu>("pmoShow"), {{"pmoRes", "&Results", "Ctrl+["}, {"pmoEnt", "&Entries", "Ctrl+]"}});
    ExpectMenu(*Find<QMenu>("pmoResult"), {
                                              {"pmoDecimal", "&Decimal", "Ctrl+D"},
                                              {"pmoHex", "&Hexadecimal", "Ctrl+H"},
                                              {"pmoRoman", "&Roman", "Ctrl+R"},
                                              {"pmoSci", "&Scientific", "Ctrl+S"},
                                          });
    ExpectMenu(*Find<QMenu>("pmoPanels"), {
                                              {"pmoTop", "Stay on &Top", "Ctrl+T"},
                                              {"pmoKeypad", "&Keypad", "Ctrl+K"},
                                              {"pmoBank", "Clip&board", "Ctrl+B"},
                                              {"pmoCats", "Cate&gories", "Ctrl+G"},
                                              {"pmoShrunk", "Shr&unk", "Ctrl+U"},
                                              {"N5", "-", ""},
                                              {"pmoDecimalComma", "Decimal &Comma", ""},
                                              {"pmoKeepHistory", "Keep &History", ""},
                                              {"pmoClearHistory", "C&lear History", ""},
                                          });
    ExpectMenu(*Find<QMenu>("pumTray"), {
                                            {"mniEvalClip", "Evaluate Clipboard", ""},
                                            {"mniResultItem", "Result", ""},
                                            {"N3", "-", ""},
                                            {"mniClose", "Close", ""},
                                            {"mniRestore", "Restore", ""},
                                        });
    ExpectMenu(*Find<QMenu>("mniResult"), {
                                              {"mniDec", "&Decimal", ""},
                                              {"mniHex", "&Hexadecimal", ""},
                                              {"mniRom", "&Roman", ""},
                                              {"mniSci", "&Scientific", ""},
                                          });
    EXPECT_EQ(Find<QMenu>("pumTray")->defaultAction(), Item("mniRestore"));
}

// With no settings file the designed values show through. The result format has an item in both
// menus, so pmoDecimal and mniDec must both start checked.
TEST_F(MainWindowTest, MenuChecksAtFirstStart) {
    Start();
    const struct {
        const char* name;
        bool checked;
    } rows[] = {{"pmoTop", true},  {"pmoKeypad", true}, {"pmoBank", false},   {"pmoCats", true}, {"pmoShrunk", false},
                {"pmoRes", true},  {"pmoEnt", false},   {"pmoDecimal", true}, {"pmoHex", false}, {"pmoRoman", false},
                {"pmoSci", false}, {"mniDec", true},    {"mniHex", false},    {"mniRom", false}, {"mniSci", false}};
    for (const auto& row : rows) {
        EXPECT_TRUE(Item(row.name)->isCheckable()) << row.name;
        EXPECT_EQ(Item(row.name)->isChecked(), row.checked) << row.name;
    }
    // Zero stands for no hotkey, which is also why MainCaption(0) gives the bare title.
    EXPECT_EQ(Item("pmoShortcut")->property("Tag").toInt(), 0);
}

// Triggers the items of a group in turn and checks the whole group after each one. The first round
// triggers pmoRes, which is checked already, so it also shows that choosing the current item again
// does not clear it.
TEST_F(MainWindowTest, RadioItemsAreExclusive) {
    Start();
    const std::vector<std::vector<const char*>> groups = {
        {"pmoRes", "pmoEnt"}, {"pmoDecimal", "pmoHex", "pmoRoman", "pmoSci"}, {"mniDec", "mniHex", "mniRom", "mniSci"}};
    for (const auto& group : groups) {
        for (const char* chosen : group) {
            Item(chosen)->trigger();
            for (const char* other : group)
                EXPECT_EQ(Item(other)->isChecked(), std::string(other) == chosen) << chosen << " / " << other;
            // The group is dereferenced on the next line, so its absence must end the test here.
            ASSERT_NE(Item(chosen)->actionGroup(), nullptr);
            EXPECT_TRUE(Item(chosen)->actionGroup()->isExclusive());
        }
    }
}

TEST_F(MainWindowTest, FirstStartPlaceSizeCaptionAndStayOnTop) {
    // Built without Start so that the position can be read before the first show, which may move
    // the window to fit the screen.
    FWindow = std::make_unique<TfrmMain>(FDir.Place());
    TfrmMain& window = *FWindow;
    EXPECT_EQ(window.pos(), QPoint(854, 553));
    EXPECT_EQ(window.size(), QSize(406, 389));
    window.show();
    // geometry() leaves out the frame, so 406 by 389 is the client area both before and after the
    // show.
    EXPECT_EQ(window.geometry().size(), QSize(406, 389)) << "the inner size, frame left out";
    EXPECT_EQ(window.windowTitle(), Title());
    EXPECT_TRUE(IsStayOnTop(window));
    EXPECT_EQ(Control("pnlKeypad")->width(), 102);
    // The window's own focus, whether or not the window is active.
    EXPECT_EQ(window.focusWidget(), Control("edtInput"));
    EXPECT_EQ(Find<TQelNoteBook>("nbk")->ActivePage(), "Cat0");
}

TEST_F(MainWindowTest, CaptionNamesTheHotkey) {
    // The stored number is a key code with modifier bits added: 49221 is 0xC045, where 0xC000
    // gives Ctrl+Alt and 0x45 is the letter E. In the same way 0x2074 below is 0x2000 for Shift
    // plus 0x74 for F5.
    FDir.WriteSettings("[MainFormControls]\npmoShortcut.Tag=49221\n");
    EXPECT_EQ(Start().windowTitle(), Title() + "  (Ctrl+Alt+E)");
    EXPECT_EQ(TfrmMain::MainCaption(0), Title());
    EXPECT_EQ(TfrmMain::MainCaption(0x2074), Title() + "  (Shift+F5)");
}

// ---- Layout ----

TEST_F(MainWindowTest, PanelsTileTheClientArea) {
    // At the first size of 406 by 389 the categories take the bottom 101 pixels over the full
    // width. Above them, from the right, come the keypad panel with 102, the splitter with 2 and
    // the main pane with the remaining 302, each 288 high.
    TfrmMain& window = Start();
    const int width = window.width();
    const QRect main = Control("pnlMain")->geometry();
    const QRect splitter = Control("spl")->geometry();
    const QRect keypad = Control("pnlKeypad")->geometry();
    const QRect categories = Control("pnlCategories")->geometry();
    EXPECT_EQ(categories.height(), 5 * 20 + 1) << "five categories, five to a page";
    EXPECT_EQ(categories, QRect(0, window.height() - categories.height(), width, categories.height()));
    EXPECT_EQ(keypad, QRect(width - 102, 0, 102, categories.top()));
    EXPECT_EQ(splitter, QRect(width - 104, 0, 2, categories.top()));
    EXPECT_EQ(main, QRect(0, 0, width - 104, categories.top()));
    // The minimum width of 304 is the sum of the main pane's least 200, the splitter's 2 and the
    // panel's 102. The minimum height is 127 for the panes plus 101 for the categories, so 228.
    EXPECT_EQ(window.minimumSize(), QSize(304, 127 + categories.height()));
}

TEST_F(MainWindowTest, MainPaneStacksHistoryInputAndStatusLine) {
    Start();
    QWidget* main = Control("pnlMain");
    QWidget* input = Control("edtInput");
    QWidget* status = Control("pnlInfo");
    EXPECT_EQ(status->height(), input->height() - 2);
    // QRect::bottom() is the last row inside the rectangle, so one is added to get the edge where
    // the next control begins.
    EXPECT_EQ(status->geometry().bottom() + 1, main->height());
    EXPECT_EQ(input->geometry().bottom() + 1, status->y());
    // The two history panes share one rectangle, since the Show menu displays one of them at a
    // time.
    EXPECT_EQ(Control("memRes")->geometry(), QRect(0, 0, main->width(), input->y()));
    EXPECT_EQ(Control("memEnt")->geometry(), QRect(0, 0, main->width(), input->y()));
    // The history counts for nothing in the minimum: the pane may shrink until just the input and
    // the status line are left. The extra parentheses keep the macro from splitting its arguments
    // at the comma inside the braces.
    EXPECT_EQ(FWindow->PanelMinimums().Main, (TSize{200, input->height() + status->height()}));
}

TEST_F(MainWindowTest, HidingKeypadAndClipboardHidesTheRightPanel) {
    TfrmMain& window = Start();
    const int categoriesHeight = Control("pnlCategories")->height();
    // The clipboard list is off at first start, so the keypad is all that the right panel shows.
    // Hiding it must take the panel and its splitter along.
    Item("pmoKeypad")->trigger();
    EXPECT_FALSE(Item("pmoKeypad")->isChecked());
    EXPECT_TRUE(Control("pnlKeys")->isHidden());
    EXPECT_TRUE(Control("pnlKeypad")->isHidden());
    EXPECT_TRUE(Control("spl")->isHidden());
    // Without the right panel its 127 no longer sets the minimum height; the main pane's own
    // minimum does. The minimum width falls from 304 to 230, which is more than the main pane's
    // 200.
    EXPECT_EQ(window.minimumSize(), QSize(230, FWindow->PanelMinimums().Main.Height + categoriesHeight));
    EXPECT_EQ(Control("pnlMain")->width(), window.width());

    // Either of the two parts is enough to bring the panel back. The list alone restores the same
    // minimum of 304 by 127 that applies with the keypad.
    Item("pmoBank")->trigger();
    EXPECT_FALSE(Control("lbxClipBrd")->isHidden());
    EXPECT_FALSE(Control("pnlKeypad")->isHidden());
    EXPECT_FALSE(Control("spl")->isHidden());
    EXPECT_EQ(window.minimumSize(), QSize(304, 127 + categoriesHeight));
    EXPECT_EQ(Control("spl")->x() + 2, Control("pnlKeypad")->x());
}

TEST_F(MainWindowTest, HidingCategoriesGivesTheirHeightToThePanes) {
    TfrmMain& window = Start();
    // The categories are shown at first start, so one trigger hides them. The minimum height then
    // loses exactly their share, going from 228 to 127.
    Item("pmoCats")->trigger();
    EXPECT_TRUE(Control("pnlCategories")->isHidden());
    EXPECT_EQ(window.minimumSize(), QSize(304, 127));
    EXPECT_EQ(Control("pnlMain")->height(), window.height());
    EXPECT_EQ(Control("pnlKeypad")->height(), window.height());
}

// While Shrunk is checked the window's size equals its minimum, and it must follow when that
// minimum changes. Unchecking it makes free resizing possible again.
TEST_F(MainWindowTest, ShrunkKeepsTheWindowAtItsMinimum) {
    TfrmMain& window = Start();
    Item("pmoShrunk")->trigger();
    const QSize minimum = window.minimumSize();
    EXPECT_EQ(window.size(), minimum);
    window.resize(800, 600);
    EXPECT_EQ(window.size(), minimum) << "dragging the border does nothing";
    // Hiding the keypad also removes the right panel, so the minimum gets narrower and the window
    // must shrink with it without a resize from outside.
    Item("pmoKeypad")->trigger();
    EXPECT_EQ(window.size(), window.minimumSize()) << "toggling a panel resizes to the new minimum";
    EXPECT_LT(window.width(), minimum.width());
    Item("pmoShrunk")->trigger();
    window.resize(800, 600);
    EXPECT_EQ(window.size(), QSize(800, 600));
}

TEST_F(MainWindowTest, ShrunkOffGivesBackTheSizeBeforeAndShrunkOffersNoMaximise) {
    TfrmMain& window = Start();
    // A size unlike the first one of 406 by 389, so that the check at the end can tell the
    // remembered size from the designed one.
    window.resize(460, 430);
    QApplication::processEvents();
    ASSERT_EQ(window.size(), QSize(460, 430));
    // Without CustomizeWindowHint Qt picks the usual title bar buttons itself, maximise among
    // them. The hint therefore counts as offered when it is set or when nothing is customised.
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint) ||
                !window.windowFlags().testFlag(Qt::CustomizeWindowHint))
        << "a normal window offers maximise";
    Item("pmoShrunk")->trigger();
    EXPECT_LT(window.width(), 460);
    const Qt::WindowFlags shrunk = window.windowFlags();
    EXPECT_TRUE(shrunk.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(shrunk.testFlag(Qt::WindowMaximizeButtonHint)) << "nothing to maximise";
    // Once CustomizeWindowHint is set, Qt offers just the buttons that are named, so the ones to
    // keep must be listed. Stay on top is among them because pmoTop is checked at first start.
    for (Qt::WindowType kept : {Qt::WindowMinimizeButtonHint, Qt::WindowCloseButtonHint, Qt::WindowTitleHint,
                                Qt::WindowSystemMenuHint, Qt::WindowStaysOnTopHint})
        EXPECT_TRUE(shrunk.testFlag(kept)) << kept;
    // QWidget::setWindowFlags hides a window, so a change of flags must not leave it that way.
    EXPECT_TRUE(window.isVisible()) << "the flags changed without hiding the window";
    // This changes the minimum size while Shrunk is on. The remembered 460 by 430 must not be
    // replaced by it.
    Item("pmoKeypad")->trigger();
    Item("pmoShrunk")->trigger();
    EXPECT_EQ(window.size(), QSize(460, 430)) << "the size before Shrunk, whatever changed meanwhile";
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::CustomizeWindowHint)) << "the usual buttons again";
}

// The size from before Shrunk does not survive a restart. The new window has nothing to go back to
// but the designed size, and it must not stay at the minimum.
TEST_F(MainWindowTest, ShrunkOffAfterARestartGivesTheFirstSize) {
    Start();
    Item("pmoShrunk")->trigger();
    Stop();
    TfrmMain& again = Start();
    ASSERT_TRUE(Item("pmoShrunk")->isChecked());
    // The flags must follow the stored check mark as well, not just a click on the item.
    EXPECT_FALSE(again.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    Item("pmoShrunk")->trigger();
    EXPECT_EQ(again.size(), QSize(TfrmMain::kInitialWidth, TfrmMain::kInitialHeight));
}

// The keypad and the clipboard list share the right panel, and at the minimum size there is least
// room for both. The keypad keeps its full minimum height and the list has to make do with what is
// left below it.
TEST_F(MainWindowTest, ShrunkWithTheClipboardKeepsTheWholeKeypad) {
    Start();
    Item("pmoBank")->trigger();
    Item("pmoShrunk")->trigger();
    QApplication::processEvents();
    QWidget* keys = Control("pnlKeys");
    QWidget* list = Control("lbxClipBrd");
    EXPECT_EQ(keys->height(), keys->minimumHeight()) << "the keypad is not squeezed";
    EXPECT_GE(list->y(), keys->y() + keys->height()) << "the list lies under the keypad";
    // The list may end exactly at the panel's inner edge; the one is added because bottom() names
    // the last row inside.
    EXPECT_LE(list->y() + list->height(), Control("pnlKeypad")->contentsRect().bottom() + 1);
    // The Calculate key, at the keypad's bottom right, lies inside the panel.
    QWidget* calculate = Control("kpE");
    // The key's own position is relative to its parent, so it is mapped to the panel before the
    // two rectangles are compared.
    const QRect place(calculate->mapTo(Control("pnlKeypad"), QPoint(0, 0)), calculate->size());
    EXPECT_TRUE(Control("pnlKeypad")->rect().contains(place));
}

// A layout change can alter the pane's height and so its scroll range, which would leave the view
// in the middle of the history. After each change the pane must be back at its end.
TEST_F(MainWindowTest, ResultsPaneShowsTheNewestLinesAfterEveryLayoutChange) {
    Start();
    auto* pane = Find<QPlainTextEdit>("memRes");
    // Pending events run first, because the layout and the scroll range may settle after the
    // trigger has returned.
    const auto showsTheEnd = [pane] {
        QApplication::processEvents();
        return pane->verticalScrollBar()->value() == pane->verticalScrollBar()->maximum();
    };
    for (int i = 0; i < 60; ++i) pane->appendPlainText(QString::number(i));
    // The categories and the keypad are each switched off and on again, so hiding and showing are
    // both covered. Shrunk comes last, as it leaves the window at its minimum.
    for (const char* item : {"pmoCats", "pmoCats", "pmoKeypad", "pmoKeypad", "pmoShrunk"}) {
        // Scrolling to the top makes sure that the trigger has to move the view.
        pane->verticalScrollBar()->setValue(0);
        // With nothing to scroll, value and maximum are both 0 and the check below would pass
        // without proving anything. Sixty lines have to be more than the pane can show.
        ASSERT_GT(pane->verticalScrollBar()->maximum(), 0);
        Item(item)->trigger();
        EXPECT_TRUE(showsTheEnd()) << "after " << item;
    }
}

// Emits the splitter's signal directly, so the rule for the width is tested apart from the mouse
// handling. SplitterFollowsTheMouse covers the other half.
TEST_F(MainWindowTest, SplitterDragFollowsSplCanResize) {
    TfrmMain& window = Start();
    auto* splitter = Find<TSplitter>("spl");
    // A proposal below 108 ends at the least width of 102, so 107 snaps down while 108 is taken as
    // it is. At the upper end the main pane keeps its 200: in a window 406 wide a proposal of 1000
    // becomes 406 - 200 - 2 = 204.
    const struct {
        int proposed;
        int width;
    } rows[] = {{150, 150}, {107, 102}, {108, 108}, {40, 102}, {1000, window.width() - 200 - 2}};
    for (const auto& row : rows) {
        emit splitter->Dragged(row.proposed);
        EXPECT_EQ(Control("pnlKeypad")->width(), row.width) << row.proposed;
        EXPECT_EQ(splitter->x(), window.width() - row.width - 2) << row.proposed;
        // The window's minimum grows with the panel, to 352 for a width of 150, so that narrowing
        // the window cannot push the main pane below 200.
        EXPECT_EQ(window.minimumWidth(), 200 + row.width + 2) << row.proposed;
    }
}

TEST_F(MainWindowTest, SplitterFollowsTheMouse) {
    TfrmMain& window = Start();
    auto* splitter = Find<TSplitter>("spl");
    // The press is at x = 1 and the move goes to x = -49, 50 pixels to the left. The panel lies
    // right of the splitter and so grows from 102 to 152.
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(1, 10));
    // Built by hand so that the event carries the held left button. For a move the button itself
    // is NoButton and the pressed ones are passed separately.
    QMouseEvent move(QEvent::MouseMove, QPointF(-49, 10), splitter->mapToGlobal(QPointF(-49, 10)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(splitter, &move);
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(-49, 10));
    EXPECT_EQ(Control("pnlKeypad")->width(), 152);
    // The panel must grow to the left, with its right edge staying at the window's border.
    EXPECT_EQ(Control("pnlKeypad")->geometry().right() + 1, window.width());
}

TEST_F(MainWindowTest, LargerFontMakesInputAndStatusTallerAndTheMinimumHigher) {
    TfrmMain& window = Start();
    const int inputBefore = Control("edtInput")->height();
    const int historyBefore = Control("memRes")->height();
    const int minimumBefore = window.minimumHeight();
    QFont large("DejaVu Sans", 60);
    // Setting the dialog's font is not enough; ApplyFont carries it to the controls and works the
    // layout out again.
    Find<TFontDialog>("dlgFont")->SetFont(large);
    window.ApplyFont();
    const int input = Control("edtInput")->height();
    EXPECT_GT(input, inputBefore);
    EXPECT_EQ(Control("pnlInfo")->height(), input - 2);
    EXPECT_LT(Control("memRes")->height(), historyBefore);
    EXPECT_EQ(Find<QLineEdit>("edtInput")->font().pointSize(), 60);
    EXPECT_EQ(Find<QWidget>("lblResult")->font().pointSize(), 60);
    // The status line shows results in green and errors in red, and a new font must leave both
    // colours alone.
    EXPECT_EQ(Find<QWidget>("lblResult")->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_EQ(Find<QWidget>("lblError")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(Control("imgArrow")->width(), 58);
    EXPECT_GT(window.minimumHeight(), minimumBefore);
    // At 60 points the input and the status line need more than the right panel's 127, so they set
    // the minimum height: the input, the status line at two pixels less, and the categories.
    EXPECT_EQ(window.minimumHeight(), input + input - 2 + Control("pnlCategories")->height());
}

TEST_F(MainWindowTest, FontDialogAnswerIsApplied) {
    Start();
    // The chooser stands in for the real font dialog, which would block the test. It returns a
    // font for an accepted choice and an empty optional for a cancelled one.
    Find<TFontDialog>("dlgFont")->SetChooser(
        [](const QFont&, QWidget*) { return std::optional<QFont>(QFont("DejaVu Serif", 14)); });
    Item("pmoFont")->trigger();
    EXPECT_EQ(Find<QLineEdit>("edtInput")->font().family(), "DejaVu Serif");
    Find<TFontDialog>("dlgFont")->SetChooser([](const QFont&, QWidget*) { return std::optional<QFont>(); });
    Item("pmoFont")->trigger();
    EXPECT_EQ(Find<QLineEdit>("edtInput")->font().family(), "DejaVu Serif") << "cancel keeps the font";
}

TEST_F(MainWindowTest, StayOnTopFollowsItsCheckMark) {
    TfrmMain& window = Start();
    // The item is checked at first start, so the first trigger turns stay on top off and the
    // second turns it on again.
    Item("pmoTop")->trigger();
    EXPECT_FALSE(IsStayOnTop(window));
    EXPECT_TRUE(window.isVisible());
    Item("pmoTop")->trigger();
    EXPECT_TRUE(IsStayOnTop(window));
}

// Changing this flag through QWidget::setWindowFlags would hide the window and make a new show
// necessary. The test proves that this does not happen by watching the native window and a side
// effect of the show handler.
TEST_F(MainWindowTest, StayOnTopDoesNotShowTheWindowAgain) {
    TfrmMain& window = Start();
    Item("pmoBank")->trigger();
    auto* list = Find<QListWidget>("lbxClipBrd");
    list->addItems({"001 5", "002 7"});
    // The second entry is chosen because the show handler would select the first. If the selection
    // stays here, the handler has not run.
    list->setCurrentRow(1);
    QWindow* native = window.windowHandle();
    // The expected states start with false, since the window is on top when the loop begins.
    for (const bool on : {false, true}) {
        Item("pmoTop")->trigger();
        ASSERT_EQ(IsStayOnTop(window), on);
        EXPECT_EQ(window.windowHandle(), native) << "the same native window";
        EXPECT_TRUE(window.windowHandle()->isVisible());
        EXPECT_FALSE(list->item(0)->isSelected()) << "the show handler selects the first entry; it did not run";
        EXPECT_TRUE(list->item(1)->isSelected());
    }
}

// Just one pane is visible at a time, and the Show menu decides which.
TEST_F(MainWindowTest, ShowMenuSwitchesThePanes) {
    Start();
    Item("pmoEnt")->trigger();
    EXPECT_TRUE(Control("memRes")->isHidden());
    EXPECT_FALSE(Control("memEnt")->isHidden());
    Item("pmoRes")->trigger();
    EXPECT_FALSE(Control("memRes")->isHidden());
    EXPECT_TRUE(Control("memEnt")->isHidden());
}

// ---- Context menu ----

TEST_F(MainWindowTest, PopupShowsTheItemsOfTheControl) {
    // Calls the popup handler with each control in turn and reads the visibility it leaves,
    // without opening the menu. The rows run in one window with no close in between, so the
    // handler has to show items again as well as hide them.
    TfrmMain& window = Start();
    const std::vector<const char*> editItems = {"pmoFont",   "pmoEdtN1",   "pmoEdtUndo",  "pmoEdtN2",
                                                "pmoEdtCut", "pmoEdtCopy", "pmoEdtPaste", "pmoEdtSelectAll"};
    const std::vector<const char*> clipboardItems = {"pmoCBPaste", "pmoCBAdd", "pmoCBDelete"};
    // The panes offer Copy alone, for the line a click selected.
    const struct {
        const char* control;
        bool edit, copy, clipboard, catPage;
    } rows[] = {
        {"edtInput", true, true, false, false},
        {"pnlInfo2", true, true, false, false},
        {"lblResult", true, true, false, false},
        {"memRes", false, true, false, false},
        {"memEnt", false, true, false, false},
        {"lbxClipBrd", false, false, true, false},
        {"nbk", false, false, false, true},
        {"Cat0", false, false, false, true},
        {"pnlCategories", false, false, false, false},
    };
    for (const auto& row : rows) {
        window.pumMainPopup(Control(row.control));
        // Copy has a column of its own, because the two history panes offer it without the other
        // editing items.
        for (const char* item : editItems)
            EXPECT_EQ(Item(item)->isVisible(), std::string(item) == "pmoEdtCopy" ? row.copy : row.edit)
                << row.control << ": " << item;
        for (const char* item : clipboardItems)
            EXPECT_EQ(Item(item)->isVisible(), row.clipboard) << row.control << ": " << item;
        EXPECT_EQ(Item("pmoCatPage")->isVisible(), row.catPage) << row.control;
        // The item shows on the notebook and its page, but the five categories fit on one page, so
        // there is no next page to go to.
        EXPECT_FALSE(Item("pmoCatPage")->isEnabled()) << "one page only";
        EXPECT_FALSE(Item("pmoNewCat")->isVisible());
        EXPECT_FALSE(Item("pmoNewUnit")->isVisible());
        for (const char* item : {"pmoShortcut", "pmoVars", "pmoHelp", "pmoAbout", "N1", "N2", "N4"})
            EXPECT_TRUE(Item(item)->isVisible()) << row.control << ": " << item;
    }
}

TEST_F(MainWindowTest, ClickedPaneLineIsSelectedAndCopied) {
    TfrmMain& window = Start();
    for (const char* expression : {"2+3", "7*6", "1/4"}) Evaluate(expression);
    auto* results = Find<TQelMemo>("memRes");
    // cursorRect works in viewport coordinates, and the clicks go to the viewport too. The height
    // of the point chooses the line; its x is simply the middle of the pane.
    const auto lineCentre = [results](int index) {
        const QRect caret = results->cursorRect(QTextCursor(results->document()->findBlockByNumber(index)));
        return QPoint(results->viewport()->width() / 2, caret.center().y());
    };
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, lineCentre(1));
    EXPECT_EQ(results->textCursor().selectedText(), "42");
    EXPECT_TRUE(results->hasFocus());
    // The key press depends on the click having given the pane both the focus and the selection.
    QTest::keyClick(results, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "42");

    // A right-click takes the line it is on; the menu's Copy copies it.
    QTest::mousePress(results->viewport(), Qt::RightButton, {}, lineCentre(0));
    QTest::mouseRelease(results->viewport(), Qt::RightButton, {}, lineCentre(0));
    EXPECT_EQ(results->textCursor().selectedText(), "5");
    // The viewport is passed because it is the widget under the mouse. The handler has to
    // recognise it as part of the pane and offer Copy.
    window.pumMainPopup(results->viewport());
    ASSERT_TRUE(Item("pmoEdtCopy")->isVisible());
    Item("pmoEdtCopy")->trigger();
    // The menu was never really opened, so the signal for its closing is sent by hand. It brings
    // back the items that the popup hid.
    emit Find<QMenu>("pumMain")->aboutToHide();
    EXPECT_EQ(QApplication::clipboard()->text(), "5");

    // Below the last line there is no line to take.
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {},
                      QPoint(results->viewport()->width() / 2, results->viewport()->height() - 2));
    // The earlier selection must be cleared, not kept. The three lines leave the lower part of the
    // pane empty, which makes such a click possible.
    EXPECT_EQ(results->textCursor().selectedText(), "");
    // Enter twice still selects the new line, and a double-click still switches panes.
    Evaluate("8*8");
    EXPECT_EQ(results->textCursor().selectedText(), "64");
    QTest::mouseDClick(results->viewport(), Qt::LeftButton, {}, lineCentre(0));
    EXPECT_TRUE(Control("memEnt")->isVisible());
}

// The two items follow different rules: inserting a value needs an entry that is current, deleting
// needs one that is selected. With an empty list both are disabled.
TEST_F(MainWindowTest, ClipboardItemsEnabledByTheList) {
    TfrmMain& window = Start();
    auto* list = Find<QListWidget>("lbxClipBrd");
    window.pumMainPopup(list);
    EXPECT_FALSE(Item("pmoCBPaste")->isEnabled());
    EXPECT_FALSE(Item("pmoCBDelete")->isEnabled());
    list->addItems({"001 5", "002 7"});
    // NoUpdate moves the current entry without selecting it, and the next line clears what may be
    // selected already. That gives the state in which the two rules differ.
    list->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    list->clearSelection();
    window.pumMainPopup(list);
    EXPECT_TRUE(Item("pmoCBPaste")->isEnabled());
    EXPECT_FALSE(Item("pmoCBDelete")->isEnabled()) << "the current entry is not selected";
    list->item(1)->setSelected(true);
    window.pumMainPopup(list);
    EXPECT_TRUE(Item("pmoCBDelete")->isEnabled());
}

// The popup hides items to suit the control, and in Qt a hidden action's shortcut does not fire.
// Without the restoring step Ctrl+F, for example, would stay dead after a right-click on a pane.
TEST_F(MainWindowTest, ItemsComeBackWhenTheMenuCloses) {
    TfrmMain& window = Start();
    window.pumMainPopup(Control("memRes"));
    ASSERT_FALSE(Item("pmoFont")->isVisible());
    emit Find<QMenu>("pumMain")->aboutToHide();
    for (const char* item :
         {"pmoFont", "pmoEdtUndo", "pmoEdtCut", "pmoEdtCopy", "pmoEdtPaste", "pmoEdtSelectAll", "pmoCatPage"})
        EXPECT_TRUE(Item(item)->isVisible()) << item << ": its shortcut must work again";
}

// With this policy a right-click on the keypad is handled there and does not fall through to a
// parent's menu. The menu assigned to it is empty.
TEST_F(MainWindowTest, KeypadKeepsItsOwnEmptyMenu) {
    Start();
    EXPECT_EQ(Control("pnlKeys")->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_TRUE(Find<QMenu>("pumNothing")->isEmpty());
    for (const char* name : {"edtInput", "memRes", "memEnt", "lbxClipBrd", "pnlInfo2", "lblResult", "nbk", "spl"})
        EXPECT_EQ(Control(name)->contextMenuPolicy(), Qt::CustomContextMenu) << name;
}

TEST_F(MainWindowTest, ShortcutsWorkWhereverTheFocusIs) {
    TfrmMain& window = Start();
    // Qt matches shortcuts against the active window, so the window is made active before the key
    // is sent.
    QApplication::setActiveWindow(&window);
    // The focus is moved off the input, where it starts, so that the shortcut has to work from
    // another control.
    Control("memRes")->setFocus();
    QTest::keyClick(Control("memRes"), Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(Item("pmoCats")->isChecked());
    EXPECT_TRUE(Control("pnlCategories")->isHidden());
}

// ---- Help and About ----

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // The addresses in the order of the calls, so a test can check both how many there were and
    // what they named.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls the handler by its name as a string. That is why this must be a slot
    // in a class with Q_OBJECT, and why the moc file is included at the end.
    void Open(const QUrl& url) { urls << url; }
};

TEST_F(MainWindowTest, HelpOpensTheHelpPage) {
    TfrmMain& window = Start();
    UrlRecorder recorder;
    // The handler replaces the desktop's own opening of file addresses for the whole process.
    QDesktopServices::setUrlHandler("file", &recorder, "Open");
    window.pmoHelpClick();
    // Taken off before the recorder goes out of scope, so that Qt does not keep a pointer to a
    // destroyed object.
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(recorder.urls.size(), 1);
    // The manual that the build puts beside the program, not a web address.
    EXPECT_EQ(recorder.urls[0], QUrl::fromLocalFile(QString::fromStdString(ExeDirectory()) + "manual.html"));
}

// With no browser xdg-open ends with an error; without xdg-open the shell
// cannot find it. Either way the status line says where the manual is.
TEST_F(MainWindowTest, HelpThatNothingOpensShowsWhereTheManualIs) {
    const QString failing = FDir.Path() + "xdg-open-without-browser";
    QFile script(failing);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexit 3\n");
    // Closing writes the script out and releases it. Linux refuses to execute a file that is still
    // open for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString manual = QString::fromStdString(ExeDirectory()) + "manual.html";
    // The two failures read differently. A program that ran and failed gives a reason in
    // parentheses, of which just the beginning is compared; a program that could not be found is
    // named in the message.
    const struct {
        QString program;
        const char* reason;
    } rows[] = {
        {failing, ": no program opens it ("},
        {FDir.Path() + "no-such-opener", ": "},
    };
    for (const auto& row : rows) {
        // Each row gets a new window because the wait below ends as soon as the error text is not
        // empty. A message left from the row before would end it too early.
        TfrmMain& window = Start();
        window.FileOpener().SetProgram(row.program);
        QDesktopServices::setUrlHandler("file", &window.FileOpener(), "Open");
        QTest::keyClick(Input(), Qt::Key_F1);
        // The opener's failure may come back later through the event loop, so the test waits up to
        // five seconds for the message.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !Error().isEmpty(); }, 5000)) << row.program.toStdString();
        // The handler belongs to the window, so it is removed before Stop ends that window.
        QDesktopServices::unsetUrlHandler("file");
        const QString expected = "Cannot open the manual, which is at " + manual + row.reason +
                                 (QString(row.reason) == ": " ? row.program + " is not installed" : QString());
        EXPECT_TRUE(Error().startsWith(expected)) << Error().toStdString();
        EXPECT_EQ(Control("pnlInfo2")->toolTip(), Error()) << "the whole text in the hint";
        Stop();
    }
}

TEST_F(MainWindowTest, AboutOpensModallyAndClosesWithEscape) {
    TfrmMain& window = Start();
    QString shown;
    // Has to be arranged before the click, because pmoAboutClick does not return until the dialog
    // closes. The callback runs while it is open and ends it with Escape.
    ExpectDialog([&shown](QWidget* about) {
        shown = about->objectName();
        QTest::keyClick(about, Qt::Key_Escape);
    });
    window.pmoAboutClick();
    // The name is filled in by the callback alone, so this also proves that a dialog did appear.
    EXPECT_EQ(shown, "frmAbout");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// ---- Start-up and shutdown ----

TEST_F(MainWindowTest, FirstSaveWritesTheDesignedKeys) {
    // Not shown: the screen of the tests is smaller than the designed place.
    FWindow = std::make_unique<TfrmMain>(FDir.Place());
    // The save must work even for a window that was never shown.
    Stop();
    EXPECT_EQ(QString::fromUtf8(FDir.ReadSettings()).toStdString(), FirstSaveFixture().toStdString());
}

// The category counters are added behind the designed properties, one for each category in its
// order. The order is compared too, since it is part of what the list promises.
TEST_F(MainWindowTest, StoredPropertiesInTheirOrder) {
    Start();
    const QStringList designed = TfrmMain::DesignedStoredProperties();
    EXPECT_EQ(designed.size(), 29);
    const QStringList categories = {"cbxCat0.Tag", "cbxCat1.Tag", "cbxCat2.Tag", "cbxCat3.Tag", "cbxCat4.Tag"};
    EXPECT_EQ(Find<TQelOvcCompState>("compState")->StoredProperties(), designed + categories);
    EXPECT_EQ(Find<TQelOvcCompState>("compState")->Section(), "MainFormControls");
}

// Moves the stored state away from its first-start values, saves, and checks a second window
// against it. A value that was not stored would come back as designed and fail.
TEST_F(MainWindowTest, EveryStoredPropertyComesBack) {
    TfrmMain& window = Start();
    Item("pmoKeypad")->trigger();
    Item("pmoBank")->trigger();
    Item("pmoCats")->trigger();
    Item("pmoEnt")->trigger();
    Find<TFontDialog>("dlgFont")->SetFont(QFont("DejaVu Serif", 12, QFont::Bold, true));
    window.ApplyFont();
    Find<QLineEdit>("edtInput")->setText("2+3");
    Item("pmoHex")->trigger();
    // Chosen in the tray menu after Hexadecimal was chosen in the main menu. The last choice must
    // win in both, so Roman is expected from either side after the restart.
    Item("mniRom")->trigger();
    ASSERT_TRUE(Item("pmoRoman")->isChecked()) << "the two menus keep in step";
    Item("pmoTop")->trigger();
    // Added in the wrong order on purpose: the list has to come back sorted, with 001 before 002.
    Find<QListWidget>("lbxClipBrd")->addItems({"002 7", "001 5"});
    Item("pmoShortcut")->setProperty("Tag", 49221);
    emit Find<TSplitter>("spl")->Dragged(130);
    window.move(100, 120);
    window.resize(500, 420);
    // Lets the move and the resize take effect before the save records the window's place.
    QApplication::processEvents();
    Stop();
    const QByteArray firstSave = FDir.ReadSettings();

    TfrmMain& again = Start();
    const struct {
        const char* name;
        bool checked;
    } checks[] = {{"pmoKeypad", false}, {"pmoBank", true},     {"pmoCats", false}, {"pmoRes", false},
                  {"pmoEnt", true},     {"pmoDecimal", false}, {"pmoHex", false},  {"pmoRoman", true},
                  {"mniDec", false},    {"mniRom", true},      {"pmoTop", false},  {"pmoShrunk", false}};
    for (const auto& row : checks) EXPECT_EQ(Item(row.name)->isChecked(), row.checked) << row.name;
    EXPECT_TRUE(Control("pnlKeys")->isHidden());
    EXPECT_FALSE(Control("lbxClipBrd")->isHidden());
    EXPECT_TRUE(Control("pnlCategories")->isHidden());
    EXPECT_TRUE(Control("memRes")->isHidden());
    EXPECT_FALSE(Control("memEnt")->isHidden());
    EXPECT_EQ(Find<QLineEdit>("edtInput")->text(), "2+3");
    // The restored input comes back fully selected, so that typing replaces it.
    EXPECT_EQ(Find<QLineEdit>("edtInput")->selectedText(), "2+3");
    const QFont font = Find<QLineEdit>("edtInput")->font();
    EXPECT_EQ(font.family(), "DejaVu Serif");
    EXPECT_EQ(font.pointSize(), 12);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_FALSE(IsStayOnTop(again));
    auto* list = Find<QListWidget>("lbxClipBrd");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "001 5");
    EXPECT_EQ(list->item(1)->text(), "002 7");
    EXPECT_EQ(Item("pmoShortcut")->property("Tag").toInt(), 49221);
    EXPECT_EQ(Control("pnlKeypad")->width(), 130);
    // The splitter's place follows from the window and the panel: 500 - 130 - 2 = 368.
    EXPECT_EQ(Control("spl")->x(), 500 - 130 - 2);
    EXPECT_EQ(again.pos(), QPoint(100, 120));
    EXPECT_EQ(again.size(), QSize(500, 420));
    Stop();
    const QByteArray secondSave = FDir.ReadSettings();
    // Loading and saving again without a change must give the same lines. A value that drifts or
    // changes its form in the round trip shows up here.
    for (const char* section : {"MainFormControls", "MainFormControls.lbxClipBrd.Items", "Options"})
        EXPECT_EQ(SectionLines(secondSave, section).join('\n').toStdString(),
                  SectionLines(firstSave, section).join('\n').toStdString())
            << section;
    // 34 designed keys, one per category, the window's four bounds.
    EXPECT_EQ(SectionLines(secondSave, "MainFormControls").size(), 34 + 5 + 4);
}

// The stored check mark has to be applied to the window's size at start, without the item being
// clicked again.
TEST_F(MainWindowTest, ShrunkComesBackAtTheMinimumSize) {
    Start();
    Item("pmoShrunk")->trigger();
    Stop();
    TfrmMain& again = Start();
    EXPECT_TRUE(Item("pmoShrunk")->isChecked());
    EXPECT_EQ(again.size(), again.minimumSize());
}

TEST_F(MainWindowTest, OptionsBelowOneWorkAsOneAndAreWrittenBackAsOne) {
    // Zero and a negative number cover both ways of being below one. The third key is a valid text
    // and shows that correcting its neighbours leaves it alone.
    FDir.WriteSettings("[Options]\nCategoriesPerPage=0\nEachesSize=-3\nScientificNotation=0.0E+0\n");
    TfrmMain& window = Start();
    EXPECT_EQ(window.Options().CategoriesPerPage, 1);
    EXPECT_EQ(window.Options().EachesSize, 1);
    EXPECT_EQ(window.Options().ScientificNotation, "0.0E+0");
    Stop();
    const QString saved = QString::fromUtf8(FDir.ReadSettings());
    // The line breaks at both ends make this a match of the whole line; without the last one,
    // CategoriesPerPage=10 would pass as well.
    EXPECT_TRUE(saved.contains("\nCategoriesPerPage=1\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("\nEachesSize=1\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("\nScientificNotation=0.0E+0\n")) << saved.toStdString();
}

TEST_F(MainWindowTest, HandEditedValues) {
    // Three kinds of mistake: a word that is not a known Boolean name, letters in place of a
    // number, and a count of 3 with just one item behind it.
    FDir.WriteSettings(
        "[MainFormControls]\npmoTop.Checked=yes\npnlKeypad.Width=abc\n"
        "[MainFormControls.lbxClipBrd.Items]\nCount=3\nItem0=001 5\n");
    TfrmMain& window = Start();
    EXPECT_TRUE(Item("pmoTop")->isChecked()) << "an unknown name leaves the item as designed";
    EXPECT_TRUE(IsStayOnTop(window));
    EXPECT_EQ(Control("pnlKeypad")->width(), 102) << "abc reads as 0, and the panel's minimum widens it";
    auto* list = Find<QListWidget>("lbxClipBrd");
    ASSERT_EQ(list->count(), 1);
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    EXPECT_EQ(lines, QStringList({"001 5"})) << "missing items read as empty lines, which are no entries";
}

// What the user changes is in the file about half a second later, while
// the window stays open: every section in one write, the history beside it.
TEST_F(MainWindowTest, ChangesAreSavedWithoutAClose) {
    // History is switched on in advance, because the test also expects the history file to be
    // written.
    FDir.WriteSettings("[Options]\nKeepHistory=True\n");
    Start();
    Input()->setFocus();
    QTest::keyClicks(Input(), "6*7");
    QTest::keyClick(Input(), Qt::Key_Return);
    // The expression stays in the input after Enter with the caret at its end, so these keys make
    // 6*7+1, while the history holds 6*7.
    QTest::keyClicks(Input(), "+1");
    QTest::keyClick(Input(), Qt::Key_T, Qt::ControlModifier);
    // The conditions are checked on one reading of the file, so input text, check mark, option and
    // window size have to be there together. The file is read afresh at each poll.
    const auto saved = [this] {
        const QString text = QString::fromUtf8(FDir.ReadSettings());
        return text.contains("\nedtInput.Text=6*7+1\n") && text.contains("\npmoTop.Checked=False\n") &&
               text.contains("\nKeepHistory=True\n") && text.contains("\nFormWidth=");
    };
    // Stop has not been called, so what is found here was written by the running window.
    EXPECT_TRUE(QTest::qWaitFor(saved, 2000)) << FDir.ReadSettings().toStdString();
    QFile history(QString::fromStdString(FDir.Place().SettingsDirectory) + "Sumwright.history");
    ASSERT_TRUE(history.open(QIODevice::ReadOnly));
    const QByteArray lines = history.readAll();
    // Item0 is looked for twice, once with the expression and once with its result, since both
    // lists number their lines from 0.
    EXPECT_TRUE(lines.contains("\nItem0=6*7\n") && lines.contains("\nItem0=42\n")) << lines.toStdString();
}

// Sizes no screen can show keep their designed values before any widget
// sees them, and the values written back are the designed ones.
TEST_F(MainWindowTest, AbsurdSizesKeepTheirDesignedValues) {
    // The place is measured from a normal start and not written as numbers, because the test
    // screen is smaller than the designed place and may move the window.
    const QRect designed = Start().frameGeometry();
    const int keypadWidth = Control("pnlKeypad")->width();
    const QFont font = Find<QLineEdit>("edtInput")->font();
    Stop();
    // The numbers include both ends of the 32-bit range. The lowest, -2147483648, has no positive
    // counterpart in an int, so code that turns a negative font height round must reject it first.
    const struct {
        const char* name;
        const char* keys;
    } rows[] = {
        {"panel width", "pnlKeypad.Width=2147483647\nspl.Left=-2147483648\n"},
        {"font size", "dlgFont.FontSize=5000\n"},
        {"font height INT_MIN", "dlgFont.FontHeight=-2147483648\n"},
        {"font height in pixels", "dlgFont.FontHeight=2147483647\n"},
        {"window size", "FormWidth=16777215\nFormHeight=2147483647\nFormTop=-2147483648\nFormLeft=99999999\n"},
    };
    for (const auto& row : rows) {
        // Writes just the section header and the keys of this row, so the other settings take
        // their defaults.
        FDir.WriteSettings(QByteArray("[MainFormControls]\n") + row.keys);
        TfrmMain& window = Start();
        EXPECT_EQ(window.frameGeometry(), designed) << row.name;
        EXPECT_EQ(Control("pnlKeypad")->width(), keypadWidth) << row.name;
        EXPECT_EQ(Find<QLineEdit>("edtInput")->font().pointSize(), font.pointSize()) << row.name;
        Stop();
        const QString saved = QString::fromUtf8(FDir.ReadSettings());
        // The rejected numbers must not survive in the file either, or the next start would meet
        // them again.
        for (const char* key : {"\nFormHeight=389\n", "\nFormWidth=406\n", "\ndlgFont.FontSize=8\n"})
            EXPECT_TRUE(saved.contains(key)) << row.name << ": " << key << "\n" << saved.toStdString();
        EXPECT_TRUE(saved.contains("\npnlKeypad.Width=" + QString::number(keypadWidth) + "\n")) << row.name;
    }
}

TEST_F(MainWindowTest, UnreadableSettingsFilesStartWithDefaults) {
    QByteArray binary;
    // As 37 is odd, each run of 256 steps goes through every byte value once, including zero and
    // the line break. The 4096 bytes hold 16 such runs and are the same each time.
    for (int i = 0; i < 4096; ++i) binary.append(char((i * 37 + 11) % 256));
    QByteArray huge = "[MainFormControls]\n";
    // One line of three megabytes without an equals sign, followed by a number of 100000 digits:
    // the first tests the reading of long lines, the second the conversion.
    huge.append(QByteArray(3 * 1024 * 1024, 'x'));
    huge.append("\nFormWidth=");
    huge.append(QByteArray(100000, '9'));
    // The readable values differ from the defaults on purpose. If keys without a section or under
    // an unclosed header were taken, the window would show 9 categories to a page or an EachesSize
    // of 3.
    const struct {
        const char* name;
        QByteArray content;
    } rows[] = {
        {"binary", binary},
        {"huge", huge},
        {"no sections", "FormHeight=10\npmoTop.Checked=False\nCategoriesPerPage=9\n"},
        {"broken header", "[MainFormControls\nFormHeight=10\n[Options\nEachesSize=3\n"},
        {"bad numbers",
         "[MainFormControls]\nFormHeight=abc\nFormWidth=\nFormTop=1e5\nFormLeft=--3\n"
         "[Options]\nEachesSize=99999999999999999999\nCategoriesPerPage=0x10\n"},
        {"empty", ""},
    };
    const QRect designed = Start().frameGeometry();
    Stop();
    for (const auto& row : rows) {
        FDir.WriteSettings(row.content);
        TfrmMain& window = Start();
        EXPECT_EQ(window.frameGeometry(), designed) << row.name;
        EXPECT_TRUE(Item("pmoTop")->isChecked()) << row.name;
        EXPECT_EQ(window.Options().CategoriesPerPage, 5) << row.name;
        EXPECT_EQ(window.Options().EachesSize, 60) << row.name;
        EXPECT_EQ(window.windowTitle(), Title()) << row.name;
        Stop();
        const QString saved = QString::fromUtf8(FDir.ReadSettings());
        // The save after such a start writes a complete set of defaults, so the next start finds a
        // readable file.
        for (const char* key : {"\nCategoriesPerPage=5\n", "\nEachesSize=60\n", "\nStartMinimized=0\n",
                                "\nFormHeight=389\n", "\nFormWidth=406\n", "\npmoTop.Checked=True\n"})
            EXPECT_TRUE(saved.contains(key)) << row.name << ": " << key;
    }
}

// The timer must wait for the first show, so the window is built without Start and the timer is
// looked at before and after show().
TEST_F(MainWindowTest, StartMinimizedStartsTheTimerAtFirstShow) {
    FDir.WriteSettings("[Options]\nStartMinimized=1\n");
    FWindow = std::make_unique<TfrmMain>(FDir.Place());
    auto* timer = Find<QTimer>("tmrMinimize");
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 250);
    FWindow->show();
    EXPECT_TRUE(timer->isActive());
    // Attached after the timer has started, which loses nothing: the timeout is delivered by the
    // event loop, and that first runs in the wait below.
    QSignalSpy fired(timer, &QTimer::timeout);
    ASSERT_TRUE(fired.wait(5000));
    EXPECT_TRUE(FWindow->isMinimized());
    Stop();
    // Having started minimised does not use the option up; it stays set for the next start.
    EXPECT_TRUE(QString::fromUtf8(FDir.ReadSettings()).contains("\nStartMinimized=1\n"));
}

TEST_F(MainWindowTest, NoMinimizeTimerWithoutStartMinimized) {
    Start();
    EXPECT_FALSE(Find<QTimer>("tmrMinimize")->isActive());
}

TEST_F(MainWindowTest, WindowSavedOffTheScreenComesBackOnIt) {
    // Too far right and too far up, so both directions are corrected in one test.
    FDir.WriteSettings("[MainFormControls]\nFormLeft=5000\nFormTop=-200\n");
    TfrmMain& window = Start();
    // The virtual geometry spans the screens of the desktop together, so a window on a second
    // screen would count as visible.
    const QRect desktop = window.screen()->virtualGeometry();
    EXPECT_TRUE(desktop.contains(window.frameGeometry()))
        << window.frameGeometry().x() << "," << window.frameGeometry().y();
    // The window is moved no further than needed: it ends flush with the right and the top edge,
    // not at its designed place or in the centre.
    EXPECT_EQ(window.frameGeometry().right(), desktop.right());
    EXPECT_EQ(window.frameGeometry().top(), desktop.top());
}

TEST_F(MainWindowTest, SplashShowsUntilTheFirstShow) {
    FWindow = std::make_unique<TfrmMain>(FDir.Place());
    ASSERT_NE(QApplication::topLevelWidgets().size(), 0);
    // The constructor puts the splash up, so it has to be visible before the window is shown.
    QWidget* splash = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == "frmLoading" && widget->isVisible()) splash = widget;
    ASSERT_NE(splash, nullptr);
    FWindow->show();
    QApplication::processEvents();
    // Looks at hidden widgets as well, so the splash must be gone and not merely out of sight.
    for (QWidget* widget : QApplication::topLevelWidgets()) EXPECT_NE(widget->objectName(), "frmLoading");
}

TEST_F(MainWindowTest, SavingRecordsTheProgramPath) {
    // The registry is one for the whole test program: an earlier test's save
    // must not count.
    QSettings("Ostrel", "Calculator").remove("Default");
    // Makes sure that the value found at the end was written by this test's own save.
    ASSERT_FALSE(QSettings("Ostrel", "Calculator").contains("Default"));
    Start();
    Stop();
    QSettings registry("Ostrel", "Calculator");
    EXPECT_EQ(registry.value("Default").toString(), QCoreApplication::applicationFilePath());
}

// The window offers no application name, so no stored scheme can reach its
// fields, even one stored under the program's own name.
TEST_F(MainWindowTest, FieldsKeepTheirLayoutColoursWithoutAnApplicationName) {
    {
        QSettings scheme(QSettings::NativeFormat, QSettings::UserScope, "Sumwright", "System");
        scheme.setValue("Colors/Focused", "clRed");
    }
    // The block above has ended, and with it the QSettings object, whose destructor writes the
    // scheme out. The window therefore starts with the scheme in place.
    Start();
    for (const char* name : {"edtInput", "memRes", "memEnt"}) {
        const auto* colors = Control(name)->findChild<TQelComponentColors*>();
        ASSERT_NE(colors, nullptr) << name;
        // Loading of colours is switched on, so the empty application name on the next line is
        // what keeps the stored scheme away.
        EXPECT_TRUE(colors->AutoLoadColors()) << name;
        EXPECT_EQ(colors->AppName(), "") << name;
    }
    // The focus colour is still the designed aqua and not the red stored above.
    EXPECT_EQ(Find<TQelEdit>("edtInput")->ColorFocused()->Background(), clAqua);
    EXPECT_EQ(Find<TQelMemo>("memRes")->ColorFocused()->Background(), clAqua);
}

TEST_F(MainWindowTest, TrayCloseClosesAndSaves) {
    TfrmMain& window = Start();
    Item("mniClose")->trigger();
    EXPECT_FALSE(window.isVisible());
    // Read without a call to Stop, so it is the close from the tray that must have written the
    // file.
    EXPECT_TRUE(QString::fromUtf8(FDir.ReadSettings()).contains("\nFormHeight=389\n"));
}

}  // namespace
}  // namespace sw

#include "MainWindowTest.moc"
