// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every shortcut of the main window pressed from every control that can have
// the focus, with real key events sent to the focused control through Qt's
// shortcut handling: the shortcut's own action runs, no other one does, and
// neither the input line's text nor the clipboard changes. Under the
// offscreen platform Qt uses its Windows key bindings; the same table runs
// with the X11 bindings under Xvfb (tests/e2e/ShortcutTable.sh).
#include "app/window/MainWindow.h"
#include "controls/ComboBox.h"
#include "controls/Edit.h"
#include "controls/ListBox.h"
#include "controls/Memo.h"
#include "controls/NoteBook.h"
#include "platform/FontDialog.h"

#include "WindowTest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sw {
namespace {

// The custom clipboard holds 7 under 001; the categories fill three pages.
constexpr char kSettings[] =
    "[MainFormControls]\nlbxClipBrd.Visible=True\npmoBank.Checked=True\n"
    "[MainFormControls.lbxClipBrd.Items]\nCount=1\nItem0=0017\n"
    "[Options]\nCategoriesPerPage=2\n";
constexpr char kInput[] = "12+3";
constexpr char kClipboard[] = "on the clipboard";

const char* const kControls[] = {"edtInput", "memRes", "memEnt", "lbxClipBrd", "cbxCat0", "lbxVars"};

// Help opens the manual through the desktop; the test takes its place.
class TUrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Urls;
public slots:
    void Open(const QUrl& url) { Urls << url; }
};

class ShortcutTableTest : public test::TWindowTest {
public:
    using TWindowTest::Item;
    // A fresh window with `control` focused, the input holding kInput with the
    // caret at its end, and kClipboard on the clipboard.
    void StartFocused(const std::string& control) {
        FDir.WriteSettings(kSettings);
        Start();
        FFontAsked = 0;
        Find<TFontDialog>("dlgFont")->SetChooser([this](const QFont&, QWidget*) -> std::optional<QFont> {
            ++FFontAsked;
            return std::nullopt;
        });
        Input()->setFocus();
        Input()->SetText(kInput);
        Input()->end(false);
        QApplication::clipboard()->setText(kClipboard);
        if (control == "memEnt") Item("pmoEnt")->trigger();
        if (control == "lbxVars") {
            // The main window's focus is away from the input line, so that a
            // key that brings it back is seen to.
            Control("memRes")->setFocus();
            Item("pmoVars")->trigger();
            QApplication::setActiveWindow(Vars());
        }
        QWidget* focused = control == "lbxVars" ? Vars()->findChild<QWidget*>("lbxVars") : Control(control.c_str());
        ASSERT_NE(focused, nullptr) << control;
        focused->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), focused) << control;
        if (control != "edtInput") {
            ASSERT_NE(FWindow->focusWidget(), Input()) << control;
        }
        for (QAction* action : FWindow->findChildren<QAction*>())
            FSpies[action] = std::make_unique<QSignalSpy>(action, &QAction::triggered);
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // The names of the actions that ran since StartFocused.
    QStringList Triggered() const {
        QStringList names;
        for (const auto& [action, spy] : FSpies)
            for (int i = 0; i < spy->count(); ++i) names << action->objectName();
        return names;
    }

    TQelEdit* Input() const { return Find<TQelEdit>("edtInput"); }
    QWidget* Vars() const { return FWindow->findChild<QWidget*>("frmVars"); }
    QString Page() const { return Find<TQelNoteBook>("nbk")->ActivePage(); }

    std::map<QAction*, std::unique_ptr<QSignalSpy>> FSpies;
    TUrlRecorder FOpened;
    int FFontAsked = 0;
};

struct TShortcutRow {
    const char* shortcut;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* action;  // the menu item that runs
    // Puts the window in a state the shortcut changes (may be empty).
    std::function<void(ShortcutTableTest&)> prepare;
    // The shortcut's effect, checked after the press.
    std::function<bool(ShortcutTableTest&)> effect;
};

bool Checked(ShortcutTableTest& test, const char* item) { return test.Item(item)->isChecked(); }

