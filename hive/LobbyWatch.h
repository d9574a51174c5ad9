#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace velmor {

class Level;
struct PlayerListEntry;

/// Looks for names of the dodge list among the players of a lobby, and remembers whom it has warned of. Any thread.
class LobbyWatch {
public:
    /// With `support` the lobby is wrong while nobody of the list is in it, without as soon as somebody is. True if
    /// it is wrong and the player would rather leave than be warned by a card.
    [[nodiscard]] bool shouldLeave(const Level& level, bool warn, bool support);

    /// The player was told that nobody of the list is here.
    [[nodiscard]] bool hasWarnedOfNobody() const { return warnedOfNobody_; }
    /// Warnings come again.
    void forgetWarnings();

private:
    struct Verdict {
        std::string name;
        bool dodged{};
    };

    // All under lock_.
    [[nodiscard]] bool isDodged(const PlayerListEntry& player, std::size_t place);
    [[nodiscard]] bool wasWarnedOf(const std::string& name) const;
    void warnOfAll(const Level& level);

    std::atomic<bool> warnedOfNobody_{};

    std::mutex lock_;
    std::vector<std::string> warnedNames_;
    /// By their places among the players, and good for one state of the list: a scan may come with every tick, and the
    /// list may be long.
    std::vector<Verdict> verdicts_;
    std::uint64_t revision_{};
};

} // namespace velmor
