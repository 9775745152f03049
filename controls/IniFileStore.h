// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TQelIniFileStore: the settings file store that every window's state
// component and the main window's [Options] code share. Open and close are
// counted: the first open loads the file, and the matching last close writes
// it once (only when its text changed), so nested users share one copy and
// saving an unchanged state costs no write.
// A read or write outside an open pair opens and closes around itself.

#include "ini/IniFile.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace sw {

class TQelIniFileStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString IniFileName READ IniFileName WRITE SetIniFileName)
    Q_PROPERTY(bool UseExeDir READ UseExeDir WRITE SetUseExeDir)

public:
    explicit TQelIniFileStore(QObject* parent = nullptr);
    ~TQelIniFileStore() override;

    // A name without "." gets ".INI"; an empty name stands for the program's.
    QString IniFileName() const { return FIniFileName; }
    void SetIniFileName(const QString& name);
    bool UseExeDir() const { return FUseExeDir; }
    void SetUseExeDir(bool use);
    // The directory that stands for the program's (ending in "/"); tests
    // point it at a temporary directory. Empty: the program's own.
    void SetExeDirectory(const QString& directory);
    // The file the store reads and writes.
    QString FilePath() const;

    void Open();
    // Raises sw::Exception naming the file when writing it fails.
    void Close();
    // Closes without writing what was written since the outermost open:
    // a save that failed half-way must not leave its half in the file.
    void CloseWithoutWriting();
    bool IsOpen() const { return FOpenCount > 0; }

    QString ReadString(const QString& section, const QString& key, const QString& fallback);
    void WriteString(const QString& section, const QString& key, const QString& value);
    // The fallback when the key is missing or no decimal integer.
    int ReadInteger(const QString& section, const QString& key, int fallback);
    void WriteInteger(const QString& section, const QString& key, int value);
    // True when the value's first character is "1"; written as "1" or "0".
    bool ReadBoolean(const QString& section, const QString& key, bool fallback);
    void WriteBoolean(const QString& section, const QString& key, bool value);
    void EraseSection(const QString& section);
    // The section's keys and values in file order, each key once; reads a
    // long list without a look-up per key.
    QList<std::pair<QString, QString>> ReadSectionValues(const QString& section);
    // A list in a section of its own, as "Count" and "Item0".. (see
    // ini/ListSection.h); none when the section's Count is not above 0.
    std::optional<QStringList> ReadList(const QString& section);
    void WriteList(const QString& section, const QStringList& lines);

private:
    // Keeps the file loaded for the length of one read or write.
    class Use;

    QString FIniFileName;
    bool FUseExeDir = false;
    QString FExeDirectory;
    int FOpenCount = 0;
    bool FModified = false;
    bool FRefusalReported = false;
    std::string FLoadedText;
    std::optional<IniFile> FFile;
};

}  // namespace sw
