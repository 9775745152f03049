// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/IniFileStore.h"
#include "util/StringUtils.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace sw {
namespace {

// Runs the INI store on real files in a temporary directory and compares the values read or the
// exact text on disk. SetUp points the store into that directory, and FileText and WriteFile ask
// the store for its path, so both sides work on the same file. A call made while the store is
// closed goes to the file by itself; between Open and the last Close changes are held back.
class IniFileStore : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(directory.isValid());
        store.SetIniFileName(QStringLiteral("Sumwright"));
        // The program's directory is used but replaced by the temporary one, given with its
        // trailing slash.
        store.SetUseExeDir(true);
        store.SetExeDirectory(directory.path() + u'/');
    }

    QString FileText() const {
        QFile file(store.FilePath());
        // The marker tells a missing file from an empty one.
        if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<no file>");
        // Bytes that are not valid UTF-8 turn into U+FFFD here, which the Latin-1 test looks for.
        return QString::fromUtf8(file.readAll());
    }

    // A failed ASSERT ends only this helper and not the test that called it. The file is closed on
    // return, so the text is on disk before the store reads it.
    void WriteFile(const QString& text) const {
        QFile file(store.FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }

    // Removes the directory and its files when destroyed, after the store, which is declared
    // later.
    QTemporaryDir directory;
    TQelIniFileStore store;
};

TEST_F(IniFileStore, SectionValuesInFileOrderEachKeyOnce) {
    // Values are split at the first equals sign, so Item1 is b=2. The line without one is left
    // out, and ITEM1 counts as a repeat of Item1, whose first value stands.
    WriteFile(QStringLiteral("[List]\nItem1=b=2\nnoentry\nItem0=a=1\nITEM1=c\n[Other]\nItem0=x\n"));
    const QList<std::pair<QString, QString>> expected{{"Item1", "b=2"}, {"Item0", "a=1"}};
    // Section names match in any case: list finds [List].
    EXPECT_EQ(store.ReadSectionValues(QStringLiteral("list")), expected);
    EXPECT_TRUE(store.ReadSectionValues(QStringLiteral("Missing")).isEmpty());
}

