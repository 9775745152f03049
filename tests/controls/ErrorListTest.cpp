// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The error list in a window of three fields with their labels: messages in
// tab order, red labels, the jump from an entry to its field, and the list
// emptying as the fields are corrected.
#include "controls/Edit.h"
#include "controls/ErrorList.h"
#include "controls/ErrorListPictures.h"
#include "controls/ErrorReport.h"
#include "controls/Label.h"

#include "ActiveWindow.h"
#include "ReportSwap.h"

#include <QGridLayout>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace sw {
namespace {

// Fields edtFirst, edtSecond, edtThird in tab order, each of a kind that
// needs a value, with lblFirst, lblSecond and a blank lblThird; the list
// below them. Message boxes are counted, not shown.
class ErrorListWindow : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QGridLayout(&window);
        // The first of each pair ends both object names in a row, the second is the label's
        // caption.
        const std::pair<const char*, const char*> names[] = {{"First", "First:"}, {"Second", "Second:"}, {"Third", ""}};
        for (int row = 0; row < 3; ++row) {
            labels[row].setParent(&window);
            // The list finds a field's label through these names, so lblFirst and edtFirst must
            // end alike.
            labels[row].setObjectName(QString("lbl") + names[row].first);
            labels[row].SetCaption(names[row].second);
            // Parenting the fields row by row sets the tab order that the entries follow.
            edits[row].setParent(&window);
            edits[row].setObjectName(QString("edt") + names[row].first);
            // An empty integer field is invalid, so calling Validate() on an untouched one is
            // enough to get an error.
            edits[row].SetValueType(vtInteger);
            edits[row].SetErrorList(&list);
            layout->addWidget(&labels[row], row, 0);
            layout->addWidget(&edits[row], row, 1);
        }
        list.setParent(&window);
        list.setObjectName("errList");
        layout->addWidget(&list, 3, 0, 1, 2);
        ShowActive(window);
    }

    // The widget behind each entry from top to bottom, with nullptr for a message that belongs to
    // no widget.
    std::vector<QWidget*> Sources() const {
        std::vector<QWidget*> sources;
        for (int index = 0; index < list.count(); ++index) sources.push_back(list.EntrySource(index));
        return sources;
    }

    // Declared first and so destroyed last: its children are members, and a QWidget would delete
    // those still attached to it.
    QWidget window;
    TQelLabel labels[3];
    TQelEdit edits[3];
    // Goes before the fields that refer to it; a field drops its list when that is destroyed, as a
    // test below checks.
    TQelErrorList list;
    std::vector<QString> reports;
    test::TReportSwap reportSwap{[this](const QString& message) { reports.push_back(message); }};
};

// Reads the palette, not painted pixels, so the colour counts only on screen when
// autoFillBackground is set as well.
QColor LabelBackground(const QLabel& label) { return label.palette().color(QPalette::Window); }
QColor LabelFont(const QLabel& label) { return label.palette().color(QPalette::WindowText); }

TEST_F(ErrorListWindow, MessagesOfTwoInvalidFieldsComeInTabOrderWithoutMessageBoxes) {
    // With a value the second field is valid and gets no entry.
    edits[1].SetText("7");
    // Checked last field first, so the order found below cannot come from the order of reporting.
    edits[2].Validate();
    edits[0].Validate();
    EXPECT_EQ(Sources(), (std::vector<QWidget*>{&edits[0], &edits[2]}));
    // Entries of fields begin with >, the others with *.
    EXPECT_EQ(list.item(0)->text(), ">A value must be entered");
    // The entry reported last becomes the current one, here the first field's, although it stands
    // at the top.
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(edits[0].LastError(), "A value must be entered");
    EXPECT_TRUE(reports.empty());
}

TEST_F(ErrorListWindow, ReportingAFieldAgainKeepsOneEntryWithTheNewerText) {
    edits[2].Validate();
    edits[0].Validate();
    // The new text replaces the old one in the same row, and the row becomes current again even
    // though the first field was reported in between.
    list.SetError(edits[2], "Invalid integer value");
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(1)->text(), ">Invalid integer value");
    EXPECT_EQ(list.currentRow(), 1);
}

TEST_F(ErrorListWindow, LabelsTurnRedWhileTheirFieldIsFaultyAndBackWhenCorrected) {
    edits[0].Validate();
    edits[2].Validate();
    EXPECT_EQ(LabelBackground(labels[0]), QColor(Qt::red));
    EXPECT_EQ(LabelFont(labels[0]), QColor(Qt::white));
    EXPECT_TRUE(labels[0].autoFillBackground());
    // The blank label shows only while its field is faulty.
    EXPECT_TRUE(labels[2].isVisible());
    EXPECT_EQ(LabelBackground(labels[1]), labels[1].palette().color(QPalette::Window));
    EXPECT_NE(LabelBackground(labels[1]), QColor(Qt::red));

    // A valid text set by code takes the entry away at once; no separate Validate() is needed.
    edits[0].SetText("12");
    EXPECT_EQ(Sources(), std::vector<QWidget*>{&edits[2]});
    // The label goes back to the button face and window text colours and stops filling its
    // background.
    EXPECT_EQ(LabelBackground(labels[0]), ColorToQColor(clBtnFace));
    EXPECT_EQ(LabelFont(labels[0]), ColorToQColor(clWindowText));
    EXPECT_FALSE(labels[0].autoFillBackground());

    // With its last entry gone the list hides, and so does the blank label, which has nothing to
    // show without the red.
    edits[2].SetText("3");
    EXPECT_EQ(list.count(), 0);
    EXPECT_FALSE(list.isVisible());
    EXPECT_FALSE(labels[2].isVisible());
}

