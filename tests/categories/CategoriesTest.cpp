// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The unit categories panel in the main window: one row per category on the
// notebook's pages, the unit chosen in a row converts the next evaluation,
// the choices and the page come back after a restart, the combos' keys, and
// custom units files good, bad and huge.
#include "app/categories/CategoriesPanel.h"
#include "app/window/MainWindow.h"
#include "controls/ComboBox.h"
#include "controls/Edit.h"
#include "controls/Label.h"
#include "controls/NoteBook.h"
#include "controls/Panels.h"
#include "engine/Sumwright.h"

#include "WindowTest.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace sw {
namespace {

// Drives the categories panel through a started main window. A test writes its settings and units
// files before Start, then presses keys or evaluates expressions and compares the shown result,
// the combos and the notebook. Where saved settings matter, Stop comes before they are read or the
// window is started again. Rows are found by the category's index from zero, which runs on across
// the pages.
class CategoriesTest : public test::TWindowTest {
protected:
    TQelComboBox* Combo(int c) const { return Find<TQelComboBox>(("cbxCat" + std::to_string(c)).c_str()); }
    TQelNoteBook* Notebook() const { return Find<TQelNoteBook>("nbk"); }

    // The name is appended to the directory as it is, so FDir.Path() has to end in a separator. A
    // failed ASSERT leaves only this helper; the calling test goes on.
    void WriteUnitsFile(const QByteArray& content, const QString& name = "SmwCustomUnits.Ini") const {
        QFile file(FDir.Path() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }
    // Chooses a unit as a user does: the combo takes the focus, a typed
    // letter selects the first unit that begins with it.
    void Choose(int c, char letter) {
        Combo(c)->setFocus();
        QTest::keyClick(Combo(c), letter);
    }
    QStringList PageNames() const {
        QStringList names;
        for (int i = 0; i < Notebook()->count(); ++i) names << Notebook()->widget(i)->objectName();
        return names;
    }
};

TEST_F(CategoriesTest, OneRowPerBuiltInCategory) {
    TfrmMain& window = Start();
    EXPECT_EQ(Feature<TCategoriesPanel>().CategoryCount(), 5);
    EXPECT_EQ(PageNames(), QStringList{"Cat0"});
    // Five rows of 20 pixels and one more pixel: 101.
    EXPECT_EQ(Find<TQelPanelS>("pnlCategories")->height(), 5 * 20 + 1);
    TQelComboBox* length = Combo(0);
    EXPECT_EQ(length->count(), 12);
    EXPECT_EQ(length->itemText(0), "mm  (millimeters)");
    EXPECT_EQ(length->currentText(), "m  (meters)");
    // Tag is the index of the selected unit, so meters is third in the list.
    EXPECT_EQ(length->Tag(), 2);
    // The label takes the left 103 pixels and the combo the rest of the row, one pixel short of
    // the row's height of 20.
    EXPECT_EQ(length->geometry(), QRect(103, 0, Notebook()->width() - 103, 19));
    EXPECT_EQ(Combo(4)->y(), 80);
    auto* label = qobject_cast<TQelLabel*>(Notebook()->widget(0)->findChildren<TQelLabel*>().value(0));
    // An ASSERT, since the label is dereferenced next.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Caption(), "&Length:");
    EXPECT_EQ(label->buddy(), length);
    window.pumMainPopup(Notebook());
    EXPECT_FALSE(Item("pmoCatPage")->isEnabled()) << "one page";
}

TEST_F(CategoriesTest, ChangingTheUnitEvaluatesTheSameExpressionAgain) {
    Start();
    // A mile is 1609.344 m, so five are 8046.72 m, shown in the unit selected in the length row.
    Evaluate("5'mi'");
    EXPECT_EQ(Shown(), "8046.72'm'");
    Choose(0, 'k');
    EXPECT_EQ(Combo(0)->currentText(), "km  (kilometers)");
    QTest::keyClick(Combo(0), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), Input()) << "Ctrl+Enter goes back to the input line";
    EXPECT_EQ(Input()->text(), "5'mi'");
    // The input line still holds the expression, so Return converts it afresh, now to kilometers:
    // 8046.72 / 1000.
    QTest::keyClick(Input(), Qt::Key_Return);
    EXPECT_EQ(Shown(), "8.04672'km'");
    EXPECT_EQ(Input()->text(), "5'mi'") << "evaluated again, not replaced by its result";
}

TEST_F(CategoriesTest, ChosenUnitsAndPageComeBackAfterARestart) {
    FDir.WriteSettings("[Options]\nCategoriesPerPage=2\n");
    Start();
    Choose(0, 'k');
    Choose(1, 'h');
    // One step from the first page, Cat0, to Cat1, so that the saved page differs from the one a
    // fresh start shows.
    Item("pmoCatPage")->trigger();
    Stop();
    const QString saved = QString::fromUtf8(FDir.ReadSettings());
    // The tags are indexes: km is 3 and hr is 4, while the third row was not touched and stays at
    // 0.
    for (const char* line : {"cbxCat0.Tag=3", "cbxCat1.Tag=4", "cbxCat2.Tag=0", "nbk.ActivePage=Cat1"})
        EXPECT_TRUE(saved.contains(line)) << line;

    Start();
    EXPECT_EQ(Combo(0)->currentText(), "km  (kilometers)");
    EXPECT_EQ(Combo(1)->currentText(), "hr  (hours)");
    EXPECT_EQ(Notebook()->ActivePage(), "Cat1");
    Evaluate("5'mi'");
    EXPECT_EQ(Shown(), "8.04672'km'");
    // The restored hours apply without a new choice: 90 / 60 = 1.5.
    Evaluate("90'mn'");
    EXPECT_EQ(Shown(), "1.5'hr'");
}

TEST_F(CategoriesTest, NextPageCyclesThroughThePages) {
    FDir.WriteSettings("[Options]\nCategoriesPerPage=2\n");
    TfrmMain& window = Start();
    EXPECT_EQ(PageNames(), (QStringList{"Cat0", "Cat1", "Cat2"}));
    // Five categories at two a page leave one for the last page.
    const int rows[] = {2, 2, 1};
    for (int p = 0; p < 3; ++p) EXPECT_EQ(Notebook()->widget(p)->findChildren<TQelComboBox*>().size(), rows[p]) << p;
    EXPECT_EQ(Combo(2)->parentWidget()->objectName(), "Cat1");
    // Rows are placed from the top of their own page: category 3 is the second row of Cat1, so its
    // y is 20, not 60.
    EXPECT_EQ(Combo(3)->y(), 20);
    // The height follows the rows of a full page, not all five categories: 41 pixels.
    EXPECT_EQ(Find<TQelPanelS>("pnlCategories")->height(), 2 * 20 + 1);
    window.pumMainPopup(Combo(4));
    EXPECT_TRUE(Item("pmoCatPage")->isVisible());
    EXPECT_TRUE(Item("pmoCatPage")->isEnabled());
    QStringList shown;
    // Four presses over three pages, so that the step from the last page back to Cat0 is included.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(Input(), Qt::Key_N, Qt::ControlModifier);
        shown << Notebook()->ActivePage();
    }
    EXPECT_EQ(shown, (QStringList{"Cat1", "Cat2", "Cat0", "Cat1"}));
}

