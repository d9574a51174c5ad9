#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

namespace velmor {

/// What the line above the hotbar says of the time until a game begins. Any thread.
class LobbyCountdown {
public:
    /// The line doesn't tell.
    static constexpr std::int32_t unknown = -1;

    void read(std::string_view line);
    void clear();

    /// `unknown`, or what was read last; 0 before anything was.
    [[nodiscard]] std::int32_t number() const { return number_; }
    /// Set while a number below 4 is the last one read, until it is released.
    [[nodiscard]] bool isLatched() const { return latched_; }
    void release() { latched_ = false; }

private:
    std::atomic<std::int32_t> number_{};
    std::atomic<bool> latched_{};
};

} // namespace velmor
