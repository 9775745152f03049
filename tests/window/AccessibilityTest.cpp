// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a screen reader reads it through Qt's accessibility
// interfaces: the keypad keys as push buttons pressed through the interface,
// every control named, list items read as shown, and the Tab order from the
// input line. (The announcement of a new result needs the accessibility
// bridge: tests/e2e/Accessibility.sh hears it.)
#include "app/keypad/KeypadRules.h"
#include "app/window/Accessibility.h"
#include "app/window/MainWindow.h"
#include "controls/Announcer.h"
#include "controls/ComboBox.h"
#include "controls/Edit.h"
#include "controls/Label.h"
#include "controls/ListBox.h"

#include "WindowTest.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace sw {
namespace {

// Starts the main window with two clipboard entries and one variable, then looks controls up by
// object name and compares the role, name and description of their interfaces with values written
// out in tables. Input arrives both as press actions on the interfaces and as real key events, and
// its effect is read back from the window. Most tests only query, but the steps of the
// announcement test share one window and depend on their order, each starting in the mode the one
// before left.
const QByteArray kSettings =
    "[MainFormControls]\npmoBank.Checked=True\nlbxClipBrd.Visible=True\n"
    "[MainFormControls.lbxClipBrd.Items]\nCount=2\nItem0=00140\nItem1=0072*3\n"
    "[CustomVariables.lbxVars.Items]\nCount=1\nItem0=rate=0.2\n";

class AccessibilityTest : public test::TWindowTest {
protected:
    // The base class is set up first, and the settings are written before Start reads them. The
    // focus is then put on the input line, so each test begins from the same place.
    void SetUp() override {
        TWindowTest::SetUp();
        FDir.WriteSettings(kSettings);
        Start();
        Input()->setFocus();
    }

