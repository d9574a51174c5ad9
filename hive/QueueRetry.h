#pragma once

#include <cstdint>
#include <mutex>
#include <string_view>

namespace velmor {

/// What the server makes of a queue command. One that came too quickly it refuses, and that is sent again some ticks
/// later, twice at most. Any thread.
class QueueRetry {
public:
    /// A command goes out, and its refusal is looked for.
    void expectReply();
    /// Whether a line of the server's answers that command, and so is none for the chat.
    [[nodiscard]] bool takesLine(std::string_view line);

    [[nodiscard]] bool isPending() const;
    /// Once a tick. True if the command is to be sent again now.
    [[nodiscard]] bool countDown();

    void stop();
    /// The player has got somewhere else: refusals are counted anew too.
    void forget();

private:
    mutable std::mutex lock_;
    bool replyOpen_{};
    bool pending_{};
    /// In ticks.
    std::int32_t countdown_{};
    /// Refusals since the player came here.
    std::int32_t refusals_{};
};

} // namespace velmor
