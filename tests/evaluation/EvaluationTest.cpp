// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's evaluation workflow through real key events: Enter and
// Enter again, continue-with-result, the history keys, errors in the status
// line and the unrecognised-error report, the result formats, Evaluate
// Clipboard and the names the window resolves.
#include "app/clipboard/ClipboardBank.h"
#include "app/evaluation/Evaluation.h"
#include "app/hotkey/ClipboardEvaluation.h"
#include "app/hotkey/Hotkey.h"
#include "app/window/MainWindow.h"
#include "controls/Beep.h"
#include "controls/Edit.h"
#include "controls/ErrorReport.h"
#include "controls/Label.h"
#include "controls/Memo.h"
#include "platform/FontDialog.h"

#include "WindowTest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace sw {
namespace {

// Characters a US keyboard types with Shift held.
const QString kShifted = ")!@#$%^&*(:+<_>?~{|}\"ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Drives the main window from outside: tests type into the input line, trigger menu items or set
// the clipboard, then compare the panes, the status line, the clipboard or the settings file.
// Enter passes the expression to TEvaluation, which adds it to the entries and either shows and
// remembers a result or shows an error; whether the input is then wholly selected decides what the
// next key does. SetUp records links instead of opening them and empties the clipboard. A restart
// closes and destroys FWindow before building another on the same FDir.
class EvaluationTest : public test::TWindowTest {
protected:
    void SetUp() override {
        TWindowTest::SetUp();
        Start();
        // Returns true, so the evaluation sees the link as opened while no mail program starts.
        Feature<TEvaluation>().SetUrlOpener([this](const QUrl& url) {
            openedUrls_ << url;
            return true;
        });
        Input()->setFocus();
        // The clipboard belongs to the application, so text from an earlier test would otherwise
        // still be there.
        QApplication::clipboard()->clear();
    }

    // An empty input counts as wholly selected, since both texts are empty;
    // UpAndDownWalkTheEntries relies on that where Down empties the line.
    bool InputWhollySelected() const { return Input()->selectedText() == Input()->text(); }

    // Types `text` with real key presses, Shift held where a US keyboard needs it.
    void Type(const QString& text) {
        // Each character is sent as its own key, so after an evaluation the first one alone
        // decides whether the selection is replaced or continued. toLatin1 yields 0 outside
        // Latin-1, which limits this helper to such text.
        for (const QChar c : text) {
            const Qt::KeyboardModifiers modifiers = kShifted.contains(c) ? Qt::ShiftModifier : Qt::NoModifier;
            QTest::keyClick(Input(), c.toLatin1(), modifiers);
        }
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Input(), key, modifiers);
    }
    // Clears the input with Backspace, types `text` and presses Enter: here
    // every key goes through the input line's handling, where the shared
    // Evaluate sets the text at once.
    void Evaluate(const QString& text) {
        Input()->selectAll();
        // Without this, an operator typed first over a wholly selected expression would continue
        // it instead of starting a new one.
        Press(Qt::Key_Backspace);
        // A failed ASSERT leaves this helper but not the calling test, which goes on to its own
        // checks.
        ASSERT_EQ(Input()->text(), "");
        Type(text);
        ASSERT_EQ(Input()->text(), text);
        Press(Qt::Key_Return);
    }

    QList<QUrl> openedUrls_;
};

// ---- Enter ----

TEST_F(EvaluationTest, EnterTwiceShowsTheResultAndOnceMoreEvaluatesIt) {
    Type("2+3");
    Press(Qt::Key_Return);
    EXPECT_EQ(Entries(), QStringList({"2+3"}));
    EXPECT_EQ(Results(), QStringList({"5"}));
    EXPECT_EQ(Shown(), "5");
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(Input()->text(), "2+3");
    // The selection left by Enter is what lets the next key replace or continue the expression.
    EXPECT_EQ(Input()->selectedText(), "2+3");
    EXPECT_EQ(Feature<TEvaluation>().LastExpression(), "2+3");
    EXPECT_EQ(Feature<TEvaluation>().LastResult(), "5");

    // The input still holds the last expression and no error shows, so this Enter fetches the
    // result instead of evaluating.
    Press(Qt::Key_Return);
    EXPECT_EQ(Input()->text(), "5");
    EXPECT_EQ(Input()->selectedText(), "5");
    EXPECT_EQ(Entries(), QStringList({"2+3"})) << "nothing added";
    EXPECT_EQ(Results(), QStringList({"5"}));

    // 5 is not the last expression, which is 2+3, so it is evaluated as a new entry.
    Press(Qt::Key_Return);
    EXPECT_EQ(Entries(), QStringList({"2+3", "5"}));
    EXPECT_EQ(Results(), QStringList({"5", "5"}));
    EXPECT_EQ(Input()->selectedText(), "5");
}

