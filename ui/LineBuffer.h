#pragma once

#include <string>

namespace velmor {

/// A text that costs no allocation: while the object lives it lends out a string that keeps its room, empty at first.
/// There is one such string. A second borrower, such as a hit test on the input thread while an element is drawn, has
/// a string of its own, at the usual price.
class LineBuffer {
public:
    LineBuffer();
    ~LineBuffer();
    LineBuffer(const LineBuffer&) = delete;
    LineBuffer& operator=(const LineBuffer&) = delete;

private:
    bool borrowed_;
    std::string own_;

public:
    std::string& text;
};

} // namespace velmor
