#pragma once

#include "core/hooks/CodeStretch.h"

namespace velmor {

/// A call of the game's leads to a function of ours while that is wanted. On one thread at a time.
class LedCall {
public:
    /// `call` is the call instruction, of 5 bytes. `destination` takes the arguments of what is called there, and has a
    /// DetourGuard as any detour.
    LedCall(CodeStretch& call, void* destination) : call_{call}, led_{call}, destination_{destination} {}

    /// Nothing happens where the game has no such call, or the system no memory near it.
    void set(bool wanted);
    [[nodiscard]] bool isSet() const { return led_.isSet(); }

private:
    CodeStretch& call_;
    CodeWish led_;
    void* destination_;
    /// Made once, as calls may be on their way through it at any time; the hook library lets go of it.
    void* relay_{};
};

} // namespace velmor