// SelStart counts the characters before the selection, line break included: 2+3 and its break make
// 4, while 5 and its break make 2.
TEST_F(EvaluationTest, NewLinesAreSelectedInBothPanes) {
    Evaluate("2+3");
    Evaluate("10/4");
    auto* entries = Find<TQelMemo>("memEnt");
    auto* results = Find<TQelMemo>("memRes");
    EXPECT_EQ(entries->textCursor().selectedText(), "10/4");
    EXPECT_EQ(entries->SelStart(), 4);
    EXPECT_EQ(results->textCursor().selectedText(), "2.5");
    EXPECT_EQ(results->SelStart(), 2);
}

TEST_F(EvaluationTest, EnterOnABlankInputChangesNothingButSelectsIt) {
    Type("   ");
    Input()->setCursorPosition(1);
    Press(Qt::Key_Return);
    EXPECT_TRUE(Entries().isEmpty());
    EXPECT_TRUE(Results().isEmpty());
    EXPECT_EQ(Input()->selectedText(), "   ");
    EXPECT_EQ(Feature<TEvaluation>().History().HistoryIndex(), 0);
}

// r stands for the last result, so the same text means 5*2 the first time and 10*2 the second.
// With an expression that has no r, the second Enter would put the result into the input.
TEST_F(EvaluationTest, LastResultIsEvaluatedAgainOnTheSecondEnter) {
    Evaluate("2+3");
    Type("r*2");
    EXPECT_EQ(Input()->text(), "r*2") << "a letter replaces the selected expression";
    Press(Qt::Key_Return);
    EXPECT_EQ(Shown(), "10");
    EXPECT_TRUE(Feature<TEvaluation>().RecalcNeeded());
    Press(Qt::Key_Return);
    EXPECT_EQ(Shown(), "20") << "r has changed, so the expression is evaluated again";
    EXPECT_EQ(Input()->text(), "r*2");
    EXPECT_EQ(Entries(), QStringList({"2+3", "r*2", "r*2"}));
    EXPECT_EQ(Results(), QStringList({"5", "10", "20"}));
}

TEST_F(EvaluationTest, LastResultBeforeAnyResultIsZero) {
    Evaluate("r+7");
    EXPECT_EQ(Shown(), "7");
}

// ---- Continue-with-result ----

TEST_F(EvaluationTest, KeysAfterAnEvaluation) {
    // An operator is added to the selected expression, and ) puts the whole of it in parentheses.
    // A digit, a letter, a point or ( begins a new expression and replaces it.
    const struct {
        const char* typed;
        const char* expected;
    } rows[] = {
        {")", "(2+3)"}, {"*", "2+3*"}, {"-", "2+3-"}, {"^", "2+3^"}, {"!", "2+3!"},
        {"7", "7"},     {"(", "("},    {"a", "a"},    {".", "."},
    };
    for (const auto& row : rows) {
        // Another expression first, so that Enter on 2+3 evaluates it.
        Evaluate("1");
        Evaluate("2+3");
        ASSERT_EQ(Input()->selectedText(), "2+3");
        Type(row.typed);
        EXPECT_EQ(Input()->text(), row.expected) << row.typed;
        EXPECT_EQ(Input()->selectedText(), "") << row.typed;
        EXPECT_EQ(Input()->cursorPosition(), Input()->text().size()) << row.typed;
    }
}

// The character typed decides, whatever key and modifiers typed it: German
// "/" is Shift+7 and "~" AltGr++, French "*" and ")" need no Shift.
TEST_F(EvaluationTest, OperatorsOfOtherLayoutsAfterAnEvaluation) {
    // The last row holds Shift but types the character 7, so it replaces the expression as a plain
    // 7 does.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* expected;
    } rows[] = {
        {Qt::Key_Slash, Qt::ShiftModifier, "2+3/"},  {Qt::Key_AsciiTilde, Qt::NoModifier, "2+3~"},
        {Qt::Key_Asterisk, Qt::NoModifier, "2+3*"},  {Qt::Key_ParenRight, Qt::NoModifier, "(2+3)"},
        {Qt::Key_Minus, Qt::KeypadModifier, "2+3-"}, {Qt::Key_Slash, Qt::KeypadModifier, "2+3/"},
        {Qt::Key_7, Qt::ShiftModifier, "7"},
    };
    for (const auto& row : rows) {
        Evaluate("1");
        Evaluate("2+3");
        ASSERT_EQ(Input()->selectedText(), "2+3");
        Press(row.key, row.modifiers);
        EXPECT_EQ(Input()->text(), row.expected) << row.expected;
    }
}

