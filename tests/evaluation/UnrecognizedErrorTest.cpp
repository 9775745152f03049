// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report offered for an error the engine does not raise: the dialog's
// lines and the support mail link, which must carry any text whole.
#include "app/evaluation/UnrecognizedError.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace sw {
namespace {

// The list is compared whole, so the order, the empty line before "Formula:" and the formula and
// message on lines of their own are all fixed here.
TEST(UnrecognizedError, DialogLines) {
    EXPECT_EQ(UnrecognizedErrorLines("help@example.org", "SIN(1E5000)", "Invalid floating point operation"),
              QStringList({"An unrecognized error has occurred.",
                           "Please email the formula to help@example.org for analysis.", "", "Formula:", "SIN(1E5000)",
                           "Error:", "Invalid floating point operation"}));
}

TEST(UnrecognizedError, MailLinkCarriesFormulaAndMessageWhole) {
    // Each row holds characters that mean something in a URL: unescaped, "&Body=x" would start a
    // third query item, "#b" a fragment, and "%" an escape. The line break and the non-ASCII
    // letters must survive too.
    const struct {
        const char* formula;
        const char* message;
    } rows[] = {
        {"SIN(1E5000)", "Invalid floating point operation"},
        {"1&Body=x", "'a#b' is not a valid floating point value"},
        {"50%+1", "100% wrong?"},
        {"2+3 = 5", "line\r\nbreak"},
        {"5'°C'", "Unit 'é' not found"},
    };
    for (const auto& row : rows) {
        const QString formula = QString::fromUtf8(row.formula);
        const QString message = QString::fromUtf8(row.message);
        const QUrl link = SupportMailUrl("help@example.org", formula, message);
        ASSERT_TRUE(link.isValid()) << row.formula << ": " << link.errorString().toStdString();
        EXPECT_EQ(link.scheme(), "mailto");
        EXPECT_EQ(link.path(), "help@example.org");
        EXPECT_FALSE(link.hasFragment()) << row.formula;
        const QUrlQuery query(link);
        EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 2) << row.formula;
        EXPECT_EQ(query.queryItemValue("Subject"), "Sumwright");
        // FullyDecoded is needed for the comparison with the raw text, as the default decoding may
        // leave some escapes, such as %25, in place.
        EXPECT_EQ(query.queryItemValue("Body", QUrl::FullyDecoded), formula + ",  " + message) << row.formula;
    }
    // The exact bytes: "&" becomes %26, the comma %2C and both spaces %20 rather than "+".
    EXPECT_EQ(SupportMailUrl("help@example.org", "1&2", "x").toEncoded(),
              "mailto:help@example.org?Subject=Sumwright&Body=1%262%2C%20%20x");
}

}  // namespace
}  // namespace sw
