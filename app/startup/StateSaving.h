// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TStateSaving: the program's state goes to disk as it changes, not only at
// the exit. Every input the user gives the program (a key, a click, the
// wheel, a drop) and every move, resize, minimise or restore of its windows
// asks for a save; the save runs once, kDelayMs after the first ask, however
// many asks came in between, so typing costs nothing. A save writes all the
// settings file's sections in one atomic write, and nothing when nothing
// changed; the history file has a write of its own. The exit save is the
// same save. A kill, a lost display or a crashed session therefore loses at
// most the last moment, and never leaves a file half new.

#include <QObject>
#include <QTimer>

#include <functional>

namespace sw {

class TQelIniFileStore;

class TStateSaving : public QObject {
    Q_OBJECT

public:
    static constexpr int kDelayMs = 500;

    // Whether a save is the one of the window's close (which also records
    // what only a close records) or one made while the program runs.
    enum class TSaveKind { Running, Close };
    // `writeSections` writes every section into `store`, which is open around
    // it, so that the file is written once; `saveHistory` writes the history
    // file when its lines changed. Both raise sw::Exception on failure.
    TStateSaving(TQelIniFileStore& store, std::function<void(TSaveKind)> writeSections,
                 std::function<void()> saveHistory, QObject* parent);

    // Saves only from now on: until the window has restored its state, a
    // save (from a box shown while it starts) would write the defaults.
    void Enable() { FEnabled = true; }
    // Asks for a save within kDelayMs; further asks until then join it.
    void Schedule();
    bool Scheduled() const { return FTimer.isActive(); }
    // Saves at once; a failure goes to the report of file errors.
    void SaveNow(TSaveKind kind = TSaveKind::Running);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TQelIniFileStore& FStore;
    std::function<void(TSaveKind)> FWriteSections;
    std::function<void()> FSaveHistory;
    QTimer FTimer;
    bool FSaving = false;
    bool FEnabled = false;
};

}  // namespace sw
