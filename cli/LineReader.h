#pragma once
// Standard input read in large blocks and handed out line by line.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace sw::cli {

class LineReader {
public:
    // Reads the file descriptor `fd`; `beforeWaiting` runs each time no whole
    // line is left in the buffer, just before the reader asks for more input.
    LineReader(int fd, std::function<void()> beforeWaiting);

    // The next line without its line feed; false at the end of the input. A
    // last line without a line feed counts; an empty one after the last line
    // feed does not.
    bool Next(std::string& line);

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