TEST_F(CategoriesTest, SavedTagSelectsItsUnitAndOutOfRangeTheFirst) {
    // One valid index, one past the end of the list and one that is no number; the last two both
    // select the first unit.
    FDir.WriteSettings("[MainFormControls]\ncbxCat0.Tag=3\ncbxCat1.Tag=99\ncbxCat2.Tag=abc\n");
    Start();
    EXPECT_EQ(Combo(0)->currentText(), "km  (kilometers)");
    EXPECT_EQ(Combo(1)->currentText(), "ns  (nanoseconds)");
    // The tag is brought back into range too, not only the selection.
    EXPECT_EQ(Combo(1)->Tag(), 0);
    EXPECT_EQ(Combo(2)->currentText(), "N  (newtons)");
    Evaluate("5'mi'");
    EXPECT_EQ(Shown(), "8.04672'km'");
}

TEST_F(CategoriesTest, DownOnAClosedComboOpensIt) {
    Start();
    TQelComboBox* length = Combo(0);
    length->setFocus();
    ASSERT_FALSE(length->DropDownVisible());
    QTest::keyClick(length, Qt::Key_Down);
    EXPECT_TRUE(length->DropDownVisible());
    EXPECT_EQ(length->currentText(), "m  (meters)") << "the selection stays";
    // Closed again so that Up, like Down, is tried on a closed list.
    length->hidePopup();
    QTest::keyClick(length, Qt::Key_Up);
    EXPECT_TRUE(length->DropDownVisible());
    length->hidePopup();
}

TEST_F(CategoriesTest, AcceleratorFocusesTheRowsCombo) {
    Start();
    // The focus starts elsewhere, so only the accelerator can have moved it to the second row.
    Input()->setFocus();
    QTest::keyClick(Input(), Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Combo(1));
}

TEST_F(CategoriesTest, RejectedLinesAreReportedAndTheRestLoads) {
    // The space in "m " belongs to the symbol, which is why that line is rejected. "q=" has no
    // value and is missing from the report.
    WriteUnitsFile("[&Speed]\nkn:knots=0.514444\n-kn:knots=1\n[Bad]\n/x=2\nm :meters=1\n[Empty]\nq=\n");
    // The report opens during Start, so its answer has to be set up beforehand.
    AnswerNextMessageBox(QMessageBox::Ok);
    Start();
    EXPECT_EQ(FDialogName, "dlgCustomUnitsReport");
    EXPECT_EQ(FDialogText,
              "[&Speed]\n-kn:knots \tUnit symbols cannot begin with a hyphen\n"
              "[Bad]\n/x: \tUnit symbols may contain only letters, numbers, and hyphens\n"
              "m :meters \tUnit symbols may contain only letters, numbers, and hyphens");
    EXPECT_EQ(FDialogButtons, QMessageBox::Ok);
    // The five built-in categories plus Speed and Bad: a section whose units are all rejected
    // still gets a row, but Empty gets none.
    ASSERT_EQ(Feature<TCategoriesPanel>().CategoryCount(), 7);
    EXPECT_EQ(Combo(5)->count(), 1);
    EXPECT_EQ(Combo(5)->itemText(0), "kn  (knots)");
    TQelComboBox* bad = Combo(6);
    EXPECT_EQ(bad->count(), 0) << "every unit rejected: a row with an empty list";
    bad->setFocus();
    QTest::keyClick(bad, Qt::Key_X);
    // Runs the change handler while the list has nothing to select; the evaluation after it shows
    // that the program carries on.
    emit bad->OnChange(bad);
    Evaluate("2'kn'*2");
    EXPECT_EQ(Shown(), "4'kn'");
}

