// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ClipboardWayland.h"

#include "platform/Logging.h"

#include <QProcess>
#include <QStandardPaths>

#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <wayland-client.h>

namespace sw {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kDataControl = "zwlr_data_control_manager_v1";

int MillisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

// The compositor's globals arrive as registry events; the answer to a sync
// request after them says the list is complete.
struct TGlobalsSeen {
    bool DataControl = false;
    bool Done = false;
};

void OnGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
    if (std::strcmp(interface, kDataControl) == 0) static_cast<TGlobalsSeen*>(data)->DataControl = true;
}
void OnGlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener{OnGlobal, OnGlobalRemove};

void OnSyncDone(void* data, wl_callback*, uint32_t) { static_cast<TGlobalsSeen*>(data)->Done = true; }
const wl_callback_listener kSyncListener{OnSyncDone};

// Reads the compositor's events until `seen` is done or the deadline
// passes; wl_display_roundtrip would wait for a stuck compositor forever.
void DispatchUntilDone(wl_display* display, const TGlobalsSeen& seen, Clock::time_point deadline) {
    while (!seen.Done) {
        while (wl_display_prepare_read(display) != 0) wl_display_dispatch_pending(display);
        wl_display_flush(display);
        pollfd socket{wl_display_get_fd(display), POLLIN, 0};
        if (::poll(&socket, 1, MillisecondsLeft(deadline)) <= 0) {
            wl_display_cancel_read(display);
            return;
        }
        if (wl_display_read_events(display) != 0 || wl_display_dispatch_pending(display) < 0) return;
    }
}

bool CompositorOffersDataControl(std::chrono::milliseconds limit) {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    if (!name || !*name) return false;
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return false;
    TGlobalsSeen seen;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &seen);
    wl_callback* sync = wl_display_sync(display);
    wl_callback_add_listener(sync, &kSyncListener, &seen);
    DispatchUntilDone(display, seen, Clock::now() + limit);
    if (!seen.Done) qCWarning(lcClipboard) << "the Wayland compositor did not list its globals in time";
    wl_callback_destroy(sync);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return seen.Done && seen.DataControl;
}

// Ends a tool that overran its time; its output so far is not used.
void Stop(QProcess& process) {
    process.kill();
    process.waitForFinished(100);
}

}  // namespace

bool WaylandClipboardOffered(std::chrono::milliseconds limit) {
    static const bool offered = [limit] {
        if (QStandardPaths::findExecutable("wl-paste").isEmpty() || QStandardPaths::findExecutable("wl-copy").isEmpty())
            return false;
        const bool found = CompositorOffersDataControl(limit);
        qCInfo(lcClipboard) << (found ? "the Wayland clipboard is read through data-control"
                                      : "no Wayland data-control: the X11 clipboard is used");
        return found;
    }();
    return offered;
}

std::optional<std::string> ReadWaylandClipboard(std::chrono::milliseconds limit, std::size_t maxBytes) {
    const Clock::time_point deadline = Clock::now() + limit;
    QProcess paste;
    // "text" picks a text type the owner offers; with none, or nothing
    // copied, wl-paste ends with an error and no output.
    paste.start("wl-paste", {"--no-newline", "--type", "text"}, QIODevice::ReadOnly);
    if (!paste.waitForStarted(MillisecondsLeft(deadline))) {
        qCWarning(lcClipboard) << "wl-paste did not start:" << paste.errorString();
        Stop(paste);
        return std::nullopt;
    }
    std::string text;
    while (paste.state() == QProcess::Running && text.size() <= maxBytes) {
        if (!paste.waitForReadyRead(MillisecondsLeft(deadline)) && paste.state() == QProcess::Running) break;
        text += paste.read(qint64(maxBytes + 1 - text.size())).toStdString();
    }
    if (text.size() > maxBytes) {
        // Too long to evaluate: enough is read to tell, the rest is not waited for.
        Stop(paste);
        text.resize(maxBytes + 1);
        return text;
    }
    if (paste.state() == QProcess::Running && !paste.waitForFinished(MillisecondsLeft(deadline))) {
        qCWarning(lcClipboard) << "the clipboard's owner did not answer within" << limit.count() << "ms";
        Stop(paste);
        return std::nullopt;
    }
    text += paste.readAll().left(qint64(maxBytes + 1 - text.size())).toStdString();
    if (paste.exitStatus() != QProcess::NormalExit || paste.exitCode() != 0) return std::nullopt;
    return text;
}

bool WriteWaylandClipboard(const std::string& text, std::chrono::milliseconds limit) {
    const Clock::time_point deadline = Clock::now() + limit;
    QProcess copy;
    // wl-copy takes the text, takes the clipboard, and leaves a process of
    // its own behind to serve it; this one ends at once.
    copy.start("wl-copy", {"--type", "text/plain;charset=utf-8"});
    if (!copy.waitForStarted(MillisecondsLeft(deadline))) {
        qCWarning(lcClipboard) << "wl-copy did not start:" << copy.errorString();
        Stop(copy);
        return false;
    }
    copy.write(text.data(), qint64(text.size()));
    copy.closeWriteChannel();
    if (!copy.waitForFinished(MillisecondsLeft(deadline))) {
        qCWarning(lcClipboard) << "wl-copy did not finish within" << limit.count() << "ms";
        Stop(copy);
        return false;
    }
    if (copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0) return true;
    qCWarning(lcClipboard) << "wl-copy failed:" << copy.readAllStandardError().trimmed();
    return false;
}

}  // namespace sw
