// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard input read in large blocks and handed out line by line. A line is
// at most kMaxLineLength bytes, the hotkey's limit for an expression: the
// bytes of a longer one are not kept, so endless input costs no memory.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace sw::cli {

class LineReader {
public:
    static constexpr std::size_t kMaxLineLength = 65536;

    // Reads the file descriptor `fd`; `beforeWaiting` runs each time no whole
    // line is left in the buffer, just before the reader asks for more input.
    LineReader(int fd, std::function<void()> beforeWaiting);

    // The next line without its line feed; false at the end of the input. A
    // last line without a line feed counts; an empty one after the last line
    // feed does not. A line longer than kMaxLineLength sets `tooLong` and
    // leaves `line` empty; the next call reads the line after it.
    bool Next(std::string& line, bool& tooLong);

private:
    // Moves the unread bytes to the front and reads more after them; false at
    // the end of the input or on a read error.
    bool Refill();

    int FFd;
    std::function<void()> FBeforeWaiting;
    std::vector<char> FBuffer;
    std::size_t FBegin = 0;
    std::size_t FEnd = 0;
    bool FAtEnd = false;
};

}  // namespace sw::cli
