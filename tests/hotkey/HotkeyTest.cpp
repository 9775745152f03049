// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The global hotkey and the tray in the window: the hotkey dialog's keys,
// the caption and the tray hint, what a press does, and minimising to the
// tray and back. The key grab itself needs X11: tests/e2e/Hotkey.sh.
#include "app/hotkey/HotkeyDialog.h"
#include "app/window/MainWindow.h"
#include "controls/Label.h"
#include "controls/TrayIcon.h"
#include "util/Version.h"

#include "WindowTest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace sw {
namespace {

// One key press for the dialog. Modifiers defaults to none, so {Qt::Key_Return} in a table is a
// plain Enter.
struct TKey {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
};

// Fixture that drives the real main window through its menu items and tray icon. What the hotkey
// dialog showed is kept in fields, because the dialog has closed by the time a test can check it.
class HotkeyTest : public test::TWindowTest {
protected:
    TQelTrayIcon* Tray() const { return Find<TQelTrayIcon>("tyiMain"); }
    // The hotkey code: the key in the low byte plus 0x2000 for Shift, 0x4000 for Ctrl and 0x8000
    // for Alt; 0 means no hotkey. A missing property would also read as 0.
    int Tag() const { return Item("pmoShortcut")->property("Tag").toInt(); }
    // Minimising hides the window only where there is a tray to find it in.
    void SetTrayAvailable(bool available) {
        // Captured by value, since the probe is called long after this function has returned.
        Tray()->SetTrayProbe([available] { return available; });
    }

    // Opens the hotkey dialog from its menu item and presses `keys` in it;
    // the label texts are noted before the dialog closes.
    void PressInDialog(const std::vector<TKey>& keys) {
        // The handler has to be in place before the menu item is triggered below, because it does
        // its work while the dialog is open.
        ExpectDialog([this, keys](QWidget* dialog) {
            auto* hotkey = qobject_cast<TfrmHotkey*>(dialog);
            // A failed ASSERT leaves only this lambda, not the test that called PressInDialog.
            ASSERT_NE(hotkey, nullptr);
            title_ = hotkey->windowTitle();
            current_ = hotkey->findChild<TQelLabel*>("lblCur")->Caption();
            for (const TKey& key : keys) {
                // Enter, Escape or F3 may already have closed the dialog; keys after that are
                // dropped.
                if (!hotkey->isVisible()) break;
                // Read before each press, so that after the closing key it still holds the text
                // that key accepted or discarded.
                newText_ = hotkey->findChild<TQelLabel*>("lblNew")->Caption();
                QTest::keyClick(hotkey, key.Key, key.Modifiers);
            }
            // No key closed the dialog: take the text as the last key left it, then cancel so that
            // the stored hotkey stays unchanged.
            if (hotkey->isVisible()) {
                newText_ = hotkey->findChild<TQelLabel*>("lblNew")->Caption();
                hotkey->reject();
            }
        });
        Item("pmoShortcut")->trigger();
    }

