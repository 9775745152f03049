// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Decimal Comma option in the window: "," in everything the user reads
// and types (input, status line, panes, custom clipboard, variables, keypad,
// hotkey), "." typed still working, and "." in everything the settings file
// keeps.
#include "app/evaluation/Evaluation.h"
#include "app/variables/AddVar.h"
#include "app/variables/Vars.h"
#include "app/window/MainWindow.h"
#include "controls/Edit.h"
#include "controls/ListBox.h"

#include "WindowTest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace sw {
namespace {

// Plays a user's session and compares the two forms of a number: the one on the screen and the one
// that is stored. A test writes settings, starts the window, types or triggers menu items, then
// reads labels, lists or the clipboard. Stop() has to come before a look at the settings file, and
// a second Start() stands for the next session. Where a list paints its own rows there is no text
// to read, so pictures drawn with the option on and off are compared instead.
class DecimalCommaWindowTest : public test::TWindowTest {
protected:
    // Starts on `settings` with the option on, as a user who chose it before.
    TfrmMain& StartWithComma(const QByteArray& settings = {}) {
        // `settings` follows directly after the [Options] lines, so it has to open with a section
        // header of its own unless it adds further options.
        FDir.WriteSettings("[Options]\nDecimalComma=True\n" + settings);
        TfrmMain& window = Start();
        Input()->setFocus();
        return window;
    }
    // The searches in this text put "\n" on both sides of a line, so that a longer key or value
    // can't match by accident.
    QString SettingsText() const { return QString::fromUtf8(FDir.ReadSettings()); }
    TQelListBox* List(const char* name) const { return Find<TQelListBox>(name); }
};

TEST_F(DecimalCommaWindowTest, OffByDefaultAndTheMenuItemSwitchesIt) {
    Start();
    EXPECT_FALSE(Item("pmoDecimalComma")->isChecked());
    Evaluate("1/4");
    EXPECT_EQ(Shown(), "0.25");
    Evaluate("2,5*4");
    EXPECT_EQ(Error(), "'2,5' is not a valid floating point value") << "without the option";
    // The failed "2,5*4" left an error, so a result is brought back first; the switch is then seen
    // to rewrite it without a new evaluation.
    Evaluate("1/4");
    Item("pmoDecimalComma")->trigger();
    EXPECT_EQ(Shown(), "0,25") << "the result shown reads the new way";
    Stop();
    EXPECT_TRUE(SettingsText().contains("\nDecimalComma=True\n"));
}

TEST_F(DecimalCommaWindowTest, TypedAndShownWithACommaKeptWithAPoint) {
    StartWithComma();
    EXPECT_TRUE(Item("pmoDecimalComma")->isChecked());
    // The order matters, because r stands for the last result: "1.5+1" leaves 2.5, so "r/4" gives
    // 0.625. The dollar sign marks hexadecimal: $FF is 255, and half of it is 127.5.
    const struct {
        const char* typed;
        const char* shown;
    } rows[] = {
        {"2,5*4", "10"},  {"1/4", "0,25"},    {"1.5+1", "2,5"},  // a typed point still works
        {"r/4", "0,625"}, {"$FF/2", "127,5"}, {"-3,75", "-3,75"},
    };
    for (const auto& row : rows) {
        Evaluate(row.typed);
        EXPECT_EQ(Shown(), row.shown) << row.typed;
        EXPECT_EQ(Results().last(), row.shown) << row.typed;
        EXPECT_EQ(Entries().last(), row.typed) << "entries keep what was typed";
    }
    // Comes from the last row, "-3,75": shown with a comma, kept with a point.
    EXPECT_EQ(Feature<TEvaluation>().LastResult(), "-3.75") << "the last result is kept as the engine wrote it";
    Evaluate("2,5*4");
    QTest::keyClick(Input(), Qt::Key_Return);
    EXPECT_EQ(Input()->text(), "10");
    // The 10 above has no decimal sign, so a second result is needed to show that the comma
    // reaches the input.
    Evaluate("1/8");
    QTest::keyClick(Input(), Qt::Key_Return);
    EXPECT_EQ(Input()->text(), "0,125") << "Enter twice puts the result into the input as shown";
}

TEST_F(DecimalCommaWindowTest, HexadecimalRomanAndScientificResults) {
    StartWithComma();
    Item("pmoSci")->trigger();
    Evaluate("1234,5");
    EXPECT_EQ(Shown(), "1,2345E+03");
    Item("pmoHex")->trigger();
    Evaluate("255");
    EXPECT_EQ(Shown(), "$FF");
    Item("pmoRoman")->trigger();
    Evaluate("1999");
    EXPECT_EQ(Shown(), "mcmxcix");
    // Nothing is evaluated after this switch: the Roman result itself is written anew as 1999.
    Item("pmoDecimal")->trigger();
    EXPECT_EQ(Shown(), "1999");
}

TEST_F(DecimalCommaWindowTest, InputLineIsKeptWithAPointAndComesBackWithAComma) {
    StartWithComma();
    // Left unevaluated on purpose: this is about text still being typed when the window closes.
    Input()->SetText("2,5*4");
    Stop();
    EXPECT_TRUE(SettingsText().contains("\nedtInput.Text=2.5*4\n"));
    Start();
    EXPECT_EQ(Input()->text(), "2,5*4");
    Item("pmoDecimalComma")->trigger();
    EXPECT_EQ(Input()->text(), "2.5*4") << "the text being typed follows the switch";
}

TEST_F(DecimalCommaWindowTest, CustomClipboardStoresPointsAndShowsCommas) {
    StartWithComma(
        "[MainFormControls]\nlbxClipBrd.Visible=True\npmoBank.Checked=True\n"
        "[MainFormControls.lbxClipBrd.Items]\nCount=1\nItem0=0012.5\n");
    TQelListBox* list = List("lbxClipBrd");
    Input()->SetText("1,25");
    Input()->selectAll();
    FWindow->pumMainPopup(list);
    Item("pmoCBAdd")->trigger();
    // The new item took the number 000 and sorts before 001; its "1,25" was stored as "1.25".
    EXPECT_EQ(list->Items(), (QStringList{"0001.25", "0012.5"}));
    Input()->SetText("");
    // Row 1 is now "0012.5", so the paste gives "2,5" without the number. Below, c001 reads the
    // same item: 2.5 * 2 = 5.
    list->SetItemIndex(1);
    Item("pmoCBPaste")->trigger();
    EXPECT_EQ(Input()->text(), "2,5");
    Evaluate("c001*2");
    EXPECT_EQ(Shown(), "5");

    EXPECT_EQ(list->SpokenItemText("0012.5"), "001: 2,5") << "a screen reader hears what is shown";

    // The list draws "2,5" where it keeps "2.5".
    list->SetItemIndex(-1);
    const QImage withComma = list->viewport()->grab().toImage();
    Item("pmoDecimalComma")->trigger();
    EXPECT_NE(list->viewport()->grab().toImage(), withComma);
    // With the option off, items that really contain commas must give the first picture again.
    // That shows the option changes the decimal sign in the drawing and nothing else.
    list->SetItemText(0, "0001,25");
    list->SetItemText(1, "0012,5");
    EXPECT_EQ(list->viewport()->grab().toImage(), withComma);
}

TEST_F(DecimalCommaWindowTest, VariablesShowCommasAndKeepPoints) {
    StartWithComma("[CustomVariables.lbxVars.Items]\nCount=1\nItem0=rate=0.2\n");
    Evaluate("100*rate");
    EXPECT_EQ(Shown(), "20");
    QTest::keyClick(Input(), Qt::Key_F2);
    auto* vars = FWindow->findChild<TfrmVars*>("frmVars");
    ASSERT_NE(vars, nullptr);
    TQelListBox* list = List("lbxVars");
    const QRect rect(0, 0, 300, TfrmVars::kItemHeight);
    // Draws row 0 through the window's own drawing method into a picture in memory, so neither
    // focus nor selection plays a part.
    const auto drawn = [&] {
        QImage image(rect.size(), QImage::Format_RGB32);
        // A new QImage starts with undefined pixels; without the fill, two equal drawings could
        // still compare as different.
        image.fill(Qt::white);
        QPainter canvas(&image);
        canvas.setFont(list->font());
        vars->lbxVarsDrawText(list, &canvas, 0, rect);
        return image;
    };
    const QImage withComma = drawn();
    EXPECT_EQ(list->SpokenItemText("rate=0.2"), "rate = 0,2");
    list->SetItemText(0, "rate=0,2");
    Item("pmoDecimalComma")->trigger();
    EXPECT_EQ(drawn(), withComma) << "\"0.2\" is drawn as \"0,2\"";
    // The option goes back on and the item back to its point, since the dialog below is expected
    // to offer "0,2".
    Item("pmoDecimalComma")->trigger();
    list->SetItemText(0, "rate=0.2");

    // Set up before EditVariable, which opens the dialog and returns only after Return has closed
    // it. The user sees "0,2" and types "0,3", but the caller gets "0.3".
    ExpectDialog([](QWidget* dialog) {
        auto* editor = qobject_cast<TfrmAddVar*>(dialog);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->ValueField()->text(), "0,2");
        editor->ValueField()->SetText("0,3");
        QTest::keyClick(editor->ValueField(), Qt::Key_Return);
    });
    EXPECT_EQ(vars->EditVariable("rate", "0.2"), "0.3");
}

