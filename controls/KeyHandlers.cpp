// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/KeyHandlers.h"

#include <algorithm>

namespace sw {

int TKeyHandlers::Add(const QObject* receiver, Handler handler) {
    FEntries.push_back({FNextId, receiver != nullptr, receiver, std::move(handler)});
    return FNextId++;
}

void TKeyHandlers::Remove(int id) {
    std::erase_if(FEntries, [id](const TEntry& entry) { return entry.Id == id; });
}

bool TKeyHandlers::Run(int& key, ShiftState shift) const {
    // A handler may add or remove handlers: it runs on a copy of the list.
    const std::vector<TEntry> entries = FEntries;
    for (const TEntry& entry : entries) {
        if (key == 0) break;
        if (entry.Bound && !entry.Receiver) continue;
        entry.Run(key, shift);
    }
    return key == 0;
}

}  // namespace sw