// A dead key's character comes as an input method's commit, with no key
// press: "^" then space, "~" then space, or "^2" when the two do not compose.
TEST_F(EvaluationTest, ComposedCharactersAfterAnEvaluation) {
    // The first character committed decides for the whole text: ^2 is added after the 6, while a
    // superscript two is no operator and replaces it.
    const struct {
        const char* committed;
        const char* expected;
    } rows[] = {
        {"^", "6^"}, {"~", "6~"}, {"^2", "6^2"}, {")", "(6)"}, {"\u00b2", "\u00b2"}, {"2", "2"},
    };
    for (const auto& row : rows) {
        Evaluate("1");
        Evaluate("6");
        ASSERT_EQ(Input()->selectedText(), "6");
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8(row.committed));
        QApplication::sendEvent(Input(), &commit);
        EXPECT_EQ(Input()->text(), QString::fromUtf8(row.expected)) << row.committed;
    }
    Evaluate("6");
    QInputMethodEvent commit;
    commit.setCommitString("^2");
    QApplication::sendEvent(Input(), &commit);
    Press(Qt::Key_Return);
    EXPECT_EQ(Shown(), "36");
}

TEST_F(EvaluationTest, OperatorOnThePartlySelectedInputReplacesTheSelection) {
    Type("2+3");
    // Continuing needs the whole input selected; here only the 2 is, so * takes its place as in
    // ordinary editing.
    Input()->setSelection(0, 1);
    Type("*");
    EXPECT_EQ(Input()->text(), "*+3");
}

TEST_F(EvaluationTest, OperatorAfterEnterTwiceGoesOnFromTheResult) {
    Evaluate("2+3");
    Press(Qt::Key_Return);
    Type("*4");
    Press(Qt::Key_Return);
    EXPECT_EQ(Shown(), "20");
    EXPECT_EQ(Entries(), QStringList({"2+3", "5*4"}));
}

// ---- History ----

TEST_F(EvaluationTest, UpOnAnEmptyHistorySetsTheTextAsideAndBringsItBack) {
    // An unfinished expression that was not entered: it is in neither pane, so the history keys
    // have to bring it back.
    Type("7*");
    Press(Qt::Key_Up);
    EXPECT_EQ(Input()->text(), "");
    Press(Qt::Key_Up);
    EXPECT_EQ(Input()->text(), "7*");
    EXPECT_TRUE(InputWhollySelected());
}

TEST_F(EvaluationTest, UpAndDownWalkTheEntries) {
    Evaluate("1+1");
    Evaluate("2+2");
    // Not entered, so it is held past the newest entry. Up stops at the oldest, 1+1; Down comes
    // back through 2+2 to the 9 and then to an empty line, from which Up returns to the 9.
    Type("9");
    const struct {
        Qt::Key key;
        const char* input;
    } steps[] = {
        {Qt::Key_Up, "2+2"}, {Qt::Key_Up, "1+1"}, {Qt::Key_Up, "1+1"}, {Qt::Key_Down, "2+2"},
        {Qt::Key_Down, "9"}, {Qt::Key_Down, ""},  {Qt::Key_Up, "9"},
    };
    for (const auto& step : steps) {
        Press(step.key);
        EXPECT_EQ(Input()->text(), step.input) << (step.key == Qt::Key_Up ? "Up to " : "Down to ") << step.input;
        EXPECT_TRUE(InputWhollySelected()) << step.input;
    }
}

TEST_F(EvaluationTest, DownAfterAnEvaluationEmptiesTheInput) {
    Evaluate("2+3");
    Press(Qt::Key_Down);
    EXPECT_EQ(Input()->text(), "");
    Press(Qt::Key_Up);
    EXPECT_EQ(Input()->text(), "2+3");
}

// ---- Errors ----

TEST_F(EvaluationTest, EngineErrorShowsInRedAndKeepsTheInput) {
    Evaluate("2*");
    EXPECT_EQ(Error(), "Missing operand");
    EXPECT_EQ(Find<QWidget>("lblError")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Input()->text(), "2*");
    EXPECT_EQ(Input()->selectedText(), "") << "not selected, so it can be corrected";
    EXPECT_EQ(Input()->cursorPosition(), 2);
    // A failing expression is added to the entries but not to the results, so the panes may differ
    // in their number of lines.
    EXPECT_EQ(Entries(), QStringList({"2*"}));
    EXPECT_TRUE(Results().isEmpty());
    EXPECT_EQ(Feature<TEvaluation>().LastExpression(), "");
    for (const char* hinted : {"lblResult", "lblError", "pnlInfo2"})
        EXPECT_EQ(Find<QWidget>(hinted)->toolTip(), "Error in Expression") << hinted;

    Press(Qt::Key_Return);
    EXPECT_EQ(Entries(), QStringList({"2*", "2*"})) << "an error shows, so Enter evaluates again";
    EXPECT_EQ(Error(), "Missing operand");

    // The cursor was left at the end with nothing selected, so the 3 completes the expression:
    // 2*3.
    Type("3");
    EXPECT_EQ(Input()->text(), "2*3");
    Press(Qt::Key_Return);
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(Shown(), "6");
    EXPECT_EQ(Find<QWidget>("lblResult")->toolTip(), "6");
}