    QString title_;
    QString current_;
    QString newText_;  // lblNew before the last key pressed
};

// Each row starts the window with Shift+F5 stored, presses its keys in the dialog, then checks the
// labels, the tag, the caption, the tray tip and the saved file. Rows that cancel must leave the
// tag at 0x2074.
TEST_F(HotkeyTest, DialogKeyRules) {
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    // The expected tags follow from the bits: Ctrl+Alt+E is 0x4000 + 0x8000 + 0x45 = 49221, and
    // Alt+B is 0x8000 + 0x42 = 0x8042. Enter, Escape and Space act as commands or as "disable"
    // only without modifiers; with one they are ordinary hotkeys, as in 0x201B and 0x400D.
    const struct {
        const char* name;
        std::vector<TKey> keys;
        int tag;                // pmoShortcut.Tag afterwards, from 0x2074 (Shift+F5)
        const char* lastShown;  // lblNew before the last key
    } rows[] = {
        {"Ctrl+Alt+E, Enter", {{Qt::Key_E, ctrlAlt}, {Qt::Key_Return}}, 49221, "Ctrl+Alt+E"},
        {"the last combination counts",
         {{Qt::Key_A, Qt::ControlModifier},
          {Qt::Key_F5, Qt::ShiftModifier},
          {Qt::Key_B, Qt::AltModifier},
          {Qt::Key_Return}},
         0x8042,
         "Alt+B"},
        {"Enter before any key cancels", {{Qt::Key_Return}}, 0x2074, ""},
        {"Escape cancels", {{Qt::Key_E, ctrlAlt}, {Qt::Key_Escape}}, 0x2074, "Ctrl+Alt+E"},
        {"F3 cancels", {{Qt::Key_E, ctrlAlt}, {Qt::Key_F3}}, 0x2074, "Ctrl+Alt+E"},
        {"Space disables", {{Qt::Key_Space}, {Qt::Key_Return}}, 0, "Disable hotkey"},
        {"Ctrl+Space is a hotkey", {{Qt::Key_Space, Qt::ControlModifier}, {Qt::Key_Return}}, 0x4020, "Ctrl+Space"},
        {"the Windows key disables", {{Qt::Key_Super_L, Qt::ControlModifier}, {Qt::Key_Return}}, 0, "Disable hotkey"},
        {"the menu key disables", {{Qt::Key_Menu}, {Qt::Key_Return}}, 0, "Disable hotkey"},
        {"a modifier alone counts", {{Qt::Key_Control, Qt::ControlModifier}, {Qt::Key_Return}}, 0x4011, "Ctrl+Control"},
        {"Shift+Escape is a hotkey", {{Qt::Key_Escape, Qt::ShiftModifier}, {Qt::Key_Return}}, 0x201B, "Shift+Esc"},
        {"Enter with Ctrl is a hotkey",
         {{Qt::Key_Return, Qt::ControlModifier}, {Qt::Key_Return}},
         0x400D,
         "Ctrl+Return"},
    };
    for (const auto& row : rows) {
        // 8308 is 0x2074, Shift+F5. It is written anew for each row because the row before has
        // saved its own tag.
        FDir.WriteSettings("[MainFormControls]\npmoShortcut.Tag=8308\n");
        Start();
        PressInDialog(row.keys);
        EXPECT_EQ(title_, "Application Hotkey") << row.name;
        EXPECT_EQ(current_, "Shift+F5") << row.name;
        EXPECT_EQ(newText_, row.lastShown) << row.name;
        EXPECT_EQ(Tag(), row.tag) << row.name;
        EXPECT_EQ(FWindow->windowTitle(), TfrmMain::MainCaption(row.tag)) << row.name;
        EXPECT_EQ(Tray()->toolTip(), FWindow->windowTitle()) << row.name;
        Stop();
        // Matched with the line breaks on both sides, so that a longer number starting with the
        // same digits does not pass.
        EXPECT_TRUE(FDir.ReadSettings().contains("\npmoShortcut.Tag=" + QByteArray::number(row.tag) + "\n"))
            << row.name;
    }
}

TEST_F(HotkeyTest, CaptionAndTrayHint) {
    // Stored codes are decimal: 57357 is 0xE00D, all three modifiers plus Return, named in the
    // order Shift, Ctrl, Alt. 16384 is 0x4000, Ctrl with no key in the low byte, so the caption
    // stays bare.
    const struct {
        const char* stored;
        const char* hotkey;  // after the title
    } rows[] = {
        {"49221", "  (Ctrl+Alt+E)"},
        {"0", ""},
        {"8308", "  (Shift+F5)"},
        {"57357", "  (Shift+Ctrl+Alt+Return)"},
        // A code no key can have, from a hand-edited file, is no hotkey.
        {"16384", ""},
        {"-5", ""},
    };
    const QString title = QStringLiteral("Sumwright ") + kProgramVersion;
    for (const auto& row : rows) {
        const QString caption = title + row.hotkey;
        FDir.WriteSettings(QByteArray("[MainFormControls]\npmoShortcut.Tag=") + row.stored + "\n");
        Start();
        EXPECT_EQ(FWindow->windowTitle(), caption) << row.stored;
        EXPECT_EQ(Tray()->Hint(), caption) << row.stored;
        EXPECT_EQ(Tray()->toolTip(), caption) << row.stored;
        Stop();
    }
    // No settings are written here: the last row left no usable hotkey, hence "Hotkey disabled" as
    // the current one. The new key must reach the caption of the running window without a restart.
    Start();
    PressInDialog({{Qt::Key_E, Qt::ControlModifier | Qt::AltModifier}, {Qt::Key_Return}});
    EXPECT_EQ(FWindow->windowTitle(), title + "  (Ctrl+Alt+E)");
    EXPECT_EQ(current_, "Hotkey disabled");
}

// The part before "|" is the short one; a text without a bar is used whole. 70 characters are cut
// to 63, while exactly 63 pass untouched.
TEST_F(HotkeyTest, TrayTipIsTheHintsShortPartCutTo63) {
    EXPECT_EQ(TQelTrayIcon::ShortHint("Sumwright 2.3b"), "Sumwright 2.3b");
    EXPECT_EQ(TQelTrayIcon::ShortHint("short|long part"), "short");
    EXPECT_EQ(TQelTrayIcon::ShortHint(QString(70, 'x')), QString(63, 'x'));
    EXPECT_EQ(TQelTrayIcon::ShortHint(QString(63, 'y')), QString(63, 'y'));
}

// The steps build on each other: clipboard, window state and beep count carry over from one press
// to the next, so their order matters.
TEST_F(HotkeyTest, PressInEachState) {
    Start();
    SetTrayAvailable(true);
    QClipboard* clipboard = QApplication::clipboard();

    // A formula is replaced by its result with one success beep, and a visible window stays as it
    // is.
    clipboard->setText("2+3");
    FWindow->WMHotKey();
    EXPECT_EQ(clipboard->text(), "5");
    EXPECT_EQ(FBeeps, 1);
    EXPECT_TRUE(FWindow->isVisible());

    // The clipboard still holds the "5" from the press above. A press on the program's own result
    // brings the window back and makes no sound.
    Tray()->Minimize();
    ASSERT_FALSE(FWindow->isVisible());
    FWindow->WMHotKey();
    EXPECT_TRUE(FWindow->isVisible()) << "the clipboard held its own result: the window comes back";
    EXPECT_FALSE(FWindow->isMinimized());
    EXPECT_EQ(FBeeps, 1);

    // An incomplete formula: the clipboard text survives, so the user can still correct it.
    clipboard->setText("2+");
    Tray()->Minimize();
    FWindow->WMHotKey();
    EXPECT_EQ(clipboard->text(), "2+");
    EXPECT_EQ(FBeeps, 2) << "the exclamation";
    EXPECT_FALSE(FWindow->isVisible()) << "a failure leaves the window where it was";

    // The empty string stands for empty text and nullptr for a cleared clipboard. The casts give
    // both entries one type, without which the list would not compile.
    for (const char* text : {static_cast<const char*>(""), static_cast<const char*>(nullptr)}) {
        if (text)
            clipboard->setText(text);
        else
            clipboard->clear();
        // On the first pass the window is still hidden after the failed press, and this changes
        // nothing; on the second it hides the window that the first pass brought back.
        Tray()->Minimize();
        FWindow->WMHotKey();
        EXPECT_TRUE(FWindow->isVisible()) << "no text: the window comes back";
    }
    // The count has not moved since the failure, so bringing the window back is silent.
    EXPECT_EQ(FBeeps, 2);
    EXPECT_EQ(FBeepKinds, std::vector<TBeep>({TBeep::Success, TBeep::Exclamation}))
        << "success and failure sound different";
}

TEST_F(HotkeyTest, PressIgnoredWhileTheDialogIsOpen) {
    Start();
    QApplication::clipboard()->setText("2+3");
    // Runs while the dialog is open: the press must leave the formula unevaluated. Closing the
    // dialog then lets the trigger below return.
    ExpectDialog([this](QWidget* dialog) {
        FWindow->WMHotKey();
        EXPECT_EQ(QApplication::clipboard()->text(), "2+3");
        dialog->close();
    });
    Item("pmoShortcut")->trigger();
    // Silence shows that the press was ignored rather than tried and failed.
    EXPECT_EQ(FBeeps, 0);
    FWindow->WMHotKey();
    EXPECT_EQ(QApplication::clipboard()->text(), "5") << "closed: presses count again";
}

// Text that cannot be evaluated costs one exclamation per press and stays on the clipboard
// unchanged; content without any text counts as an empty clipboard instead.
TEST_F(HotkeyTest, BadClipboardContentLeavesItAsItWas) {
    Start();
    QClipboard* clipboard = QApplication::clipboard();
    // Ten MiB of digits. The explicit length 5 in the third entry keeps the embedded NUL and the
    // "x" after it; without it the string would end at "2+3" and evaluate.
    const QString huge(10 * 1024 * 1024, '1');
    const QString bad[] = {huge, QString::fromLatin1("\xff\xfe\x01"), QString::fromUtf8("2+3\0x", 5),
                           QString::fromUtf8("\xe2\x82\xac+1")};
    for (const QString& text : bad) {
        clipboard->setText(text);
        FWindow->WMHotKey();
        // Only the first ten characters go into the message, or a failure would print the huge
        // text.
        EXPECT_EQ(clipboard->text(), text) << text.left(10).toStdString();
    }
    // One exclamation for each of the four texts and no success sound among them.
    EXPECT_EQ(FBeepKinds, std::vector<TBeep>(4, TBeep::Exclamation));
    // Binary data without text: nothing to evaluate, the window comes up
    // from the tray.
    SetTrayAvailable(true);
    Tray()->Minimize();
    ASSERT_FALSE(FWindow->isVisible());
    // The clipboard takes ownership in setMimeData, so this is not deleted here.
    auto* image = new QMimeData;
    image->setData("application/octet-stream", QByteArray("\x00\x01\x02", 3));
    clipboard->setMimeData(image);
    FWindow->WMHotKey();
    EXPECT_EQ(clipboard->mimeData()->data("application/octet-stream"), QByteArray("\x00\x01\x02", 3));
    // Still the four from the texts above: binary content makes no sound.
    EXPECT_EQ(FBeeps, 4);
    EXPECT_TRUE(FWindow->isVisible());
    EXPECT_FALSE(FWindow->isMinimized());
    EXPECT_FALSE(Tray()->IsMinimized());
}

// The spies count over the whole test, so each expected number includes the steps before it: a
// repeated minimise, or a restore of a window already up, must not add a signal.
TEST_F(HotkeyTest, MinimisingHidesTheWindowBehindTheTrayIcon) {
    Start();
    SetTrayAvailable(true);
    QSignalSpy minimizing(FWindow.get(), &TfrmMain::Minimizing);
    QSignalSpy restored(FWindow.get(), &TfrmMain::Restored);
    // What the window manager's minimise button does.
    FWindow->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(FWindow->isVisible()) << "the minimise button leaves only the icon";
    EXPECT_TRUE(Tray()->IsMinimized());
    EXPECT_EQ(minimizing.count(), 1);

    Tray()->Restore();
    EXPECT_TRUE(FWindow->isVisible());
    EXPECT_FALSE(FWindow->isMinimized());
    EXPECT_FALSE(Tray()->IsMinimized());
    EXPECT_EQ(restored.count(), 1);

    // The second call finds the window already minimised and must not emit Minimizing again.
    Tray()->Minimize();
    Tray()->Minimize();
    EXPECT_EQ(minimizing.count(), 2) << "minimising twice minimises once";
    // A double-click on the icon runs the menu's default item, "Restore".
    EXPECT_EQ(Tray()->PopupMenuR()->defaultAction(), Item("mniRestore"));
    // The signal is emitted by hand in place of a real double-click, which would need a desktop
    // showing the icon.
    emit Tray()->activated(QSystemTrayIcon::DoubleClick);
    EXPECT_TRUE(FWindow->isVisible());
    EXPECT_EQ(restored.count(), 2);

    Tray()->Restore();
    EXPECT_EQ(restored.count(), 2) << "not minimised: only brought to the front";
}

// The tray icon's minimised state must not follow the window's state flag: it ends with Restore,
// even when Qt already reports the hidden window as normal.
TEST_F(HotkeyTest, RestoreComesThroughWhenTheHiddenWindowWasMarkedNormal) {
    Start();
    SetTrayAvailable(true);
    QSignalSpy restored(FWindow.get(), &TfrmMain::Restored);
    FWindow->setWindowState(Qt::WindowMinimized);
    ASSERT_FALSE(FWindow->isVisible());
    // A window manager that withdraws the hidden window (xfwm4) makes Qt
    // report it as no longer minimised; that alone is no restore.
    FWindow->setWindowState(Qt::WindowNoState);
    EXPECT_EQ(restored.count(), 0);
    EXPECT_TRUE(Tray()->IsMinimized());

    Tray()->Restore();
    EXPECT_TRUE(FWindow->isVisible());
    EXPECT_FALSE(Tray()->IsMinimized());
    EXPECT_EQ(restored.count(), 1);
    // Shows that the odd restore left nothing behind that would make the next minimise do nothing.
    Tray()->Minimize();
    EXPECT_FALSE(FWindow->isVisible()) << "minimised again after such a restore";
}

// With no tray, hiding the window would leave no way back to it. It is therefore minimised in the
// ordinary way: Qt still calls it visible, and the tray icon still counts it as minimised so that
// "Restore" works.
TEST_F(HotkeyTest, WithoutATrayTheWindowStaysInTheTaskBar) {
    Start();
    SetTrayAvailable(false);
    Tray()->Minimize();
    EXPECT_TRUE(FWindow->isVisible());
    EXPECT_TRUE(FWindow->isMinimized());
    EXPECT_TRUE(Tray()->IsMinimized());
    Item("mniRestore")->trigger();
    EXPECT_FALSE(FWindow->isMinimized());
}

TEST_F(HotkeyTest, RestoringRunsFormShow) {
    Start();
    SetTrayAvailable(true);
    auto* list = Find<QListWidget>("lbxClipBrd");
    list->addItem("001 5");
    // Cleared so that the selection found at the end can only come from the restore.
    list->clearSelection();
    Tray()->Minimize();
    Tray()->Restore();
    EXPECT_TRUE(list->item(0)->isSelected()) << "FormShow selects the first custom clipboard entry";
}

TEST_F(HotkeyTest, StartMinimisedGoesToTheTray) {
    FDir.WriteSettings("[Options]\nStartMinimized=1\n");
    // Built by hand so that the tray probe is in place before the window is first shown.
    FWindow = std::make_unique<TfrmMain>(FDir.Place());
    SetTrayAvailable(true);
    FWindow->show();
    QSignalSpy fired(Find<QTimer>("tmrMinimize"), &QTimer::timeout);
    // wait() runs the event loop, without which the timer could not fire; five seconds is the
    // upper limit, not a fixed delay.
    ASSERT_TRUE(fired.wait(5000));
    EXPECT_FALSE(FWindow->isVisible());
    EXPECT_TRUE(Tray()->IsMinimized());
    Tray()->Restore();
    EXPECT_FALSE(Find<QTimer>("tmrMinimize")->isActive()) << "the mark went with the first minimise";
    // Minimised again before closing, to check that the StartMinimized option is still saved as 1
    // from that state.
    Tray()->Minimize();
    Stop();
    EXPECT_TRUE(FDir.ReadSettings().contains("\nStartMinimized=1\n"));
}

// The key a desktop really bound and the note on how the hotkey is taken.
TEST_F(HotkeyTest, DialogShowsBoundKeyAndNote) {
    // A bound key's text replaces the one derived from the code, except for code 0, which reads
    // "Hotkey disabled" whatever was bound.
    const struct {
        const char* name;
        int code;
        const char* shown;
        const char* note;
        const char* current;
    } rows[] = {
        {"the code's own text", 49221, "", "", "Ctrl+Alt+E"},
        {"the key the desktop bound", 49221, "Ctrl+Alt+K", "", "Ctrl+Alt+K"},
        {"no hotkey whatever was bound", 0, "Ctrl+Alt+K", "", "Hotkey disabled"},
        {"with a note", 0x2074, "", "Bind it by hand.", "Shift+F5"},
    };
    // The dialog's height follows its texts in the font; a note adds to it.
    const int plainHeight = TfrmHotkey(49221).height();
    for (const auto& row : rows) {
        // Never shown: labels and height are already settled by the constructor.
        TfrmHotkey dialog(row.code, nullptr, row.shown, row.note);
        EXPECT_EQ(dialog.findChild<TQelLabel*>("lblCur")->Caption(), row.current) << row.name;
        if (*row.note == '\0')
            EXPECT_EQ(dialog.height(), plainHeight) << row.name;
        else
            EXPECT_GT(dialog.height(), plainHeight) << row.name;
        auto* note = dialog.findChild<TQelLabel*>("lblNote");
        // Without a note the label must not exist at all, rather than be there empty.
        EXPECT_EQ(note != nullptr, *row.note != '\0') << row.name;
        // The check above does not stop the test, so a missing label must not be dereferenced
        // here.
        if (note) {
            EXPECT_EQ(note->Caption(), row.note) << row.name;
            EXPECT_LE(note->geometry().bottom(), dialog.height()) << row.name;
        }
    }
}

// The overload taking the key's text instead of its code: the text goes into the brackets as
// given, and a null string leaves the bare title, as code 0 does.
TEST_F(HotkeyTest, CaptionWithTheKeyBound) {
    const QString title = QStringLiteral("Sumwright ") + kProgramVersion;
    EXPECT_EQ(TfrmMain::MainCaption(QString("Ctrl+Alt+K")), title + "  (Ctrl+Alt+K)");
    EXPECT_EQ(TfrmMain::MainCaption(QString()), title);
}

}  // namespace
}  // namespace sw
