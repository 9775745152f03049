// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for libcanberra.so.0 that plays nothing and writes the event id
// of every sound asked for, one a line, to the file named by SW_SOUND_LOG:
// what an end-to-end run reads to hear which sound the program made. Only
// the calls the program makes are here.
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" {

struct ca_context {
    int Unused;
};

#define SW_EXPORT __attribute__((visibility("default")))

SW_EXPORT int ca_context_create(ca_context** context) {
    static ca_context only{};
    *context = &only;
    return 0;
}

SW_EXPORT int ca_context_change_props(ca_context*, ...) { return 0; }

// The properties come as name and value pairs, ended by a null name.
SW_EXPORT int ca_context_play(ca_context*, std::uint32_t id, ...) {
    const char* logName = std::getenv("SW_SOUND_LOG");
    if (!logName) return -1;
    const char* eventId = nullptr;
    std::va_list properties;
    va_start(properties, id);
    while (const char* name = va_arg(properties, const char*)) {
        const char* value = va_arg(properties, const char*);
        if (std::strcmp(name, "event.id") == 0) eventId = value;
    }
    va_end(properties);
    if (!eventId) return -1;
    std::FILE* log = std::fopen(logName, "a");
    if (!log) return -1;
    std::fprintf(log, "%s\n", eventId);
    std::fclose(log);
    return 0;
}
}