TEST_F(EvaluationTest, ErrorAfterAResultKeepsTheLastResult) {
    Evaluate("2+3");
    Evaluate("2+3+");
    EXPECT_EQ(Feature<TEvaluation>().LastResult(), "5");
    EXPECT_EQ(Feature<TEvaluation>().LastExpression(), "2+3");
    EXPECT_EQ(Results(), QStringList({"5"}));
    // 2+3 is still the last expression. Had no error been showing, this Enter would have put 5
    // into the input and added no line.
    Evaluate("2+3");
    EXPECT_EQ(Input()->text(), "2+3") << "the error label was set, so 2+3 is evaluated again";
    EXPECT_EQ(Results(), QStringList({"5", "5"}));
}

// A fault that no evaluation error stands for: the variables lookup itself fails.
void BreakVariableLookup(TEvaluation& evaluation, TClipboardBank& bank) {
    // Both sources are set in one call, so the clipboard bank is passed along with the failing
    // lookup. The bank is held by reference and must outlive the evaluation's use of it.
    evaluation.SetOperandSources(
        [](std::string_view name) -> std::optional<std::string> {
            if (name == "broken") throw std::logic_error("the variables list is gone");
            return std::nullopt;
        },
        [&bank] { return bank.Entries(); });
}

TEST_F(EvaluationTest, FaultsInFunctionsAndConversionsAreShownInTheStatusLine) {
    // A fault in the arithmetic or in reading a number is an ordinary error here: its message goes
    // to the status line and the report dialog stays closed. In 2,5*4 the comma is not the
    // separator, so the number cannot be read.
    const struct {
        const char* expression;
        const char* error;
    } rows[] = {
        {"LN(0)", "Floating point division by zero"},
        {"ARCSIN(2)", "Invalid floating point operation"},
        {"EXP(12000)", "Floating point overflow"},
        {"2,5*4", "'2,5' is not a valid floating point value"},
        {"1/1E5000", "'1E5000' is not a valid floating point value"},
    };
    for (const auto& row : rows) {
        Evaluate(row.expression);
        EXPECT_EQ(Error(), row.error) << row.expression;
        EXPECT_EQ(Shown(), "") << row.expression;
    }
    EXPECT_EQ(FDialogName, "") << "no dialog opened";
}

TEST_F(EvaluationTest, UnrecognizedErrorOffersTheMailLink) {
    BreakVariableLookup(Feature<TEvaluation>(), Feature<TClipboardBank>());
    // Set before Evaluate, because the box opens and must be answered while the Enter key is still
    // being handled.
    AnswerNextMessageBox(QMessageBox::Ok);
    Evaluate("1/broken");
    EXPECT_EQ(FDialogName, "dlgUnrecognizedError");
    EXPECT_EQ(FDialogButtons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(FDialogDefault, QMessageBox::Cancel) << "a stray Enter must not open the mail program";
    EXPECT_EQ(FDialogText.split('\n'),
              QStringList({"An unrecognized error has occurred.",
                           "Please email the formula to support@sumwright.example for analysis.", "",
                           "Formula:", "1/broken", "Error:", "the variables list is gone"}));
    EXPECT_EQ(Error(), "") << "the status line shows no message";
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Entries(), QStringList({"1/broken"}));
    EXPECT_EQ(Input()->text(), "1/broken");
    ASSERT_EQ(openedUrls_.size(), 1);
    const QUrl link = openedUrls_[0];
    EXPECT_EQ(link.scheme(), "mailto");
    EXPECT_EQ(link.path(), "support@sumwright.example");
    EXPECT_EQ(QUrlQuery(link).queryItemValue("Subject"), "Sumwright");
    EXPECT_EQ(QUrlQuery(link).queryItemValue("Body", QUrl::FullyDecoded), "1/broken,  the variables list is gone");
}

TEST_F(EvaluationTest, UnrecognizedErrorCancelledOpensNothing) {
    BreakVariableLookup(Feature<TEvaluation>(), Feature<TClipboardBank>());
    AnswerNextMessageBox(QMessageBox::Cancel);
    Evaluate("1/broken");
    EXPECT_EQ(FDialogName, "dlgUnrecognizedError");
    EXPECT_TRUE(openedUrls_.isEmpty());
    // The lookup is still broken, but 2+3 uses no name and so does not reach it.
    Evaluate("2+3");
    EXPECT_EQ(Shown(), "5") << "the window stays usable";
}

TEST_F(EvaluationTest, UnrecognizedErrorLeavesAShownErrorAsItWas) {
    // Leaves Missing operand in the status line, so the checks below can tell that the
    // unrecognised error neither clears nor replaces it.
    Evaluate("2*");
    BreakVariableLookup(Feature<TEvaluation>(), Feature<TClipboardBank>());
    AnswerNextMessageBox(QMessageBox::Cancel);
    Evaluate("1/broken");
    EXPECT_EQ(Error(), "Missing operand");
    EXPECT_EQ(Shown(), "");
}

