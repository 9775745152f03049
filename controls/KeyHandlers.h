// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key-down (or key-up) handlers of a control: each may consume the key by
// setting it to 0, and they run in the order they were added until one does.
// A list of its own rather than a signal, since what a handler hands back is
// the key it leaves.

#include "util/Keys.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace sw {

class TKeyHandlers {
public:
    using Handler = std::function<void(int& key, ShiftState shift)>;

    // Adds `handler`, which runs only while `receiver` lives (always without
    // one); returns what Remove takes.
    int Add(const QObject* receiver, Handler handler);
    void Remove(int id);
    // True when a handler consumed `key`.
    bool Run(int& key, ShiftState shift) const;

private:
    struct TEntry {
        int Id = 0;
        bool Bound = false;
        QPointer<const QObject> Receiver;
        Handler Run;
    };
    std::vector<TEntry> FEntries;
    int FNextId = 1;
};

}  // namespace sw
