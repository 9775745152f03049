// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/LineReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace sw::cli {

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

}  // namespace

LineReader::LineReader(int fd, std::function<void()> beforeWaiting)
    : FFd(fd), FBeforeWaiting(std::move(beforeWaiting)), FBuffer(kBlockSize) {}

bool LineReader::Next(std::string& line, bool& tooLong) {
    tooLong = false;
    std::size_t searchFrom = FBegin;
    for (;;) {
        const void* feed = std::memchr(FBuffer.data() + searchFrom, '\n', FEnd - searchFrom);
        if (feed) {
            const auto end = static_cast<std::size_t>(static_cast<const char*>(feed) - FBuffer.data());
            tooLong = tooLong || end - FBegin > kMaxLineLength;
            if (tooLong)
                line.clear();
            else
                line.assign(FBuffer.data() + FBegin, end - FBegin);
            FBegin = end + 1;
            return true;
        }
        // A line past the limit is read on to its end without keeping it.
        if (FEnd - FBegin > kMaxLineLength) tooLong = true;
        if (tooLong) FBegin = FEnd;
        // The unread bytes hold no line feed; after the refill they start at 0.
        const std::size_t searched = FEnd - FBegin;
        if (FAtEnd || !Refill()) {
            FAtEnd = true;
            if (tooLong) {
                line.clear();
                return true;
            }
            if (FBegin == FEnd) return false;
            line.assign(FBuffer.data() + FBegin, FEnd - FBegin);
            FBegin = FEnd;
            return true;
        }
        searchFrom = searched;
    }
}

bool LineReader::Refill() {
    if (FBeforeWaiting) FBeforeWaiting();
    // A line longer than the buffer makes it grow; otherwise the unread
    // bytes move to the front.
    std::copy(FBuffer.begin() + static_cast<std::ptrdiff_t>(FBegin),
              FBuffer.begin() + static_cast<std::ptrdiff_t>(FEnd), FBuffer.begin());
    FEnd -= FBegin;
    FBegin = 0;
    // With no room left, read would be asked for 0 bytes and its 0 would pass for the end of
    // input.
    if (FEnd == FBuffer.size()) FBuffer.resize(FBuffer.size() * 2);
    for (;;) {
        const ssize_t count = ::read(FFd, FBuffer.data() + FEnd, FBuffer.size() - FEnd);
        if (count > 0) {
            FEnd += static_cast<std::size_t>(count);
            return true;
        }
        if (count < 0 && errno == EINTR) continue;
        return false;
    }
}

}  // namespace sw::cli
