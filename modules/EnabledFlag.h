#pragma once

#include <atomic>
#include <cstdint>

namespace velmor {

/// Whether a module is on: one bit, and no second copy of it anywhere.
///
/// The bit lies in the flag itself until the module manager gathers those of all modules in a few words, in which a
/// walk sees at a glance who is on. Every writer writes that same bit, so a walk can't be wrong about a module.
/// Any thread may read and write; only the manager moves the bit, while no other thread knows the module.
class EnabledFlag {
public:
    EnabledFlag() = default;
    EnabledFlag(const EnabledFlag&) = delete;
    EnabledFlag& operator=(const EnabledFlag&) = delete;

    [[nodiscard]] bool get() const { return (word->load(std::memory_order_relaxed) & mask) != 0; }
    void set(bool on) { exchange(on); }
    /// Gives the old value, so that of two threads that switch at once one alone makes the change.
    bool exchange(bool on) {
        const std::uint64_t before =
            on ? word->fetch_or(mask, std::memory_order_relaxed) : word->fetch_and(~mask, std::memory_order_relaxed);
        return (before & mask) != 0;
    }

    void moveTo(std::atomic<std::uint64_t>& newWord, unsigned bit) {
        const bool on = get();
        word = &newWord;
        mask = std::uint64_t{1} << bit;
        set(on);
    }
    void moveHome() { moveTo(own, 0); }

private:
    std::atomic<std::uint64_t> own{};
    std::atomic<std::uint64_t>* word{&own};
    std::uint64_t mask{1};
};

} // namespace velmor
