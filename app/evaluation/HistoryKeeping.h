// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// THistoryKeeping: the two panes kept in the history file while Keep
// History is on (HistoryFile.h). At start the panes come back from the file;
// every save of the program's state writes them when they changed, and with
// Keep History off removes a file left from earlier; Clear History empties
// the panes and removes the file at once.

#include "app/evaluation/HistoryFile.h"

#include <QObject>

#include <optional>
#include <string>

namespace sw {

class TEvaluation;

class THistoryKeeping : public QObject {
    Q_OBJECT

public:
    // `path` is the history file's, beside the settings file.
    THistoryKeeping(TEvaluation& evaluation, std::string path, QObject* parent);

    // The panes from the file; a file that is refused (no regular file) is
    // reported as a file error, and the panes start empty.
    void Restore();
    // With `keepHistory` the panes go to the file when they changed since it
    // was last read or written; without it the file goes. Raises sw::Exception
    // naming the file when it cannot be written or removed.
    void Save(bool keepHistory);
    // Clear History: after the user's yes, both panes empty and no file.
    void Clear();

private:
    TEvaluation& FEvaluation;
    std::string FPath;
    // The file's lines as last read or written; none while it is not kept,
    // and Clear History or a change of Keep History notice that.
    std::optional<THistoryLines> FWritten;
    bool FDeleted = false;
};

}  // namespace sw
