#include "core/detours/PlayerRoster.h"

#include "core/Client.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

namespace velmor {

const PlayerList& PlayerRoster::read(const std::vector<PlayerListEntry>& entries) {
    constexpr std::int64_t restMillis = 1000;
    std::vector<ListedPlayer>& players = list_.players;
    if (!players.empty() && !hasElapsed(readMillis_, restMillis)) {
        return list_;
    }
    list_.revision = std::max(list_.revision + 1, 1U);
    readMillis_ = steadyMillis();
    names_.resize(std::max(names_.size(), entries.size()));
    players.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        names_[i] = entries[i].name;
        players.push_back({entries[i].uuid, &names_[i]});
    }
    // Of two with one name always the same is the first.
    std::sort(players.begin(), players.end(), [](const ListedPlayer& a, const ListedPlayer& b) {
        return std::tie(*a.name, a.id) < std::tie(*b.name, b.id);
    });
    return list_;
}

} // namespace velmor