std::vector<TShortcutRow> MenuShortcuts() {
    using T = ShortcutTableTest;
    constexpr Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    constexpr Qt::KeyboardModifiers none = Qt::NoModifier;
    auto trigger = [](const char* item) { return [item](T& test) { test.Item(item)->trigger(); }; };
    auto checked = [](const char* item) { return [item](T& test) { return Checked(test, item); }; };
    auto unchecked = [](const char* item) { return [item](T& test) { return !Checked(test, item); }; };
    return {
        {"Ctrl+D", Qt::Key_D, ctrl, "pmoDecimal", trigger("pmoHex"), checked("pmoDecimal")},
        {"Ctrl+H", Qt::Key_H, ctrl, "pmoHex", {}, checked("pmoHex")},
        {"Ctrl+R", Qt::Key_R, ctrl, "pmoRoman", {}, checked("pmoRoman")},
        {"Ctrl+S", Qt::Key_S, ctrl, "pmoSci", {}, checked("pmoSci")},
        {"Ctrl+T", Qt::Key_T, ctrl, "pmoTop", {}, unchecked("pmoTop")},
        {"Ctrl+K", Qt::Key_K, ctrl, "pmoKeypad", {}, unchecked("pmoKeypad")},
        {"Ctrl+B", Qt::Key_B, ctrl, "pmoBank", {}, unchecked("pmoBank")},
        {"Ctrl+G", Qt::Key_G, ctrl, "pmoCats", {}, unchecked("pmoCats")},
        {"Ctrl+U", Qt::Key_U, ctrl, "pmoShrunk", {}, checked("pmoShrunk")},
        {"Ctrl+N", Qt::Key_N, ctrl, "pmoCatPage", {}, [](T& test) { return test.Page() == "Cat1"; }},
        {"Ctrl+F", Qt::Key_F, ctrl, "pmoFont", {}, [](T& test) { return test.FFontAsked == 1; }},
        {"Ctrl+[", Qt::Key_BracketLeft, ctrl, "pmoRes", trigger("pmoEnt"), checked("pmoRes")},
        {"Ctrl+]", Qt::Key_BracketRight, ctrl, "pmoEnt", {}, checked("pmoEnt")},
        {"F1",
         Qt::Key_F1,
         none,
         "pmoHelp",
         {},
         [](T& test) {
             const QList<QUrl>& opened = test.FOpened.Urls;
             return opened.size() == 1 && opened.front().fileName() == "manual.html";
         }},
        {"F2",
         Qt::Key_F2,
         none,
         "pmoVars",
         {},
         [](T& test) {
             QWidget* vars = test.Vars();
             return vars && vars->isVisible() && vars->focusWidget() == vars->findChild<QWidget*>("lbxVars");
         }},
    };
}

TEST_F(ShortcutTableTest, MenuShortcutsFromEveryControl) {
    QDesktopServices::setUrlHandler("file", &FOpened, "Open");
    for (const TShortcutRow& row : MenuShortcuts()) {
        for (const char* control : kControls) {
            SCOPED_TRACE(std::string(row.shortcut) + " from " + control);
            StartFocused(control);
            if (row.prepare) {
                row.prepare(*this);
                for (auto& [action, spy] : FSpies) spy->clear();
            }
            // F2 in the variables list hands the focus back to the input line
            // instead of showing the window it is in.
            const bool focusBack = row.key == Qt::Key_F2 && std::string(control) == "lbxVars";
            Press(row.key, row.modifiers);
            if (focusBack) {
                EXPECT_EQ(FWindow->focusWidget(), Input());
                EXPECT_EQ(Triggered(), QStringList());
            } else {
                EXPECT_TRUE(row.effect(*this));
                EXPECT_EQ(Triggered(), QStringList{row.action});
            }
            EXPECT_EQ(Input()->text(), kInput);
            EXPECT_EQ(QApplication::clipboard()->text(), kClipboard);
            EXPECT_TRUE(FErrors.isEmpty()) << FErrors.join("\n").toStdString();
            FErrors.clear();
            FOpened.Urls.clear();
            FSpies.clear();
            Stop();
        }
    }
    QDesktopServices::unsetUrlHandler("file");
}