TEST_F(ErrorListWindow, WithoutShowRedLabelsTheLabelsKeepTheirColours) {
    // Switched off before the first error; the entry is still made, only the label is left alone.
    list.SetShowRedLabels(false);
    const QColor before = LabelBackground(labels[0]);
    edits[0].Validate();
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(LabelBackground(labels[0]), before);
    EXPECT_FALSE(labels[0].autoFillBackground());
}

TEST_F(ErrorListWindow, DoubleClickOnAnEntryFocusesItsField) {
    edits[0].Validate();
    edits[2].Validate();
    // With a value the second field passes its check when it loses the focus, so the list keeps
    // two entries and row 1 stays the third field's.
    edits[1].SetText("5");
    edits[1].setFocus();
    ASSERT_TRUE(edits[1].hasFocus());
    const QRect entry = list.visualItemRect(list.item(1));
    // visualItemRect() is in viewport coordinates, so the click has to go to the viewport and not
    // to the list itself.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, entry.center());
    EXPECT_TRUE(edits[2].hasFocus());
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.currentRow(), 1);
}

TEST_F(ErrorListWindow, EnterOnTheCurrentEntryFocusesItsField) {
    edits[0].Validate();
    edits[2].Validate();
    list.setFocus();
    // The third field was reported last, so row 1 would be current without this.
    list.setCurrentRow(0);
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_TRUE(edits[0].hasFocus());
}

TEST_F(ErrorListWindow, FocusingAFieldMakesItsEntryCurrent) {
    edits[0].Validate();
    edits[2].Validate();
    edits[2].setFocus();
    EXPECT_EQ(list.currentRow(), 1);
    // The second field has no entry, so no row stays current.
    edits[1].setFocus();
    EXPECT_EQ(list.currentRow(), -1);
}

TEST_F(ErrorListWindow, GeneralMessagesAreAppendedAndLabelsFoundByName) {
    edits[1].Validate();
    list.AddError(nullptr, "Check the totals");
    list.AddError(&labels[0], "About the first label");
    // Reported last but placed first: fields stand in tab order, and messages added with AddError
    // follow in the order they came, whether they name a widget or not.
    edits[0].Validate();
    EXPECT_EQ(Sources(), (std::vector<QWidget*>{&edits[0], &edits[1], nullptr, &labels[0]}));
    EXPECT_EQ(list.item(2)->text(), "*Check the totals");
    EXPECT_EQ(list.item(3)->text(), "*About the first label");
    EXPECT_EQ(list.FindLabel(edits[1]), &labels[1]);
    // A label is no field, so no label is found for it.
    EXPECT_EQ(list.FindLabel(labels[0]), nullptr);
    TQelLabel own(&window);
    // A label set on the field itself wins over the one that matches by name.
    edits[1].SetLabelComponent(&own);
    EXPECT_EQ(list.FindLabel(edits[1]), &own);
}

TEST_F(ErrorListWindow, EntryOfADestroyedFieldGoes) {
    // On the heap, so that the test can destroy it while its entry is still in the list.
    auto* extra = new TQelEdit(&window);
    extra->SetValueType(vtInteger);
    extra->SetErrorList(&list);
    extra->Validate();
    edits[0].Validate();
    ASSERT_EQ(list.count(), 2);
    delete extra;
    EXPECT_EQ(Sources(), std::vector<QWidget*>{&edits[0]});
}

TEST_F(ErrorListWindow, FieldWhoseListIsDestroyedReportsInAMessageBoxAgain) {
    auto* other = new TQelErrorList(&window);
    edits[0].SetErrorList(other);
    // Destroying the list clears the field's pointer to it, so the next error takes the message
    // path and lands in reports.
    delete other;
    EXPECT_EQ(edits[0].ErrorList(), nullptr);
    edits[0].Validate();
    EXPECT_EQ(reports, std::vector<QString>{"A value must be entered"});
}

// The marks are painted for the screen's scale: twice the pixels at 2.
TEST(ErrorListPictures, BothMarksArePaintedCrispAtAnyScale) {
    for (const char* name : {kErrorListGeneralPicture, kErrorListFieldPicture}) {
        // The ratio 1.5 covers scales that are not whole numbers, where the pixel width is rounded
        // up.
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            const QPixmap picture = ErrorListPicture(name, ratio);
            EXPECT_EQ(picture.devicePixelRatio(), ratio) << name;
            EXPECT_EQ(picture.width(), qCeil(kErrorListPictureSize * ratio)) << name;
            const QImage image = picture.toImage();
            EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << name << " corner is transparent";
            // The middle of the width, two thirds down, must be painted in both marks; the
            // coordinates are device pixels and so grow with the ratio.
            EXPECT_GT(image.pixelColor(image.width() / 2, image.height() * 2 / 3).alpha(), 0) << name;
        }
    }
    // Guards against both names giving the same picture.
    EXPECT_NE(ErrorListPicture(kErrorListGeneralPicture, 2.0).toImage(),
              ErrorListPicture(kErrorListFieldPicture, 2.0).toImage());
    // An unknown name throws instead of giving an empty picture.
    EXPECT_THROW(ErrorListPicture("QELERRORLIST_3", 1.0), std::invalid_argument);
}

}  // namespace
}  // namespace sw