    TQelEdit* Input() const { return Find<TQelEdit>("edtInput"); }
    // Qt keeps ownership of the returned interface, so the tests do not delete it. Name and
    // Description use it without a null check and are meant for objects that have one.
    static QAccessibleInterface* Interface(QObject* object) { return QAccessible::queryAccessibleInterface(object); }
    static QString Name(QObject* object) { return Interface(object)->text(QAccessible::Name); }
    static QString Description(QObject* object) { return Interface(object)->text(QAccessible::Description); }
    // Presses `key` as a screen reader does: the press action of its interface.
    void PressThroughInterface(const char* keyName) {
        QAccessibleInterface* key = Interface(Control(keyName));
        // Leaves only this helper when it fails; the calling test goes on with its next key.
        ASSERT_NE(key->actionInterface(), nullptr) << keyName;
        key->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
};

TEST_F(AccessibilityTest, KeypadKeysArePushButtonsNamedByWhatTheyType) {
    // Runs over the keypad's own table, so a key added there is checked without a change here.
    for (const TKeypadKey& row : kKeypadKeys) {
        QAccessibleInterface* key = Interface(Control(row.Name));
        ASSERT_NE(key, nullptr) << row.Name;
        EXPECT_EQ(key->role(), QAccessible::Button) << row.Name;
        EXPECT_EQ(key->text(QAccessible::Name).toStdString(), KeySpokenName(row)) << row.Name;
        EXPECT_EQ(key->text(QAccessible::Description), QString::fromUtf8(row.Hint)) << row.Name;
        ASSERT_NE(key->actionInterface(), nullptr) << row.Name;
        // Compares the complete list: a press is the only action a key may offer.
        EXPECT_EQ(key->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()})
            << row.Name;
    }
    // Literal names for two keys, because the loop takes its expectation from KeySpokenName and
    // would agree with a mistake made there.
    EXPECT_EQ(Name(Control("kpP")), "Point");
    EXPECT_EQ(Name(Control("kpD")), "Divide");
    EXPECT_EQ(Description(Control("kpD")), "Divide, Mod");
}

TEST_F(AccessibilityTest, PressingKeysThroughTheInterfaceTypesAndCalculates) {
    // kpA types the plus sign, so the three keys make 7+2; kpE then calculates it.
    for (const char* key : {"kp7", "kpA", "kp2"}) PressThroughInterface(key);
    EXPECT_EQ(Input()->text(), "7+2");
    PressThroughInterface("kpE");
    EXPECT_EQ(Find<TQelLabel>("lblResult")->Caption(), "9");
    EXPECT_EQ(Name(Control("lblResult")), "9") << "the status line reads as its result";
    EXPECT_EQ(Description(Control("lblResult")), "Result");
}

TEST_F(AccessibilityTest, EveryControlHasItsName) {
    // What a screen reader says of each control, written out here: a name
    // changed in the window's table must change here too.
    const struct {
        const char* control;
        const char* name;         // none: the control reads as the text it shows
        const char* description;  // none: the tooltip, if any, stands for it
    } spoken[] = {
        {"pnlMain", "Calculator", nullptr},
        {"memRes", "Previous Results", nullptr},
        {"memEnt", "Previous Expressions", nullptr},
        {"edtInput", "Current Expression", nullptr},
        {"pnlInfo", "Status Line", nullptr},
        {"pnlInfo2", "Result and Error", nullptr},
        {"lblResult", nullptr, "Result"},
        {"lblError", nullptr, "Error"},
        {"imgArrow", "More", "The result is wider than the status line"},
        {"spl", "Splitter", nullptr},
        {"pnlKeypad", "Keypad and Custom Clipboard", nullptr},
        {"pnlKeys", "Keypad", nullptr},
        {"lbxClipBrd", "Custom Clipboard", nullptr},
        {"pnlCategories", "Unit Categories", nullptr},
    };
    for (const auto& row : spoken) {
        // A null name or description is left unchecked here; it does not mean that an empty text
        // is expected.
        if (row.name) {
            EXPECT_EQ(Name(Control(row.control)), row.name) << row.control;
        }
        if (row.description) {
            EXPECT_EQ(Description(Control(row.control)), row.description) << row.control;
        }
    }
    // Catches a control added to the window's table without a row above, which the loop alone
    // could not notice.
    EXPECT_EQ(std::size(spoken), kMainWindowAccessibility.size()) << "every control of the window's table is here";
    const struct {
        const char* control;
        QAccessible::Role role;
        const char* name;
    } rows[] = {
        {"edtInput", QAccessible::EditableText, "Current Expression"},
        {"memRes", QAccessible::EditableText, "Previous Results"},
        {"lbxClipBrd", QAccessible::List, "Custom Clipboard"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Interface(Control(row.control))->role(), row.role) << row.control;
        EXPECT_EQ(Name(Control(row.control)), row.name) << row.control;
    }
    EXPECT_EQ(Interface(FWindow.get())->role(), QAccessible::Window);
    EXPECT_EQ(Interface(Control("pnlMain"))->role(), QAccessible::Grouping) << "a panel, not a frame";
    // Every category combo reads as its category and its unit, with no label
    // beside it: a screen reader reads a labelled combo box by its label alone.
    const QList<TQelComboBox*> combos = FWindow->findChildren<TQelComboBox*>();
    // Without this the loop over the combos would pass on an empty list.
    ASSERT_FALSE(combos.isEmpty());
    QStringList names;
    for (TQelComboBox* combo : combos) {
        QAccessibleInterface* box = Interface(combo);
        EXPECT_EQ(box->role(), QAccessible::ComboBox);
        EXPECT_TRUE(box->relations(QAccessible::Label).isEmpty()) << combo->objectName().toStdString();
        EXPECT_EQ(box->text(QAccessible::Value), combo->currentText());
        names << box->text(QAccessible::Name);
    }
    EXPECT_TRUE(names.contains("Length: m  (meters)")) << names.join(", ").toStdString();
    auto* length = FWindow->findChild<TQelComboBox*>("cbxCat0");
    ASSERT_NE(length, nullptr);
    // The text has to match the item exactly, two blanks included. The name must then follow the
    // newly chosen unit and not keep the one from the start.
    length->setCurrentIndex(length->findText("km  (kilometers)"));
    EXPECT_EQ(Interface(length)->text(QAccessible::Name), "Length: km  (kilometers)");
}

TEST_F(AccessibilityTest, ListItemsReadAsShown) {
    QAccessibleInterface* list = Interface(Control("lbxClipBrd"));
    ASSERT_EQ(list->childCount(), 2);
    // The first three characters of a stored entry are its label and the rest its content: "00140"
    // reads as 001 and 40, and "0072*3" as 007 and 2*3.
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), "001: 40");
    EXPECT_EQ(list->child(1)->text(QAccessible::Name), "007: 2*3");

    // F2 makes the variables window, so lbxVars can be found only after this key.
    QTest::keyClick(Input(), Qt::Key_F2);
    auto* variables = FWindow->findChild<TQelListBox*>("lbxVars");
    ASSERT_NE(variables, nullptr);
    QAccessibleInterface* variableList = Interface(variables);
    EXPECT_EQ(variableList->text(QAccessible::Name), "Variables");
    ASSERT_EQ(variableList->childCount(), 1);
    // Stored as rate=0.2, but read with blanks around the sign, as the interface gives the shown
    // text and not the stored one.
    EXPECT_EQ(variableList->child(0)->text(QAccessible::Name), "rate = 0.2");
}