TEST_F(ShortcutTableTest, HotkeyDialogFromEveryControl) {
    for (const char* control : kControls) {
        SCOPED_TRACE(std::string("F3 from ") + control);
        StartFocused(control);
        QString shown;
        ExpectDialog([&shown](QWidget* dialog) {
            shown = dialog->objectName();
            dialog->close();
        });
        Press(Qt::Key_F3, Qt::NoModifier);
        EXPECT_EQ(shown, "frmHotkey");
        EXPECT_EQ(Triggered(), QStringList{"pmoShortcut"});
        EXPECT_EQ(Input()->text(), kInput);
        EXPECT_EQ(QApplication::clipboard()->text(), kClipboard);
        FSpies.clear();
        Stop();
    }
}

// Ctrl+Enter takes the focus to the input line; there it is Enter, which
// evaluates.
TEST_F(ShortcutTableTest, CtrlEnterFromEveryControl) {
    for (const char* control : kControls) {
        SCOPED_TRACE(std::string("Ctrl+Enter from ") + control);
        StartFocused(control);
        const int entries = Find<TQelMemo>("memEnt")->LineCount();
        Press(Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(FWindow->focusWidget(), Input());
        if (std::string(control) == "edtInput") {
            EXPECT_EQ(Find<TQelMemo>("memEnt")->LineCount(), entries + 1);
        }
        EXPECT_EQ(Triggered(), QStringList());
        EXPECT_EQ(Input()->text(), kInput);
        EXPECT_EQ(QApplication::clipboard()->text(), kClipboard);
        FSpies.clear();
        Stop();
    }
}

// The custom clipboard's chords from every control: Ctrl
// over the digit keys recalls an entry into the input line at its caret,
// Ctrl+Shift stores the input line's selection; the variables list takes
// them too.
TEST_F(ShortcutTableTest, ChordsFromEveryControl) {
    for (const char* control : kControls) {
        SCOPED_TRACE(std::string("chords from ") + control);
        StartFocused(control);
        Press(Qt::Key_1, Qt::ControlModifier);
        EXPECT_EQ(Input()->text(), "12+37");
        Input()->setSelection(0, 2);
        Press(Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Find<TQelListBox>("lbxClipBrd")->Items(), QStringList({"0017", "00212"}));
        EXPECT_EQ(Input()->text(), "12+37");
        EXPECT_EQ(Triggered(), QStringList());
        EXPECT_EQ(QApplication::clipboard()->text(), kClipboard);
        FSpies.clear();
        Stop();
    }
}

// The standard edit keys keep their edit actions in the input line.
TEST_F(ShortcutTableTest, StandardEditKeysInTheInputLine) {
    const struct {
        Qt::Key key;
        const char* input;      // afterwards
        const char* clipboard;  // afterwards
        bool wholeSelected;
    } rows[] = {
        {Qt::Key_A, kInput, kClipboard, true},
        {Qt::Key_C, kInput, "+3", false},
        {Qt::Key_X, "12", "+3", false},
        {Qt::Key_V, "12on the clipboard", kClipboard, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QKeySequence(row.key).toString().toStdString());
        StartFocused("edtInput");
        Input()->setSelection(2, 2);
        Press(row.key, Qt::ControlModifier);
        EXPECT_EQ(Input()->text(), row.input);
        EXPECT_EQ(QApplication::clipboard()->text(), row.clipboard);
        EXPECT_EQ(Input()->selectedText() == Input()->text(), row.wholeSelected);
        FSpies.clear();
        Stop();
    }
    StartFocused("edtInput");
    QTest::keyClick(Input(), Qt::Key_4);
    ASSERT_EQ(Input()->text(), "12+34");
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Input()->text(), kInput);
}

}  // namespace
}  // namespace sw

#include "ShortcutTableTest.moc"
