#include "core/detours/PlayerRoster.h"

#include "core/Client.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

namespace velmor {

std::span<const ListedPlayer> PlayerRoster::read(const std::vector<PlayerListEntry>& playerList) {
    constexpr std::int64_t restMillis = 1000;
    if (!players_.empty() && !hasElapsed(readMillis_, restMillis)) {
        return players_;
    }
    readMillis_ = steadyMillis();
    names_.resize(std::max(names_.size(), playerList.size()));
    players_.clear();
    for (std::size_t i = 0; i < playerList.size(); ++i) {
        names_[i] = playerList[i].name;
        players_.push_back({playerList[i].uuid, &names_[i]});
    }
    // Of two with one name always the same is the first.
    std::sort(players_.begin(), players_.end(), [](const ListedPlayer& a, const ListedPlayer& b) {
        return std::tie(*a.name, a.id) < std::tie(*b.name, b.id);
    });
    return players_;
}

} // namespace velmor
