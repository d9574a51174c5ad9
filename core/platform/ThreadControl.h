#pragma once

#include "core/platform/Memory.h"
#include "core/platform/PlainCode.h"

#include <cstddef>
#include <cstdint>

namespace velmor {

/// A number that tells the running threads apart, never 0. One that has ended may be followed by one with its number.
/// Costs a single load: detours ask for it.
[[nodiscard]] inline std::uintptr_t threadToken() {
    std::uintptr_t token;
#ifdef _WIN32
    asm("movq %%gs:0x30, %0" : "=r"(token));
#else
    asm("movq %%fs:0, %0" : "=r"(token));
#endif
    return token;
}

/// Stops all other threads of the process from construction to destruction. Only one holder at a time: a second one
/// waits for the first.
///
/// The constructor returns when every other thread stands still, those included that started in the meantime. A thread
/// that was inside a waiting call of the system may see that call interrupted afterwards. Threads that refuse the
/// signal by which they are held go on running; they are the drivers' own, and never run the game's code. One that
/// refuses it only for the moment is stopped as soon as it no longer does, before it can return to the code that it
/// came from.
///
/// While threads are held they may own any lock: don't allocate, log, or call anything that may lock. Whatever runs
/// meanwhile is VELMOR_PLAIN_CODE. Signals to the holder itself wait as well.
class HeldThreads {
public:
    HeldThreads();
    HeldThreads(const HeldThreads&) = delete;
    HeldThreads& operator=(const HeldThreads&) = delete;
    ~HeldThreads();

    /// False if the threads couldn't be made to stop (too many of them, or one that doesn't react for seconds). None is
    /// held then.
    VELMOR_PLAIN_CODE explicit operator bool() const { return holding_; }

    [[nodiscard]] std::size_t count() const;
    /// Where thread `index`, below count(), goes on when it is let go.
    [[nodiscard]] std::uintptr_t instructionPointer(std::size_t index) const;
    void setInstructionPointer(std::size_t index, std::uintptr_t address);
    /// True if any thread would go on inside one of the `rangeCount` ranges at `ranges`.
    [[nodiscard]] bool anyInside(const AddressRange* ranges, std::size_t rangeCount) const;

private:
    bool holding_{};
};

/// Gives back to the system what holding threads took of it. No thread runs code of this service afterwards, until
/// threads are held again.
void releaseThreadControl();

} // namespace velmor
