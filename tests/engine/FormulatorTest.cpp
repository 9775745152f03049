// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Formulator.h"
#include "util/Exception.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace sw::formulator {
namespace {

// Drives TQelFormulator with formula texts and compares the answers with tables of rows. Outcome
// folds a returned number text and the message of a raised Exception into one string, so a single
// column can expect either. ExpectRows either builds a new formulator for its table or takes one
// from the test, which is how rows run with an operand handler installed. Tests call
// EvaluateFormula directly where the exception class or the length of the input matters.
struct Row {
    const char* formula;
    const char* expected;  // the number text, or the message raised
};

// Catches only Exception and its descendants; another thrown type escapes and fails the test. That
// matters in the handler tests, where a std::runtime_error has to arrive already wrapped by the
// formulator.
std::string Outcome(TQelFormulator& formulator, const std::string& formula) {
    try {
        return formulator.EvaluateFormula(formula);
    } catch (const Exception& error) {
        return error.Message();
    }
}

// The rows share one formulator, so a row that follows a failing one also shows that the error
// left no state behind.
void ExpectRows(TQelFormulator& formulator, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("\"") + row.formula + "\"");
        EXPECT_EQ(Outcome(formulator, row.formula), row.expected);
    }
}

void ExpectRows(const std::vector<Row>& rows) {
    TQelFormulator formulator;
    ExpectRows(formulator, rows);
}

// A lone operand comes back as typed, so "007" and "+5" survive, while the result of an operator
// is formatted anew: "5.50+0" gives "5.5". Intermediate values are texts of 18 digits, hence 1/3
// becomes 0.333333333333333333 and three times that is 0.999999999999999999, not 1.
TEST(Formulator, NumbersAndBlanks) {
    ExpectRows({
        {"", "0"},
        {"   ", "0"},
        {"5.50", "5.50"},
        {"007", "007"},
        {"2 + 3", "5"},
        {" 1 2 ", "12"},
        {"5.50+0", "5.5"},
        {"-5", "-5"},
        {"+5", "+5"},
        {"1E-5*2", "2E-5"},
        {"1e-5*2", "2E-5"},
        {"1/3*3", "0.999999999999999999"},
    });
}

// Only the space character is dropped. A lone tab is therefore an operand and invalid, where
// blanks alone give 0, and "2\t" returns with its tab.
TEST(Formulator, OtherWhitespaceIsKept) {
    ExpectRows({
        {"\t", "Invalid operand"},
        {"2\t", "2\t"},
        {"1\n+2", "3"},
    });
}

// Operators of equal rank run left to right, powers included: 2^3^2 is 8^2 = 64, not 2^9. A sign
// belongs to its operand and binds before the power, so -2^2 is 4 but 0-2^2 is -4. In 3---2 the
// first minus subtracts and the other two cancel, which leaves 1.
TEST(Formulator, PrecedenceAndAssociativity) {
    ExpectRows({
        {"2+3*4", "14"},   {"2*3+4", "10"}, {"2^3^2", "64"}, {"8/2/2", "2"},  {"10-4-3", "3"},
        {"2+3*4^2", "50"}, {"2^2*3", "12"}, {"7%3", "1"},    {"-7%3", "-1"},  {"5.5%2", "1.5"},
        {"1+7%3*2", "3"},  {"2*3%4", "2"},  {"-2^2", "4"},   {"0-2^2", "-4"}, {"3--2", "5"},
        {"3---2", "1"},    {"--5", "5"},    {"2*-3", "-6"},  {"2*+5", "10"},  {"2^0.5", "1.41421356237309505"},
    });
}

// A group next to a number or another group multiplies: 2((3))4 is 2*3*4 = 24. A negative group
// value keeps its sign as part of the operand, so (0-3)^2 is 9 and 2-(0-3) is 5.
TEST(Formulator, Parentheses) {
    ExpectRows({
        {"2(3)", "6"},
        {"(2)3", "6"},
        {"(2)(3)", "6"},
        {"(2+3)*4", "20"},
        {"2*(3+4)", "14"},
        {"((2))", "2"},
        {"2((3))4", "24"},
        {"(1+2)(3+4)", "21"},
        {"-(2)", "-2"},
        {"2^(1+1)", "4"},
        {"(0-3)^2", "9"},
        {"2-(0-3)", "5"},
        {"2*(0-3)", "-6"},
        {"(", "Too many left parentheses"},
        {"(2", "Too many left parentheses"},
        {"((2)", "Too many left parentheses"},
        {")", "Too many right parentheses"},
        {")(", "Too many right parentheses"},
        {"(2))", "Too many right parentheses"},
        {"()", "Missing operand"},
        {"2()", "Missing operand"},
        // The group before the stray ")" is evaluated, and fails, first.
        {"(1/0))", "Division by zero undefined"},
    });
}