// ---- Result formats ----

TEST_F(EvaluationTest, HexadecimalAndBackToDecimal) {
    // The pmo and mni items are two sets for the same four forms; triggering one checks its
    // partner and unchecks the previous form in both.
    Item("pmoHex")->trigger();
    EXPECT_TRUE(Item("mniHex")->isChecked()) << "both menus in step";
    EXPECT_FALSE(Item("pmoDecimal")->isChecked());
    EXPECT_FALSE(Item("mniDec")->isChecked());
    Evaluate("255");
    EXPECT_EQ(Shown(), "$FF");
    EXPECT_EQ(Results(), QStringList({"$FF"}));
    // Converts the shown $FF and the remembered result together, so a second Enter would put the
    // new text into the input.
    Item("mniDec")->trigger();
    EXPECT_TRUE(Item("pmoDecimal")->isChecked());
    EXPECT_FALSE(Item("pmoHex")->isChecked());
    EXPECT_EQ(Shown(), "255");
    EXPECT_EQ(Feature<TEvaluation>().LastResult(), "255");
    EXPECT_EQ(Results(), QStringList({"$FF"})) << "lines already added keep their format";
    Item("pmoHex")->trigger();
    EXPECT_EQ(Shown(), "$FF");
    Evaluate("2.5");
    EXPECT_EQ(Shown(), "2.5");
    Evaluate("0-1");
    EXPECT_EQ(Shown(), "$FFFFFFFFFFFFFFFF");
}

TEST_F(EvaluationTest, EnterTwiceUsesTheConvertedResult) {
    Evaluate("255");
    Item("pmoHex")->trigger();
    // The format change does not count as a new expression, so this is the second Enter and it
    // takes the result as now shown, $FF. Then $FF+1 is 256, or $100.
    Press(Qt::Key_Return);
    EXPECT_EQ(Input()->text(), "$FF");
    Type("+1");
    Press(Qt::Key_Return);
    EXPECT_EQ(Shown(), "$100");
}

TEST_F(EvaluationTest, ScientificWithTheDefaultNotation) {
    Item("pmoSci")->trigger();
    EXPECT_TRUE(Item("mniSci")->isChecked());
    const struct {
        const char* expression;
        const char* shown;
    } rows[] = {{"1234.5", "1.2345E+03"}, {"1", "1.000E+00"}, {"0.5", "5.000E-01"}, {"2'm'", "2'm'"}};
    for (const auto& row : rows) {
        Evaluate(row.expression);
        EXPECT_EQ(Shown(), row.shown) << row.expression;
    }
    // The notation pads to three decimals but keeps a fourth, so the way back to decimal loses
    // nothing: 1.2345E+03 is 1234.5.
    Evaluate("1234.5");
    Item("pmoDecimal")->trigger();
    EXPECT_EQ(Shown(), "1234.5");
}

TEST_F(EvaluationTest, ScientificNotationComesFromTheSettingsFile) {
    // The window writes the settings file when it closes, so it has to be gone before the test
    // writes its own; the new window then reads that.
    FWindow->close();
    FWindow.reset();
    FDir.WriteSettings("[Options]\nScientificNotation=0.0E+0\n");
    FWindow = std::make_unique<TfrmMain>(FDir.Place());
    FWindow->show();
    Item("mniSci")->trigger();
    Evaluate("1234.5");
    EXPECT_EQ(Shown(), "1.2E+3");
}

TEST_F(EvaluationTest, RomanLeavesWhatItCannotWriteInDecimal) {
    Item("mniRom")->trigger();
    EXPECT_TRUE(Item("pmoRoman")->isChecked());
    const struct {
        const char* expression;
        const char* shown;
    } rows[] = {{"14", "xiv"},         {"1999", "mcmxcix"}, {"0", "0"},
                {"0-5", "-5"},         {"2.5", "2.5"},      {"4999999", "MMMMCMXCIXcmxcix"},
                {"5000000", "5000000"}};
    for (const auto& row : rows) {
        Evaluate(row.expression);
        EXPECT_EQ(Shown(), row.shown) << row.expression;
    }
    Evaluate("14");
    Item("pmoDecimal")->trigger();
    EXPECT_EQ(Shown(), "14");
}

TEST_F(EvaluationTest, FormatChangeWhileAnErrorShowsChangesNothing) {
    Evaluate("2*");
    // Qt checks a checkable item before its action is handled, so a refused change must put the
    // old check marks back in both menus.
    Item("pmoHex")->trigger();
    EXPECT_TRUE(Item("pmoDecimal")->isChecked());
    EXPECT_TRUE(Item("mniDec")->isChecked());
    EXPECT_FALSE(Item("pmoHex")->isChecked());
    EXPECT_FALSE(Item("mniHex")->isChecked());
    EXPECT_EQ(Error(), "Missing operand");
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Feature<TEvaluation>().ResultFormat(), TResultFormat::Decimal);
}