// What the window's announcer was last told to say after each step: the
// notification a screen reader reads at once (the Orca run hears it).
TEST_F(AccessibilityTest, EachOutcomeAndChangeOfModeIsAnnounced) {
    auto* announcer = FWindow->findChild<TQelAnnouncer*>();
    ASSERT_NE(announcer, nullptr);
    // Returns a function instead of pressing at once: the table is built before its first step
    // runs, and the key must arrive when its turn comes.
    const auto pressKey = [this](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        return [this, key, modifiers] { QTest::keyClick(Input(), key, modifiers); };
    };
    struct TStep {
        const char* What;
        std::function<void()> Do;
        const char* Said;
    };
    // The order matters. Ctrl+H makes the repeated Enter give $9, and Ctrl+D has to undo it for
    // the last row to say 42 in decimal. Stay on Top is on at the start, so its first toggle says
    // off, and the second Ctrl+U restores the size.
    const std::vector<TStep> steps = {
        {"7+2 Enter", [this] { Evaluate("7+2"); }, "9"},
        {"Ctrl+H", pressKey(Qt::Key_H, Qt::ControlModifier), "Hexadecimal"},
        // The same expression again: its result, now hexadecimal, replaces it.
        {"Enter again", pressKey(Qt::Key_Return, Qt::NoModifier), "$9"},
        {"Ctrl+D", pressKey(Qt::Key_D, Qt::ControlModifier), "Decimal"},
        {"Ctrl+T", pressKey(Qt::Key_T, Qt::ControlModifier), "Stay on Top off"},
        {"Ctrl+U", pressKey(Qt::Key_U, Qt::ControlModifier), "Shrunk on"},
        {"Ctrl+U again", pressKey(Qt::Key_U, Qt::ControlModifier), "Shrunk off"},
        {"1/0 Enter", [this] { Evaluate("1/0"); }, "Division by zero undefined"},
        {"6*7 on the keypad",
         [this] {
             // Starts from an empty line, so the expression consists of the four keys alone.
             Input()->SetText("");
             for (const char* key : {"kp6", "kpM", "kp7", "kpE"}) PressThroughInterface(key);
         },
         "42"},
    };
    for (const TStep& step : steps) {
        step.Do();
        // The announcer is asked after each step, since it hands out only its latest text and a
        // later step would cover a wrong one.
        EXPECT_EQ(announcer->LastAnnouncement(), step.Said) << step.What;
    }
}