// An operator with nothing after it reports a missing operand, whereas a gap in front of an
// operator, as in "*2" or "2**3", is an invalid one.
TEST(Formulator, OperandErrors) {
    ExpectRows({
        {"2*", "Missing operand"},
        {"*2", "Invalid operand"},
        {"x", "Invalid operand"},
        {"2x", "Invalid operand"},
        {"1.2.3", "Invalid operand"},
        {"2**3", "Invalid operand"},
        // Operands are all checked before any operator applies.
        {"1/0+x", "Invalid operand"},
        {"2<3", "Invalid operand"},
    });
}

// Overflow raises an error, but underflow does not: 1E-4000*1E-4000 would be 1E-8000, below the
// smallest long double, and quietly becomes 0.
TEST(Formulator, ArithmeticFaults) {
    ExpectRows({
        {"1/0", "Division by zero undefined"},
        {"0/0", "Operation invalid on real numbers"},
        {"5%0", "Division by zero undefined"},
        {"0^(0-1)", "Division by zero undefined"},
        {"(0-8)^0.5", "Operation invalid on real numbers"},
        {"1E4932*10", "Result was too large"},
        {"10^5000", "Result was too large"},
        {"1E-4000*1E-4000", "0"},
        {"1+2*3/0", "Division by zero undefined"},
    });
}

TEST(Formulator, TextsThatFailToConvertAreGeneralErrors) {
    TQelFormulator formulator;
    // "+" always ends an operand, so 1E+5 is the operands "1E" and "5"; an
    // exponent mark without digits is no number.
    EXPECT_EQ(Outcome(formulator, "1E+5"), "Invalid operand");
    // "2,5" passes the operand check and fails only when the multiplication needs its value, so
    // the message comes from the conversion and quotes the text.
    EXPECT_EQ(Outcome(formulator, "2,5*2"), "'2,5' is not a valid floating point value");
    // Outcome hides the class of an error, so it is pinned here: a failed conversion stays an
    // EConvertError, while an arithmetic fault is raised as EQelExpression.
    EXPECT_THROW(formulator.EvaluateFormula("2,5*2"), EConvertError);
    EXPECT_THROW(formulator.EvaluateFormula("1/0"), EQelExpression);
}

TEST(Formulator, OperandHandlerReplacesNames) {
    TQelFormulator formulator;
    std::vector<std::string> seen;
    formulator.OnResolveOperand = [&](std::string& text) {
        // Recorded before the replacement, so the list holds what the formulator handed over, not
        // what the handler made of it.
        seen.push_back(text);
        if (text == "x") text = "4";
        if (text == "y") text = "-0.5";
    };
    ExpectRows(formulator, {
                               {"x*2", "8"},
                               {"x", "4"},
                               {"2(x)", "8"},
                               {"x^y", "0.5"},
                               {"z", "Invalid operand"},
                           });
    // In "2(x)" the group comes first and hands over "x"; its value then returns as an operand of
    // the outer product, which adds "2" and "4". Plain numbers are offered to the handler as well
    // as names.
    EXPECT_EQ(seen, (std::vector<std::string>{"x", "2", "x", "x", "2", "4", "x", "y", "z"}));
}

TEST(Formulator, HandlerErrorsNameTheOperand) {
    TQelFormulator formulator;
    // Both kinds of exception must end up with the same prefix, the operand's name and two
    // carriage returns before the original message.
    formulator.OnResolveOperand = [](std::string& text) {
        if (text == "bad") throw std::runtime_error("No such variable");
        if (text == "worse") throw EQelExpression("Nested");
    };
    ExpectRows(formulator, {
                               {"1+bad", "Error processing variable bad\r\rNo such variable"},
                               {"(worse)", "Error processing variable worse\r\rNested"},
                               {"2*", "Missing operand"},
                           });
}

TEST(Formulator, LongInputsStayCheap) {
    TQelFormulator formulator;
    std::string sum = "1";
    std::string groups = "(1)";
    std::string chain = "1";
    // Starts at 1 because each text already holds its first term, giving 100000 terms. In the
    // chain, every "*1+1" multiplies the last term by 1 and adds a new one, so its value is 100000
    // too.
    for (int i = 1; i < 100000; ++i) {
        sum += "+1";
        groups += "+(1)";
        chain += "*1+1";
    }
    EXPECT_EQ(formulator.EvaluateFormula(sum), "100000");
    EXPECT_EQ(formulator.EvaluateFormula(groups), "100000");
    EXPECT_EQ(formulator.EvaluateFormula(chain), "100000");
    // An evaluator that recursed for each group would need 50000 nested calls here.
    std::string nested(50000, '(');
    nested += "2";
    nested += std::string(50000, ')');
    EXPECT_EQ(formulator.EvaluateFormula(nested), "2");
}

}  // namespace
}  // namespace sw::formulator