TEST_F(EvaluationTest, LeavingRomanWithAnEmptyStatusLineShowsZero) {
    // An empty text is read as zero when the previous form is Roman, so leaving Roman turns the
    // empty status line into 0, and the remembered result with it. Entering Roman leaves it empty.
    Item("pmoRoman")->trigger();
    EXPECT_EQ(Shown(), "");
    Item("pmoDecimal")->trigger();
    EXPECT_EQ(Shown(), "0");
    EXPECT_EQ(Feature<TEvaluation>().LastResult(), "0");
}

TEST_F(EvaluationTest, FormatIsKeptInBothMenusAcrossARestart) {
    Item("mniHex")->trigger();
    // Closing saves the check marks, and the old window is destroyed before the next one reads
    // them from the same FDir.
    FWindow->close();
    FWindow.reset();
    FWindow = std::make_unique<TfrmMain>(FDir.Place());
    FWindow->show();
    for (const char* name : {"pmoHex", "mniHex"}) EXPECT_TRUE(Item(name)->isChecked()) << name;
    Evaluate("255");
    EXPECT_EQ(Shown(), "$FF");
}

TEST_F(EvaluationTest, ShortcutsFromTheInputLinePickTheFormat) {
    Evaluate("255");
    // The rows build on each other, each converting what the last one left: $FF, cclv, 2.550E+02
    // and back to 255. The final 255 therefore also shows that nothing was lost on the way.
    const struct {
        Qt::Key key;
        const char* item;
        const char* shown;
    } rows[] = {{Qt::Key_H, "mniHex", "$FF"},
                {Qt::Key_R, "mniRom", "cclv"},
                {Qt::Key_S, "mniSci", "2.550E+02"},
                {Qt::Key_D, "mniDec", "255"}};
    for (const auto& row : rows) {
        Press(row.key, Qt::ControlModifier);
        EXPECT_TRUE(Item(row.item)->isChecked()) << row.item;
        EXPECT_EQ(Shown(), row.shown) << row.item;
        EXPECT_EQ(Input()->text(), "255") << "the shortcut types nothing";
    }
}

TEST_F(EvaluationTest, FormatPickedWhileMinimizedConvertsTheClipboard) {
    Evaluate("255");
    QApplication::clipboard()->setText("255");
    // While the window is minimised, a format change converts the clipboard text and beeps,
    // besides converting the shown result.
    FWindow->showMinimized();
    ASSERT_TRUE(FWindow->isMinimized());
    Item("mniHex")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "$FF");
    EXPECT_EQ(FBeeps, 1);
    EXPECT_EQ(Shown(), "$FF");
    FWindow->showNormal();
    QApplication::clipboard()->setText("7");
    Item("mniDec")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "7") << "not minimised: the clipboard is left alone";
}

TEST_F(EvaluationTest, HandEditedFormatRowsFollowTheMainMenu) {
    FWindow->close();
    FWindow.reset();
    // The two menus contradict each other: hexadecimal in the pmo rows, Roman in the mni rows. The
    // pmo rows decide, and the mni marks are brought in line with them.
    FDir.WriteSettings(
        "[MainFormControls]\npmoDecimal.Checked=False\npmoHex.Checked=True\n"
        "mniDec.Checked=False\nmniRom.Checked=True\n");
    FWindow = std::make_unique<TfrmMain>(FDir.Place());
    FWindow->show();
    for (const char* name : {"pmoHex", "mniHex"}) EXPECT_TRUE(Item(name)->isChecked()) << name;
    for (const char* name : {"pmoDecimal", "mniDec", "pmoRoman", "mniRom", "pmoSci", "mniSci"})
        EXPECT_FALSE(Item(name)->isChecked()) << name;
    EXPECT_EQ(Feature<TEvaluation>().ResultFormat(), TResultFormat::Hexadecimal);
}

// ---- Evaluate Clipboard ----

