// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/IniFileStore.h"

#include "controls/ErrorReport.h"
#include "util/StringUtils.h"

#include "ini/ListSection.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace sw {

namespace {

std::string Bytes(const QString& text) { return text.toStdString(); }

// The file is written in UTF-8; a value that is not UTF-8 comes from a file
// written in Latin-1 (by hand, or by an older program) and is read as such,
// so that its letters survive the next save instead of becoming U+FFFD.
QString FileText(const std::string& bytes) {
    return IsValidUtf8(bytes) ? QString::fromStdString(bytes)
                              : QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}

// Gives nothing for text that is not wholly a number or does not fit an int: "12x" and
// "99999999999" both fail. Base 10 is fixed, so "010" is 10 and "0x10" is refused.
std::optional<int> DecimalInteger(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

}  // namespace

// Pairs one Open with one close for a single operation. The normal path ends in Finish(), which
// may write and throw; if an exception skips it, the destructor just lowers the count, so nothing
// is written or thrown during unwinding.
class TQelIniFileStore::Use {
public:
    // If Open throws, this object's destructor does not run, which is right because Open raises
    // the count as its last step.
    explicit Use(TQelIniFileStore& store) : FStore(store) { FStore.Open(); }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    // Closing writes the file and may fail; the caller's Finish() reports that.
    void Finish() {
        // Set before Close, which lowers the count before it saves. If the save throws, the
        // destructor must not lower it a second time.
        FFinished = true;
        FStore.Close();
    }
    ~Use() {
        if (!FFinished) --FStore.FOpenCount;
    }

private:
    TQelIniFileStore& FStore;
    bool FFinished = false;
};

TQelIniFileStore::TQelIniFileStore(QObject* parent) : QObject(parent) {}

TQelIniFileStore::~TQelIniFileStore() = default;

void TQelIniFileStore::SetIniFileName(const QString& name) { FIniFileName = name; }

void TQelIniFileStore::SetUseExeDir(bool use) { FUseExeDir = use; }

void TQelIniFileStore::SetExeDirectory(const QString& directory) { FExeDirectory = directory; }

QString TQelIniFileStore::FilePath() const {
    const QString program = QCoreApplication::applicationFilePath();
    QString name = FIniFileName;
    if (name.isEmpty()) {
        const QFileInfo info(program);
        // For a program /opt/tool/calc this gives /opt/tool/calc, and the suffix step below makes
        // it /opt/tool/calc.INI. With FUseExeDir the name is just calc, because the directory is
        // put in front at the end.
        name = FUseExeDir ? info.completeBaseName() : info.path() + u'/' + info.completeBaseName();
    }
    if (!name.contains(u'.')) name += QStringLiteral(".INI");
    if (!FUseExeDir) return name;
    QString directory = FExeDirectory.isEmpty() ? QString::fromStdString(ExeDirectory()) : FExeDirectory;
    if (!directory.endsWith(u'/')) directory += u'/';
    return directory + name;
}

void TQelIniFileStore::Open() {
    // Just the outermost open resolves the path and loads, so a file name changed while the store
    // is open takes effect at the next outermost open.
    if (FOpenCount == 0) {
        // Replaces the copy that the last close left in memory, so changes made on disk since then
        // are seen and unsaved ones are dropped.
        FFile.emplace(Bytes(FilePath()));
        FModified = false;
        // Close compares against this text to tell whether there is anything to write.
        FLoadedText = FFile->Text();
        // A FIFO or a device in the file's place: the program runs with its
        // defaults, and says so once.
        if (!FFile->Refusal().empty() && !std::exchange(FRefusalReported, true))
            ReportFileError(QString::fromStdString(FFile->Refusal()));
    }
    ++FOpenCount;
}

void TQelIniFileStore::Close() {
    if (FOpenCount == 0) return;
    // Inner closes stop here. Open, WriteString, Close takes the count through 1, 2, 1, 0, and the
    // file is written at 0.
    if (--FOpenCount > 0) return;
    // FModified says a write was made, not that it changed anything: storing "1" over "1" leaves
    // the text equal and skips the save. The decision is taken before both fields are reset, and
    // the save comes last so that a failure leaves the store properly closed.
    const bool write = FModified && FFile->Text() != FLoadedText;
    FModified = false;
    FLoadedText.clear();
    if (write) FFile->Save();
}

void TQelIniFileStore::CloseWithoutWriting() {
    if (FOpenCount == 0) return;
    // Changes are discarded at the outermost level only; from an inner level this merely lowers
    // the count, and an outer Close still writes them.
    if (--FOpenCount > 0) return;
    FModified = false;
    FLoadedText.clear();
}

QString TQelIniFileStore::ReadString(const QString& section, const QString& key, const QString& fallback) {
    Use use(*this);
    // Converted to a QString of its own before Finish, which may close the store.
    const QString value = FileText(FFile->ReadString(Bytes(section), Bytes(key), Bytes(fallback)));
    use.Finish();
    return value;
}

void TQelIniFileStore::WriteString(const QString& section, const QString& key, const QString& value) {
    Use use(*this);
    FFile->WriteString(Bytes(section), Bytes(key), Bytes(value));
    // Set after the write has gone through; without it Close would not save the change.
    FModified = true;
    use.Finish();
}

QList<std::pair<QString, QString>> TQelIniFileStore::ReadSectionValues(const QString& section) {
    Use use(*this);
    QList<std::pair<QString, QString>> values;
    for (const auto& [key, value] : FFile->ReadSectionValues(Bytes(section)))
        values.append({FileText(key), FileText(value)});
    use.Finish();
    return values;
}

std::optional<QStringList> TQelIniFileStore::ReadList(const QString& section) {
    Use use(*this);
    std::optional<QStringList> lines;
    // A missing list stays an empty optional, which callers can tell apart from a list that was
    // read.
    if (const auto read = ReadListSection(*FFile, Bytes(section))) {
        lines.emplace();
        lines->reserve(qsizetype(read->size()));
        for (const std::string& line : *read) lines->append(FileText(line));
    }
    use.Finish();
    return lines;
}

void TQelIniFileStore::WriteList(const QString& section, const QStringList& lines) {
    Use use(*this);
    std::vector<std::string> bytes;
    bytes.reserve(std::size_t(lines.size()));
    for (const QString& line : lines) bytes.push_back(Bytes(line));
    WriteListSection(*FFile, Bytes(section), bytes);
    FModified = true;
    use.Finish();
}

int TQelIniFileStore::ReadInteger(const QString& section, const QString& key, int fallback) {
    // The fallback serves twice: as text for a missing key, and through value_or when the stored
    // text is no valid integer.
    return DecimalInteger(ReadString(section, key, QString::number(fallback))).value_or(fallback);
}

void TQelIniFileStore::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

bool TQelIniFileStore::ReadBoolean(const QString& section, const QString& key, bool fallback) {
    // Looks at the first character alone: "10" reads as true, and a stored "yes" as false even
    // when the fallback is true.
    return ReadString(section, key, fallback ? QStringLiteral("1") : QStringLiteral("0")).startsWith(u'1');
}

void TQelIniFileStore::WriteBoolean(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TQelIniFileStore::EraseSection(const QString& section) {
    Use use(*this);
    FFile->EraseSection(Bytes(section));
    FModified = true;
    use.Finish();
}

}  // namespace sw
