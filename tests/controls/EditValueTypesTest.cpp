// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Beep.h"
#include "controls/Edit.h"
#include "controls/ErrorReport.h"
#include "values/Clock.h"
#include "values/DateRules.h"

#include "ActiveWindow.h"
#include "ReportSwap.h"

#include <QCoreApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace sw {
namespace {

// Two typed fields in a window, today fixed at 31 January 2024; messages are
// recorded instead of shown and beeps counted.
class TypedEdit : public ::testing::Test {
protected:
    // A failed ASSERT in here makes googletest skip the test body, so a test runs only with the
    // first field focused.
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        // Parenting first before second puts them in that tab order, so Tab in first leads to
        // second.
        for (TQelEdit* edit : {&first, &second}) {
            edit->setParent(&window);
            layout->addWidget(edit);
        }
        // SetDayClock hands back the clock it replaces, which is kept for TearDown.
        previousClock = values::SetDayClock([] { return values::DateToSerial({2024, 1, 31}); });
        // The window has to be active before the focus is set, because hasFocus() is true only in
        // the active window.
        ShowActive(window);
        first.setFocus();
        ASSERT_TRUE(first.hasFocus());
    }

    // The day clock outlives the fixture, so without this later tests would still see 31 January
    // 2024.
    void TearDown() override { values::SetDayClock(std::move(previousClock)); }

