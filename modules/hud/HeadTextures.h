#pragma once

#include "core/host/Render.h"
#include "core/host/World.h"
#include "modules/hud/PlayerList.h"

#include <string>
#include <vector>

namespace velmor {

/// The skins of players in the game's store of textures, under names of ours: each is brought once, and again when the
/// player has another one. Nothing of the game's is kept but these names. Render thread.
class HeadTextures {
public:
    HeadTextures();

    /// Ahead of the find() calls of a frame: when there are more than anybody looks at, all begin anew. The
    /// store is null in a game without one.
    void limit(TextureStore* store);
    /// Of a player whose skin is in `playerList`. Empty for one who has left, and for a skin that isn't there yet or
    /// has other pixels than its size says.
    [[nodiscard]] Texture find(TextureStore& store, const std::vector<PlayerListEntry>& playerList,
                               const ListedPlayer& player);
    /// What is in the store is a skin of yesterday.
    void forget(const PlayerUuid& id);
    /// Takes all of them out of the store, if there is one.
    void clear(TextureStore* store);

private:
    struct Head {
        PlayerUuid id{};
        /// Players with one name share it, and so the picture.
        HashedName name;
        bool isStale{};
    };

    void setName(const std::string& player);
    [[nodiscard]] Head* findHead(const PlayerUuid& id);

    const std::string prefix_;
    std::vector<Head> heads_;
    /// Of the player who is looked for. Kept for its memory.
    HashedName name_;
};

} // namespace velmor