// A file written in Latin-1 keeps its letters through a read and a save;
// UTF-8 values beside them read as UTF-8.
TEST_F(IniFileStore, ValuesThatAreNotUtf8ReadAsLatin1AndSurviveASave) {
    {
        QFile file(store.FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Raw bytes: E9 alone and C4 before a p are not valid UTF-8, while C3 A9 and C3 84 are the
        // same letters encoded properly. Both kinds stand in one section, so the encoding has to
        // be decided for each value and not for the file.
        file.write("[S]\nlatin=caf\xE9\nutf=caf\xC3\xA9\n[L]\nCount=2\nItem0=001\xC4pfel\nItem1=002\xC3\x84pfel\n");
    }
    EXPECT_EQ(store.ReadString("S", "latin", ""), QStringLiteral("caf\u00E9"));
    EXPECT_EQ(store.ReadString("S", "utf", ""), QStringLiteral("caf\u00E9"));
    const QStringList lines{QStringLiteral("001\u00C4pfel"), QStringLiteral("002\u00C4pfel")};
    ASSERT_EQ(store.ReadList("L"), lines);
    // Writes back just what was read, so a letter lost in either direction shows in the checks
    // below.
    store.WriteList("L", *store.ReadList("L"));
    store.WriteString("S", "latin", store.ReadString("S", "latin", ""));
    EXPECT_EQ(store.ReadList("L"), lines);
    EXPECT_EQ(store.ReadString("S", "latin", ""), QStringLiteral("caf\u00E9"));
    EXPECT_FALSE(FileText().contains(QChar(0xFFFD))) << FileText().toStdString();
}

TEST_F(IniFileStore, FileNameGetsIniWhenItHasNoFullStop) {
    const QString dir = directory.path() + u'/';
    // Any full stop in the name keeps it as it is, whatever the extension. The directory is put in
    // front only when useExeDir is set.
    const struct {
        const char* name;
        bool useExeDir;
        QString path;
    } cases[] = {
        {"Sumwright", true, dir + "Sumwright.INI"},
        {"Settings.cfg", true, dir + "Settings.cfg"},
        {"/etc/calc", false, "/etc/calc.INI"},
        {"my.ini", false, "my.ini"},
    };
    for (const auto& row : cases) {
        store.SetIniFileName(QString::fromLatin1(row.name));
        store.SetUseExeDir(row.useExeDir);
        EXPECT_EQ(store.FilePath(), row.path) << row.name;
    }
}

TEST_F(IniFileStore, EmptyNameStandsForTheProgramsName) {
    store.SetIniFileName(QString());
    // Only the last suffix is dropped, so a program called a.b.exe gives a.b.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    EXPECT_EQ(store.FilePath(), directory.path() + u'/' + program + QStringLiteral(".INI"));
}

TEST_F(IniFileStore, ProgramDirectoryIsTheDefault) {
    // An empty directory brings back the program's own, in place of the temporary one from SetUp.
    store.SetExeDirectory(QString());
    EXPECT_EQ(store.FilePath(), QString::fromStdString(ExeDirectory()) + QStringLiteral("Sumwright.INI"));
}

TEST_F(IniFileStore, NestedOpensWriteTheFileOnceAtTheLastClose) {
    store.Open();
    store.WriteString(QStringLiteral("Options"), QStringLiteral("EachesSize"), QStringLiteral("60"));
    store.Open();
    store.WriteInteger(QStringLiteral("Options"), QStringLiteral("CategoriesPerPage"), 5);
    // Closes only the inner Open, so the file must not exist yet.
    store.Close();
    EXPECT_EQ(FileText(), QStringLiteral("<no file>"));
    EXPECT_TRUE(store.IsOpen());
    store.Close();
    EXPECT_FALSE(store.IsOpen());
    // Both values arrive together, in the order they were written.
    EXPECT_EQ(FileText(), QStringLiteral("[Options]\nEachesSize=60\nCategoriesPerPage=5\n"));
}

TEST_F(IniFileStore, HandEditsWhileClosedAreSeenAtTheNextOpen) {
    store.WriteString(QStringLiteral("Options"), QStringLiteral("EachesSize"), QStringLiteral("60"));
    // Changes the file behind the store's back. Reading 12 and not 60 shows that nothing is kept
    // from the earlier write.
    WriteFile(QStringLiteral("[Options]\nEachesSize=12\n"));
    EXPECT_EQ(store.ReadInteger(QStringLiteral("Options"), QStringLiteral("EachesSize"), 60), 12);
}

TEST_F(IniFileStore, ReadingAloneCreatesNoFile) {
    store.Open();
    EXPECT_EQ(store.ReadString(QStringLiteral("Options"), QStringLiteral("X"), QStringLiteral("d")),
              QStringLiteral("d"));
    // Nothing was changed, so the last Close writes nothing.
    store.Close();
    EXPECT_FALSE(QFile::exists(store.FilePath()));
}

TEST_F(IniFileStore, IntegersAndBooleansFollowTheOptionsEncoding) {
    // Text that is no number, an empty value and a missing key all give the integer default.
    WriteFile(QStringLiteral("[Options]\nA=-3\nB=abc\nC=\nD=1\nE=10\nF=0\nG=yes\n"));
    const QString options = QStringLiteral("Options");
    EXPECT_EQ(store.ReadInteger(options, QStringLiteral("A"), 5), -3);
    EXPECT_EQ(store.ReadInteger(options, QStringLiteral("B"), 5), 5);
    EXPECT_EQ(store.ReadInteger(options, QStringLiteral("C"), 5), 5);
    EXPECT_EQ(store.ReadInteger(options, QStringLiteral("Missing"), 5), 5);
    // Each default is the opposite of the expected result, so it cannot pass for a value read.
    // Only the missing key falls back on it; yes is read as false.
    EXPECT_TRUE(store.ReadBoolean(options, QStringLiteral("D"), false));
    EXPECT_TRUE(store.ReadBoolean(options, QStringLiteral("E"), false));
    EXPECT_FALSE(store.ReadBoolean(options, QStringLiteral("F"), true));
    EXPECT_FALSE(store.ReadBoolean(options, QStringLiteral("G"), true));
    EXPECT_TRUE(store.ReadBoolean(options, QStringLiteral("Missing"), true));

    store.WriteBoolean(options, QStringLiteral("D"), false);
    store.WriteInteger(options, QStringLiteral("A"), 1);
    // Changed values stay in their place, false is written as 0, and untouched lines are kept even
    // when they hold no valid number.
    EXPECT_EQ(FileText(), QStringLiteral("[Options]\nA=1\nB=abc\nC=\nD=0\nE=10\nF=0\nG=yes\n"));
}

TEST_F(IniFileStore, EraseSectionRemovesOnlyThatSection) {
    WriteFile(QStringLiteral("[A]\nx=1\n\n[A.Items]\nCount=1\nItem0=v\n\n[B]\ny=2\n"));
    // The name matches in any case and as a whole, so [A] stays. The blank line after the section
    // goes with it, leaving one between [A] and [B].
    store.EraseSection(QStringLiteral("a.items"));
    EXPECT_EQ(FileText(), QStringLiteral("[A]\nx=1\n\n[B]\ny=2\n"));
}

}  // namespace
}  // namespace sw