    // Leaves the field by Tab and lets a deferred message come.
    void LeaveFirst() {
        // The key goes straight to first, whichever widget has the focus. The events are then run
        // once so that a posted message has reached reports before the test looks.
        QTest::keyClick(&first, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    // Declared before the fields and so destroyed after them: a QWidget deletes the children it
    // still has, and these are members, not heap objects.
    QWidget window;
    TQelEdit first;
    TQelEdit second;
    int beeps = 0;
    std::vector<QString> reports;
    // Declared after beeps and reports, which its two handlers write to, so that it goes before
    // they do.
    test::TReportSwap reportSwap{[this](const QString& message) { reports.push_back(message); },
                                 [this](TBeep) { ++beeps; }};
    values::TDayClock previousClock;
};

TEST_F(TypedEdit, CalculatorFieldShowsTheComputedNumberOnExit) {
    first.SetValueType(vtCalculator);
    QTest::keyClicks(&first, "2*(3+4)");
    // The formula stands as typed while it is edited; only leaving the field replaces it by the
    // result, 2 * 7 = 14.
    EXPECT_EQ(first.text(), "2*(3+4)");
    LeaveFirst();
    EXPECT_EQ(first.text(), "14");
    // The value is a long double inside the QVariant, hence the L suffix.
    EXPECT_EQ(first.Value(), QVariant::fromValue(14.0L));
    EXPECT_TRUE(second.hasFocus());
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(beeps, 0);
}

TEST_F(TypedEdit, CalculatorFieldTypesOnlyFormulaCharacters) {
    first.SetValueType(vtCalculator);
    QTest::keyClicks(&first, "1 + 2a^3%4");
    // Ten keys are sent and only the a is refused, which gives the single beep; blanks, ^ and % go
    // in.
    EXPECT_EQ(first.text(), "1 + 2^3%4");
    EXPECT_EQ(beeps, 1);
}

TEST_F(TypedEdit, FormulaErrorIsTheFieldsMessageAndKeepsTheFocusAndValue) {
    first.SetValueType(vtCalculator);
    // Set by code, the formula is worked out at once, without leaving the field. This gives the
    // value 42 that must outlast the error below.
    first.SetText("6*7");
    ASSERT_EQ(first.text(), "42");
    // Selected so that the typed keys replace 42 instead of joining it.
    first.selectAll();
    QTest::keyClicks(&first, "1/0");
    LeaveFirst();
    EXPECT_EQ(reports, std::vector<QString>{"Division by zero undefined"});
    EXPECT_TRUE(first.hasFocus());
    EXPECT_EQ(first.text(), "1/0") << "the text stays as typed";
    EXPECT_EQ(first.LastError(), "Division by zero undefined");
    EXPECT_EQ(first.Value(), QVariant::fromValue(42.0L));
}

TEST_F(TypedEdit, CalculatorNamesGoThroughTheOperandHook) {
    first.SetValueType(vtCalculator);
    // The evaluator comes with the calculator type; the ASSERT keeps the next line from using a
    // null pointer.
    ASSERT_NE(first.Formulator(), nullptr);
    // The hook gets the name by reference and overwrites it with the text of a number: rate
    // becomes 0.25, and 0.25 * 8 shows as 2. An exception thrown here does not leave SetText but
    // ends up in the reported message, after the name and a line break.
    first.Formulator()->OnResolveOperand = [](std::string& operand) {
        if (operand == "rate")
            operand = "0.25";
        else if (operand == "bad")
            throw Exception("no such name");
    };
    first.SetText("rate*8");
    EXPECT_EQ(first.text(), "2");
    first.SetText("bad+1");
    EXPECT_EQ(reports, std::vector<QString>{"Error processing variable bad\r\rno such name"});
    first.SetValueType(vtNumeric);
    EXPECT_EQ(first.Formulator(), nullptr) << "only a calculator field has an evaluator";
}

TEST_F(TypedEdit, EmptyCalculatorFieldShowsZeroOnExit) {
    first.SetValueType(vtCalculator);
    // Nothing was typed: an empty calculator field counts as zero, whereas an empty integer, date,
    // height or phone field is refused in the test below.
    LeaveFirst();
    EXPECT_EQ(first.text(), "0");
    EXPECT_TRUE(reports.empty());
}

// Each bad text is refused with the kind's message, at once when set by code
// and again when the field is left; the value before it stays.
TEST_F(TypedEdit, BadInputIsRefusedWithTheMessageAndKeepsTheValue) {
    // The good text sets a value that the bad one must not disturb. The bad texts include numbers
    // too long for their type, a minus sign in the middle, a day that February lacks, the year 0,
    // an address part above 255 and empty input. The control character and the 5 after it are
    // separate literals, since a hex escape would take the 5 as one more digit.
    const struct {
        TQelValueType type;
        QString good, bad, message;
    } cases[] = {
        {vtInteger, "12", "99999999999999999999", "Invalid integer value"},
        {vtInteger, "12", QString(100000, u'9'), "Invalid integer value"},
        {vtInteger, "12", "1-2", "Invalid integer value"},
        {vtInteger, "12", "", "A value must be entered"},
        {vtNumeric, "1.5", QString(100000, u'1'), "Invalid numeric value"},
        {vtNumeric, "1.5",
         "1\x01"
         "5",
         "Invalid numeric value"},
        {vtDate, "today", "31/02/2024", "Invalid date value"},
        {vtDate, "today", "1/1/0000", "Invalid date value"},
        {vtDate, "today", QString(100000, u'1'), "Invalid date value"},
        {vtDate, "today", "", "A value must be entered"},
        {vtIPAddress, "10.0.0.1", "192.168.001.256", "Invalid IP address"},
        {vtWeight, "5 lb", "\x01\x02", "Invalid height or weight value"},
        {vtHeight, "70", "", "A value must be entered"},
        {vtPhone, "5551234", "", "A value must be entered"},
    };
    for (const auto& c : cases) {
        // Some bad texts have 100000 characters, so a failure names its row by the first 30.
        SCOPED_TRACE(c.bad.left(30).toStdString());
        // Cleared before the kind changes, so the check below also proves that changing it over
        // the last row's bad text reports nothing.
        reports.clear();
        first.SetValueType(c.type);
        first.SetText(c.good);
        ASSERT_TRUE(reports.empty());
        // Read back instead of written out, because its type differs from row to row.
        const QVariant value = first.Value();
        first.SetText(c.bad);
        EXPECT_EQ(reports, std::vector<QString>{c.message});
        EXPECT_EQ(first.Value(), value);
        LeaveFirst();
        // One message came from SetText, the second from the attempt to leave.
        EXPECT_EQ(reports, (std::vector<QString>{c.message, c.message}));
        EXPECT_TRUE(first.hasFocus());
        // The line holds at most 32767 characters of a longer text.
        EXPECT_EQ(first.text(), c.bad.left(first.maxLength()));
        EXPECT_EQ(first.Value(), value);
    }
}

TEST_F(TypedEdit, InvalidExitGoesToTheEventInsteadOfAMessageBox) {
    first.SetValueType(vtIPAddress);
    int invalid = 0;
    // Once something is connected to this signal, a failed exit raises it and shows no message,
    // but LastError is still set.
    QObject::connect(&first, &TQelCustomEdit::OnInvalidValue, [&] { ++invalid; });
    QTest::keyClicks(&first, "240.1.1.1");
    LeaveFirst();
    EXPECT_EQ(invalid, 1);
    EXPECT_EQ(first.LastError(), "Invalid IP address");
    EXPECT_TRUE(reports.empty());
}

// The pattern shows while the field is not being edited, the bare digits while it is.
TEST_F(TypedEdit, PatternKindsShowTheirDigitsOnEntry) {
    // The shown text groups the digits, such as 18005551234 into 1, 800, 555 and 1234. A short SSN
    // is filled with zeros on the right to nine digits, and the zeros stay in the plain form:
    // 12345 becomes 123-45-0000, then 123450000.
    const struct {
        TQelValueType type;
        QString typed, shown, plain;
    } cases[] = {
        {vtPhone, "18005551234", "1 (800) 555-1234", "18005551234"},
        {vtPhone, "5551234", "555-1234", "5551234"},
        {vtSSN, "12345", "123-45-0000", "123450000"},
        {vtNDC, "12345678901", "12345-6789-01", "12345678901"},
        {vtIPAddress, "192.168.1.1", "192.168.110.000", "192.168.110.000"},  // no plain form
    };
    for (const auto& c : cases) {
        second.SetValueType(c.type);
        second.setFocus();
        // Replaces what the previous row left in the field.
        second.selectAll();
        QTest::keyClicks(&second, c.typed);
        first.setFocus();
        EXPECT_EQ(second.text(), c.shown);
        second.setFocus();
        EXPECT_EQ(second.text(), c.plain);
        first.setFocus();
        // Leaving again without an edit must bring back the same pattern from the plain digits.
        EXPECT_EQ(second.text(), c.shown);
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(TypedEdit, PartsOfTheLastPhoneAndMeasurement) {
    second.SetValueType(vtPhone);
    // The leading 1 belongs to none of the three parts checked here.
    second.SetText("18005551234");
    EXPECT_EQ(second.PropPhone().AreaCode, "800");
    EXPECT_EQ(second.PropPhone().Exchange, "555");
    EXPECT_EQ(second.PropPhone().Extension, "1234");
    second.SetValueType(vtWeight);
    // A pound has 16 ounces, so 20 ounces carry one over: 5 lbs 20 becomes 6 lbs 4 oz.
    second.SetText("5 lbs 20");
    EXPECT_EQ(second.text(), "6lbs 4oz");
    EXPECT_EQ(second.PropMeasurement().Whole, 6);
    EXPECT_EQ(second.PropMeasurement().Fraction, 4);
    // A unit without a number does not parse; the text stays, but the parts of the last good
    // weight are lost.
    second.SetText("lbs");
    EXPECT_EQ(second.PropMeasurement().Whole, 0) << "a failing parse zeroes the parts";
    EXPECT_EQ(second.text(), "lbs");
}

TEST_F(TypedEdit, IntegerRangeAndNumericDigitsFromPropNumeric) {
    second.SetValueType(vtInteger);
    second.PropNumeric().Range.High = 100;
    // One above the upper limit, and refused with the same message as text that is no integer.
    second.SetText("101");
    EXPECT_EQ(reports, std::vector<QString>{"Invalid integer value"});
    second.SetValueType(vtNumeric);
    second.PropNumeric().Digits = 2;
    second.SetText("3.14159");
    EXPECT_EQ(second.text(), "3.14");
    second.SetValueType(vtCurrency);
    // Typed without a decimal point, the last two digits become the fraction.
    second.SetText("1234");
    EXPECT_EQ(second.text(), "12.34");
}

TEST_F(TypedEdit, DateWordsReadTodayFromTheClockAndYearDisplayRewritesTheDate) {
    second.SetValueType(vtDate);
    // The fixed day is the last of January, so tomorrow also has to cross into February.
    second.SetText("tomorrow");
    EXPECT_EQ(second.Value(), QVariant(values::DateToSerial({2024, 2, 1})));
    // Without 2024 but with 24: the year has two digits until YearDisplay is changed.
    EXPECT_FALSE(second.text().contains("2024"));
    EXPECT_TRUE(second.text().contains("24"));
    // setProperty returns true only for a property declared to Qt's meta-object system, so this
    // also proves that YearDisplay is one. The shown date is rewritten at once while the value
    // stays the same day.
    EXPECT_TRUE(second.setProperty("YearDisplay", QVariant::fromValue(yddFour)));
    EXPECT_EQ(second.YearDisplay(), yddFour);
    EXPECT_TRUE(second.text().contains("2024"));
    EXPECT_EQ(second.Value(), QVariant(values::DateToSerial({2024, 2, 1})));
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace sw
