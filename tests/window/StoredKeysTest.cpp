// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every window's stored keys, in one table: the settings file's sections as
// each window writes them. Each entry names a control and a property the
// window has, so that renaming a control without its key fails here (and, in
// any window test, as a warning of the settings log), and renaming a key
// shows up as a change of the file's format.
#include "app/hotkey/HotkeyDialog.h"
#include "app/variables/AddVar.h"
#include "app/variables/VariableList.h"
#include "app/variables/Vars.h"
#include "app/window/MainWindow.h"
#include "controls/IniFileStore.h"
#include "controls/OVCCompState.h"

#include "WindowTest.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace sw {
namespace {

class StoredKeysTest : public test::TWindowTest {};

struct TStoredWindow {
    const char* Window;
    // The window, opened beside the started main window; one the main window
    // does not own goes into `owned`.
    std::function<QWidget*(TfrmMain& main, std::unique_ptr<QWidget>& owned)> Open;
    const char* Section;  // none: the window keeps no state
    QStringList Entries;
    bool FormSize;
    bool FormPosition;
};

TEST_F(StoredKeysTest, EveryWindowsStoredKeysNameItsControlsAndProperties) {
    const TStoredWindow rows[] = {
        {"main window",
         [](TfrmMain& main, std::unique_ptr<QWidget>&) { return &main; },
         "MainFormControls",
         {"pnlKeys.Visible",       "pmoKeypad.Checked", "lbxClipBrd.Visible", "pmoBank.Checked",    "pnlKeypad.Visible",
          "pnlCategories.Visible", "pmoCats.Checked",   "memRes.Visible",     "pmoRes.Checked",     "memEnt.Visible",
          "pmoEnt.Checked",        "dlgFont.Font",      "edtInput.Text",      "pmoDecimal.Checked", "mniDec.Checked",
          "pmoHex.Checked",        "mniHex.Checked",    "pmoRoman.Checked",   "mniRom.Checked",     "pmoSci.Checked",
          "mniSci.Checked",        "pmoTop.Checked",    "lbxClipBrd.Items",   "pmoShortcut.Tag",    "pmoShrunk.Checked",
          "pnlKeypad.Width",       "spl.Visible",       "spl.Left",           "nbk.ActivePage",     "cbxCat0.Tag",
          "cbxCat1.Tag",           "cbxCat2.Tag",       "cbxCat3.Tag",        "cbxCat4.Tag"},
         true,
         true},
        {"variables window",
         [this](TfrmMain& main, std::unique_ptr<QWidget>&) -> QWidget* {
             QTest::keyClick(Input(), Qt::Key_F2);
             return main.findChild<TfrmVars*>("frmVars");
         },
         "CustomVariables",
         {},
         true,
         false},
        {"Custom Variable dialog",
         [](TfrmMain& main, std::unique_ptr<QWidget>& owned) {
             static const TVariableList noVariables;
             owned = std::make_unique<TfrmAddVar>(noVariables, main.findChild<TQelIniFileStore*>("ifsMain"), &main);
             return owned.get();
         },
         "AddVarControls",
         {},
         true,
         false},
        {"hotkey dialog",
         [](TfrmMain& main, std::unique_ptr<QWidget>& owned) {
             owned = std::make_unique<TfrmHotkey>(0, &main);
             return owned.get();
         },
         nullptr,
         {},
         false,
         false},
    };
    TfrmMain& main = Start();
    for (const TStoredWindow& row : rows) {
        std::unique_ptr<QWidget> owned;
        QWidget* window = row.Open(main, owned);
        ASSERT_NE(window, nullptr) << row.Window;
        // A window's own state component, not one of a window it owns.
        TQelOvcCompState* state = window->findChild<TQelOvcCompState*>(QString(), Qt::FindDirectChildrenOnly);
        if (!row.Section) {
            EXPECT_EQ(state, nullptr) << row.Window << " keeps no state";
            continue;
        }
        ASSERT_NE(state, nullptr) << row.Window;
        EXPECT_EQ(state->Section(), row.Section) << row.Window;
        EXPECT_EQ(state->StoredProperties(), row.Entries) << row.Window;
        EXPECT_EQ(state->MissingEntries(), QStringList()) << row.Window;
        EXPECT_EQ(state->StoreFormSize(), row.FormSize) << row.Window;
        EXPECT_EQ(state->StoreFormPosition(), row.FormPosition) << row.Window;
    }
}

}  // namespace
}  // namespace sw