TEST_F(DecimalCommaWindowTest, KeypadPointKeyTypesAComma) {
    StartWithComma();
    QWidget* point = Control("kpP");
    Input()->SetText("1");
    // Puts the caret behind the "1", where the key's character has to land.
    Input()->setCursorPosition(1);
    // The click goes to the native window, so the centre of the key is mapped into the window's
    // coordinates.
    QTest::mouseClick(FWindow->windowHandle(), Qt::LeftButton, {}, point->mapTo(FWindow.get(), point->rect().center()));
    EXPECT_EQ(Input()->text(), "1,");
}

TEST_F(DecimalCommaWindowTest, HotkeyReadsAndAnswersWithTheComma) {
    StartWithComma();
    QClipboard* clipboard = QApplication::clipboard();
    // Each copied text is replaced by its result. The last two rows are the same sum typed with
    // either sign, and both answer with a comma.
    const struct {
        const char* copied;
        const char* replaced;
    } rows[] = {{"2,5*4", "10"}, {"1/4", "0,25"}, {"1,5+1", "2,5"}, {"1.5+1", "2,5"}};
    for (const auto& row : rows) {
        clipboard->setText(row.copied);
        FWindow->WMHotKey();
        EXPECT_EQ(clipboard->text(), row.replaced) << row.copied;
    }
}

}  // namespace
}  // namespace sw