// The input line holds the hotkey's 64 KiB: a paste within it is taken
// whole, one beyond it, or a key typed at the limit, is refused whole.
TEST_F(EvaluationTest, APasteBeyondTheInputLinesCapacityIsRefusedWhole) {
    Start();
    QString sum;
    // 30720 ones and 30719 plus signs are 61439 characters, below the limit of 65536, and the sum
    // equals the count of ones.
    for (int i = 0; i < 30720; ++i) sum += i == 0 ? "1" : "+1";
    ASSERT_EQ(sum.size(), 61439);
    QGuiApplication::clipboard()->setText(sum);
    Input()->setFocus();
    Input()->selectAll();
    QTest::keyClick(Input(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Input()->text().size(), 61439);
    QTest::keyClick(Input(), Qt::Key_Return);
    EXPECT_EQ(Shown(), "30720");
    EXPECT_EQ(FBeeps, 0);

    // 2+3 and the pasted text make one character too many.
    QGuiApplication::clipboard()->setText(QString(TQelEdit::kCapacity - 2, u'9'));
    const struct {
        const char* name;
        QString before;
        std::function<void()> insert;
    } rows[] = {
        {"Ctrl+V", "2+3", [this] { QTest::keyClick(Input(), Qt::Key_V, Qt::ControlModifier); }},
        {"the Paste command", "2+3", [this] { Item("pmoEdtPaste")->trigger(); }},
        {"a key typed at the limit", QString(TQelEdit::kCapacity, u'1'),
         [this] { QTest::keyClick(Input(), Qt::Key_2); }},
    };
    for (const auto& row : rows) {
        Input()->SetText(row.before);
        // Moves the cursor to the end without selecting, so the insertion adds to the text;
        // replacing a selection could fit within the limit.
        Input()->end(false);
        // Beeps add up over the rows, so each row compares with the count before it.
        const int beeps = FBeeps;
        row.insert();
        QApplication::processEvents();
        EXPECT_EQ(Input()->text(), row.before) << row.name;
        EXPECT_EQ(FBeeps, beeps + 1) << row.name;
        EXPECT_EQ(Error(), "The input line holds at most 65536 characters; the text was not inserted") << row.name;
    }
}

TEST_F(EvaluationTest, EvaluateClipboardReplacesTheTextAndBeeps) {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText("2+3");
    EXPECT_EQ(Feature<THotkey>().EvaluateClipboard(), TClipboardOutcome::Replaced);
    EXPECT_EQ(clipboard->text(), "5");
    EXPECT_EQ(FBeeps, 1);

    // The clipboard now holds 5, which evaluates to itself, so there is nothing to replace.
    EXPECT_EQ(Feature<THotkey>().EvaluateClipboard(), TClipboardOutcome::Unchanged);
    EXPECT_EQ(clipboard->text(), "5");
    EXPECT_EQ(FBeeps, 1) << "no beep when nothing changes";

    clipboard->setText("2*");
    EXPECT_EQ(Feature<THotkey>().EvaluateClipboard(), TClipboardOutcome::Failed);
    EXPECT_EQ(clipboard->text(), "2*");
    EXPECT_EQ(FBeeps, 2) << "the exclamation";

    // Evaluating the clipboard leaves the window's own state alone: no lines in the panes, no
    // shown result or error, and no remembered result.
    EXPECT_TRUE(Entries().isEmpty());
    EXPECT_TRUE(Results().isEmpty());
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(Feature<TEvaluation>().LastResult(), "");
}

TEST_F(EvaluationTest, EvaluateClipboardFromTheTrayWithNoTextPutsZero) {
    QApplication::clipboard()->clear();
    EXPECT_EQ(ClipboardText().value_or(""), "");
    // An empty clipboard evaluates to zero, which is then written to it with the same single beep
    // as another replacement.
    Item("mniEvalClip")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "0");
    EXPECT_EQ(FBeeps, 1);
}

TEST_F(EvaluationTest, EvaluateClipboardUsesTheResultFormat) {
    Item("pmoHex")->trigger();
    QApplication::clipboard()->setText("255");
    EXPECT_EQ(Feature<THotkey>().EvaluateClipboard(), TClipboardOutcome::Replaced);
    EXPECT_EQ(QApplication::clipboard()->text(), "$FF");
}

TEST_F(EvaluationTest, EvaluateClipboardReportsAnUnrecognizedError) {
    BreakVariableLookup(Feature<TEvaluation>(), Feature<TClipboardBank>());
    QApplication::clipboard()->setText("1/broken");
    // The outcome is Failed as for an ordinary error, but the message goes to the error report and
    // there is no beep.
    EXPECT_EQ(Feature<THotkey>().EvaluateClipboard(), TClipboardOutcome::Failed);
    EXPECT_EQ(FErrors, QStringList({"the variables list is gone"}));
    EXPECT_EQ(FBeeps, 0);
    FErrors.clear();
}

TEST_F(EvaluationTest, EvaluateClipboardBeepsOnAFaultInAFunction) {
    for (const char* text : {"LN(0)", "2,5*4"}) {
        QApplication::clipboard()->setText(text);
        EXPECT_EQ(Feature<THotkey>().EvaluateClipboard(), TClipboardOutcome::Failed) << text;
        EXPECT_EQ(QApplication::clipboard()->text(), text) << "the clipboard stays as it was";
    }
    EXPECT_EQ(FBeeps, 2);
    EXPECT_TRUE(FErrors.isEmpty());
}

// ---- Names ----

TEST_F(EvaluationTest, WholePartNotation) {
    // The part after the colon counts sixtieths: 5:30 is 5 + 30/60 = 5.5, and 2:15*2 is 2.25 * 2 =
    // 4.5. A part of 60 is refused, not carried over.
    const struct {
        const char* expression;
        const char* shown;
        const char* error;
    } rows[] = {{"5:30", "5.5", ""}, {"2:15*2", "4.5", ""}, {"5:60", "", "Invalid operand"}};
    for (const auto& row : rows) {
        Evaluate(row.expression);
        EXPECT_EQ(Shown(), row.shown) << row.expression;
        EXPECT_EQ(Error(), row.error) << row.expression;
    }
}