// Orca speaks a check box's state and an item's accelerator, the third
// part of its key binding; a plain menu item's unchecked state it never says.
TEST_F(AccessibilityTest, MenuItemsSayTheirCheckAndTheirShortcut) {
    struct TItem {
        const char* Name;
        QAccessible::Role Role;
        const char* Text;
        const char* Shortcut;
    };
    const std::vector<TItem> items = {
        {"pmoFont", QAccessible::MenuItem, "Font...", "Ctrl+F"},
        {"pmoTop", QAccessible::CheckBox, "Stay on Top", "Ctrl+T"},
        {"pmoBank", QAccessible::CheckBox, "Clipboard", "Ctrl+B"},
        {"pmoHex", QAccessible::RadioButton, "Hexadecimal", "Ctrl+H"},
        {"pmoAbout", QAccessible::MenuItem, "About...", ""},
    };
    for (const TItem& row : items) {
        auto* action = FWindow->findChild<QAction*>(row.Name);
        ASSERT_NE(action, nullptr) << row.Name;
        QAccessibleInterface* item = Interface(action);
        ASSERT_NE(item, nullptr) << row.Name;
        EXPECT_EQ(item->role(), row.Role) << row.Name;
        EXPECT_EQ(item->text(QAccessible::Name), row.Text) << row.Name;
        // Compared with the action itself rather than a fixed value, so the row holds whether or
        // not the settings have the item checked.
        EXPECT_EQ(item->state().checkable, action->isCheckable()) << row.Name;
        EXPECT_EQ(item->state().checked, action->isChecked()) << row.Name;
        const QStringList binding =
            item->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction());
        // The two leading semicolons stand for the binding's empty first and second parts. An item
        // without a shortcut has no binding at all, not three empty parts.
        EXPECT_EQ(binding.join(';'), QString(row.Shortcut).isEmpty() ? QString() : ";;" + QString(row.Shortcut))
            << row.Name;
        // The menu finds the item at its place, whatever its role.
        QAccessibleInterface* menu = item->parent();
        ASSERT_NE(menu, nullptr) << row.Name;
        // Going from item to index and back must return the same interface, otherwise a reader
        // moving through the menu would land on another item.
        EXPECT_EQ(menu->child(menu->indexOfChild(item)), item) << row.Name;
    }
    auto* view = FWindow->findChild<QMenu*>("pmoPanels");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Interface(view)->role(), QAccessible::PopupMenu);
    EXPECT_EQ(Interface(view)->text(QAccessible::Name), "View");
    EXPECT_EQ(Interface(view)->parent()->object(), view->menuAction()) << "a submenu hangs under its item";
}

TEST_F(AccessibilityTest, TabGoesFromTheInputThroughThePanesToTheClipboardAndTheCategories) {
    // The stops must be direct neighbours: after memRes comes lbxClipBrd, so memEnt is no Tab stop
    // between them.
    const std::vector<const char*> order = {"edtInput", "memRes", "lbxClipBrd"};
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        // The focus chain also holds widgets that Tab passes over, so the walk goes on to the next
        // one that is visible and accepts Tab. The chain is a ring, so at worst the walk comes
        // back to the control it started from, and the name check then fails.
        QWidget* next = Control(order[i])->nextInFocusChain();
        while (next && !(next->focusPolicy() & Qt::TabFocus && next->isVisible())) next = next->nextInFocusChain();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->objectName().toStdString(), order[i + 1]) << "after " << order[i];
    }
    QWidget* afterClipboard = Control("lbxClipBrd")->nextInFocusChain();
    while (afterClipboard && !(afterClipboard->focusPolicy() & Qt::TabFocus && afterClipboard->isVisible()))
        afterClipboard = afterClipboard->nextInFocusChain();
    // Any category combo will do here, as only the kind of the next stop matters and not which
    // category comes first.
    EXPECT_NE(qobject_cast<TQelComboBox*>(afterClipboard), nullptr) << "the category combos follow";
}

}  // namespace
}  // namespace sw
