// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard's text through Qt, where there is no X11 connection of our
// own to ask on: Qt's platform plugin bounds the wait itself.
#include "platform/ClipboardText.h"
#include "platform/ClipboardWayland.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace sw {
namespace {

std::optional<std::string> ReadThroughQt(QClipboard::Mode mode, std::size_t maxBytes) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    if (!data || !data->hasText()) return std::nullopt;
    std::string text = data->text().toStdString();
    if (text.size() > maxBytes) text.resize(maxBytes + 1);
    return text;
}

}  // namespace

std::optional<std::string> ReadClipboardText(std::chrono::milliseconds limit, std::size_t maxBytes) {
    if (!QGuiApplication::clipboard()->ownsClipboard() && WaylandClipboardOffered(limit))
        return ReadWaylandClipboard(limit, maxBytes);
    return ReadThroughQt(QClipboard::Clipboard, maxBytes);
}

std::optional<std::string> ReadSelectionText(std::chrono::milliseconds limit, std::size_t maxBytes) {
    Q_UNUSED(limit);
    return ReadThroughQt(QClipboard::Selection, maxBytes);
}

bool WriteClipboardText(const std::string& text) {
    constexpr std::chrono::milliseconds kWaylandWriteLimit{1000};
    if (WaylandClipboardOffered(kWaylandWriteLimit)) return WriteWaylandClipboard(text, kWaylandWriteLimit);
    QGuiApplication::clipboard()->setText(QString::fromStdString(text), QClipboard::Clipboard);
    return true;
}

}  // namespace sw