TEST_F(EvaluationTest, CustomClipboardReferences) {
    // The first three digits of an item are its number and the rest is its text: 001 holds 2.5 and
    // 007 holds 2+3. The text is evaluated before use, so c007*2 is (2+3)*2 = 10, not 2+3*2 = 8.
    // The letter's case does not matter, and 003 has no item.
    Find<QListWidget>("lbxClipBrd")->addItems({"0012.5", "0072+3"});
    Evaluate("c007*2");
    EXPECT_EQ(Shown(), "10");
    Evaluate("C001+1");
    EXPECT_EQ(Shown(), "3.5");
    Evaluate("c003");
    EXPECT_EQ(Error(), "Invalid operand");
}

TEST_F(EvaluationTest, CustomVariablesComeFirst) {
    // The value returned is itself an expression: 6*7 gives 42, and adding 1 gives 43.
    Feature<TEvaluation>().SetOperandSources(
        [](std::string_view name) -> std::optional<std::string> {
            if (name == "x" || name == "X") return "6*7";
            return std::nullopt;
        },
        [&bank = Feature<TClipboardBank>()] { return bank.Entries(); });
    Evaluate("x+1");
    EXPECT_EQ(Shown(), "43");
}

// ---- Panes and status line ----

TEST_F(EvaluationTest, CtrlEnterInAPaneReturnsToTheInput) {
    auto* results = Find<TQelMemo>("memRes");
    results->setFocus();
    ASSERT_TRUE(results->hasFocus());
    QTest::keyClick(results, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(Input()->hasFocus());
    results->setFocus();
    QTest::keyClick(results, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(results->hasFocus()) << "Ctrl with Shift is not Ctrl+Enter";
}

TEST_F(EvaluationTest, DoubleClickSwitchesToTheOtherPane) {
    auto* results = Find<TQelMemo>("memRes");
    auto* entries = Find<TQelMemo>("memEnt");
    results->setFocus();
    // Mouse events of a scrolling text pane arrive at its viewport, not at the pane widget, so the
    // click is sent there.
    QTest::mouseDClick(results->viewport(), Qt::LeftButton);
    EXPECT_TRUE(results->isHidden());
    EXPECT_FALSE(entries->isHidden());
    EXPECT_TRUE(Item("pmoEnt")->isChecked());
    EXPECT_TRUE(entries->hasFocus()) << "the focus follows to the pane now shown";
    QTest::mouseDClick(entries->viewport(), Qt::LeftButton);
    EXPECT_FALSE(results->isHidden());
    EXPECT_TRUE(Item("pmoRes")->isChecked());
}

TEST_F(EvaluationTest, ResultWiderThanTheStatusLineShowsTheArrow) {
    auto* arrow = Find<QWidget>("imgArrow");
    Evaluate("5");
    EXPECT_TRUE(arrow->isHidden());
    // A large font makes 0.333333333333333333 wider than the status line; ApplyFont then takes the
    // font from the dialog.
    Find<TFontDialog>("dlgFont")->SetFont(QFont("DejaVu Sans", 40));
    FWindow->ApplyFont();
    Evaluate("1/3");
    EXPECT_FALSE(arrow->isHidden());
    EXPECT_EQ(arrow->toolTip(), "(more)");
    EXPECT_EQ(Find<QWidget>("lblResult")->toolTip(), "0.333333333333333333");
    EXPECT_EQ(Find<QWidget>("pnlInfo2")->toolTip(), "0.333333333333333333");
    // No evaluation follows, so the arrow has to be updated by the resize itself.
    FWindow->resize(1600, FWindow->height());
    EXPECT_TRUE(arrow->isHidden()) << "a wider status line shows it whole";
    FWindow->resize(400, FWindow->height());
    EXPECT_FALSE(arrow->isHidden());
    Evaluate("5");
    EXPECT_TRUE(arrow->isHidden());
}

TEST_F(EvaluationTest, InputIsSavedAndRestored) {
    Evaluate("2+3");
    // This is the second Enter, so the input saved at closing is 5 and not 2+3.
    Press(Qt::Key_Return);
    FWindow->close();
    FWindow.reset();
    // The line breaks on both sides make this match the whole line, so a longer value such as 55
    // would not pass.
    EXPECT_TRUE(QString::fromUtf8(FDir.ReadSettings()).contains("\nedtInput.Text=5\n"));
    FWindow = std::make_unique<TfrmMain>(FDir.Place());
    FWindow->show();
    EXPECT_EQ(Input()->text(), "5");
    EXPECT_TRUE(Entries().isEmpty()) << "the panes start empty";
}

}  // namespace
}  // namespace sw
