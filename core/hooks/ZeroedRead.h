#pragma once

#include "core/hooks/CodeStretch.h"

namespace velmor {

/// An instruction of the game that reads a float finds a zero while that is wanted. On one thread at a time.
class ZeroedRead {
public:
    /// `displacement` is the instruction's, at its end.
    explicit ZeroedRead(CodeStretch& displacement) : displacement_{displacement}, led_{displacement} {}
    ZeroedRead(const ZeroedRead&) = delete;
    ZeroedRead& operator=(const ZeroedRead&) = delete;
    ~ZeroedRead() { set(false); }

    /// Nothing happens where the game has no such instruction, or the system no memory near it.
    void set(bool wanted);

private:
    CodeStretch& displacement_;
    CodeWish led_;
    /// Within reach of the instruction; null while it isn't needed.
    float* zero_{};
};

} // namespace velmor