TEST_F(CategoriesTest, UnitsFileNamedRelativeOrAbsolute) {
    WriteUnitsFile("[&Speed]\nkn=1\n", "relative.ini");
    FDir.WriteSettings("[Options]\nCustomCategoriesFile=relative.ini\n");
    // The comma operator finishes Start before the count is read.
    EXPECT_EQ((Start(), Feature<TCategoriesPanel>().CategoryCount()), 6);
    Stop();
    // Two sections here against one in relative.ini, which is still in the directory: 7 rather
    // than 6 shows which file was loaded.
    WriteUnitsFile("[&Speed]\nkn=1\n[Other]\nzz=1\n", "absolute.ini");
    FDir.WriteSettings(("[Options]\nCustomCategoriesFile=" + FDir.Path() + "absolute.ini\n").toUtf8());
    EXPECT_EQ((Start(), Feature<TCategoriesPanel>().CategoryCount()), 7);
    Stop();
    EXPECT_TRUE(
        QString::fromUtf8(FDir.ReadSettings()).contains("CustomCategoriesFile=" + FDir.Path() + "absolute.ini"));
}

// The length is passed because the bytes contain zeros, at which a plain C string would end.
QByteArray BinaryJunk() {
    // Looks like a picture file, with one section and one entry among the bytes.
    QByteArray data("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // The literal is in two pieces because a 7 directly after \x03 would be read as part of the
    // hex escape.
    data += QByteArray(
        "\n[\xff\xfe\x01]\n\x80\x81=\x03"
        "7\x04\n",
        14);
    // A fixed seed makes the same bytes on every run; the unsigned arithmetic wraps around by
    // definition.
    quint32 seed = 12345;
    while (data.size() < 64 * 1024) {
        seed = seed * 1103515245u + 12345u;
        const char byte = char(seed >> 24);
        // Brackets, equals signs and line ends become zero bytes, so the filler adds no section or
        // entry to the one above.
        data += (byte == '[' || byte == '=' || byte == '\n' || byte == '\r') ? char(0) : byte;
    }
    return data;
}

TEST_F(CategoriesTest, BadUnitsFilesStillStartTheProgram) {
    QByteArray big = "[Big]\n";
    // Each symbol is unique and the factors start at 1, so no line is rejected and no report is
    // expected.
    for (int i = 0; big.size() < 10 * 1024 * 1024; ++i)
        big += "u" + QByteArray::number(i) + ":unit number " + QByteArray::number(i) + "=" + QByteArray::number(i + 1) +
               "\n";
    QByteArray many;
    for (int i = 0; i < 500; ++i)
        many += "[Category " + QByteArray::number(i) + "]\na" + QByteArray::number(i) + "=1\nb" +
                QByteArray::number(i) + "=2\n";
    // The categories column counts the five built-in ones: 500 sections make 505, and the binary
    // file's single section makes 6 though its entry is reported.
    const struct {
        const char* name;
        QByteArray content;
        bool report;
        int categories;
    } rows[] = {
        {"empty", "", false, 5},
        {"binary", BinaryJunk(), true, 6},
        {"10 MB", big, false, 6},
        {"500 categories", many, false, 505},
    };
    for (const auto& row : rows) {
        // Opening for writing truncates the file, so nothing of the previous row's content
        // remains.
        WriteUnitsFile(row.content);
        if (row.report) AnswerNextMessageBox(QMessageBox::Ok);
        Start();
        EXPECT_EQ(Feature<TCategoriesPanel>().CategoryCount(), row.categories) << row.name;
        // Indexes start at zero, so the last row of 505 is cbxCat504.
        const TQelComboBox* last = Find<TQelComboBox>(("cbxCat" + std::to_string(row.categories - 1)).c_str());
        ASSERT_NE(last, nullptr) << row.name;
        EXPECT_EQ(last->Tag(), last->currentIndex()) << row.name;
        // Whatever the file held, the built-in length row still converts to meters.
        Evaluate("5'mi'");
        EXPECT_EQ(Shown(), "8046.72'm'") << row.name;
        Stop();
    }
}

}  // namespace
}  // namespace sw
