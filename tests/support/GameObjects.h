#pragma once

#include "core/Client.h"
#include "core/base/Hashing.h"
#include "core/host/Actor.h"
#include "core/host/BlockRegion.h"
#include "core/host/Components.h"
#include "core/host/Game.h"
#include "core/host/GameGui.h"
#include "core/host/GameOptions.h"
#include "core/host/Items.h"
#include "core/host/Network.h"
#include "core/host/Packets.h"
#include "core/host/Render.h"
#include "core/host/World.h"
#include "core/signatures/SignatureRegistry.h"

#include <algorithm>
#include <cstring>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

/// Lets the client find `function` where it looks for the game's own of that name.
template <typename Function>
void offerGameFunction(std::string_view name, Function* function) {
    SignatureRegistry::instance().add(fnv1a64(name), {fixedCell(0)});
    const auto signature = SignatureRegistry::instance().get(fnv1a64(name));
    signature->address = reinterpret_cast<std::byte*>(function);
    signature->resolved = true;
}

/// Storage in pages, as a game has it, which tests fill element by element.
class StandInEntities final : public EntityRegistry {
public:
    /// An entity of that index, alive at once.
    EntityId create(EntityId index) {
        entities.resize(std::max<std::size_t>(entities.size(), index + 1), nullEntity);
        return entities[index] = index;
    }

    /// `place` is the number of the element among all of its kind.
    template <typename Component>
    void put(EntityId entity, std::size_t place, const Component& component) {
        constexpr std::size_t sparsePageSize = ComponentPool::sparsePageSize;
        Pool& pool = owned_[Component::typeHash];
        pools[Component::typeHash] = &pool;
        const std::size_t index = entity & entityIndexMask;
        pool.sparse.resize(std::max(pool.sparse.size(), index / sparsePageSize + 1));
        EntityId*& page = pool.sparse[index / sparsePageSize];
        if (page == nullptr) {
            page = pool.sparsePages.emplace_back(sparsePageSize, nullEntity).data();
        }
        page[index % sparsePageSize] = (entity & ~entityIndexMask) | static_cast<EntityId>(place);
        while (pool.packed.size() * Component::pageSize <= place) {
            pool.packed.push_back(pool.packedPages.emplace_back(sizeof(Component) * Component::pageSize).data());
        }
        std::memcpy(pool.packed[place / Component::pageSize] + place % Component::pageSize * sizeof(Component),
                    &component, sizeof(Component));
    }

    template <typename Component>
    void set(EntityId entity, const Component& component) {
        put(entity, entity & entityIndexMask, component);
    }

private:
    struct Pool : ComponentPool {
        std::list<std::vector<EntityId>> sparsePages;
        std::list<std::vector<std::byte>> packedPages;
    };
    std::map<std::uint32_t, Pool> owned_;
};

class StandInRegion final : public BlockRegion {
public:
    const BlockRecord* getBlock(const BlockPosition& position) override {
        askedFor = position;
        return &block;
    }
    const BiomeRecord* getBiome(const BlockPosition& position) override {
        askedFor = position;
        return biomeIsLoaded ? &biome : nullptr;
    }
    Box getVisualShape(const BlockPosition& position) override {
        const Vec3 low{static_cast<float>(position.x), static_cast<float>(position.y), static_cast<float>(position.z)};
        return {low, {low.x + 1, low.y + 1, low.z + 1}};
    }

    bool isClear(const Vec3& /*from*/, const Vec3& /*to*/) override { return true; }

    BlockPosition askedFor;
    bool biomeIsLoaded{true};
    BlockRecord block{1, "minecraft:oak_log", "oak_log"};
    BiomeRecord biome{"plains", 0x33669980};
};

/// The objects of a game with one player, who is outside a world at first, and of a server that he isn't connected to.
/// They are the client's game while they live.
class GameObjects {
public:
    GameObjects() {
        gui.windowSize = {1280, 720};
        gui.guiSize = {640, 360};
        sender.connection = &connection;
        connection.peer = &peer;
        game.timers = &timers;
        game.gui = &gui;
        game.packetSender = &sender;
        game.levelRender = &levelRender;
        player.nameTag = user.displayName;
        player.registry = &entities;
        player.entity = entities.create(1);
        player.level = &level;
        player.dimension = &dimension;
        player.inventory = &inventory;
        entities.set(player.entity, RegionComponent{&region});
        entities.set(player.entity, GameTypeComponent{gameType::survival});
        client.gameMain = &main;
        client.gameClient = &game;
    }
    ~GameObjects() {
        client.gameMain = nullptr;
        client.gameClient = nullptr;
    }
    GameObjects(const GameObjects&) = delete;
    GameObjects& operator=(const GameObjects&) = delete;

    /// In a world, with no screen over it.
    void enterWorld() {
        game.player = &player;
        main.mouseGrabbed = true;
    }

    struct Main final : GameMain {
        bool isStarting() override { return false; }
        std::map<std::int32_t, GameClient*>& clients() override { return all; }
        std::map<std::int32_t, GameClient*> all;
    };
    struct SubClient final : GameClient {
        LocalPlayer* getLocalPlayer() override { return player; }
        GameOptions* getOptions() override { return &options; }
        User* getUser() override { return user; }
        void grabMouse() override {}
        void releaseMouse() override {}
        LocalPlayer* player{};
        User* user{};
        struct Options final : GameOptions {
        } options;
    };
    struct Player final : LocalPlayer {
        void onPlayerEvent() override {}
        bool attack(Actor* /*target*/, const std::int32_t* /*flags*/) override { return false; }
        void update(void* /*context*/) override {}
    };
    struct Gui final : GameGui {
        /// In the place of the game's function that shows a line in the chat.
        static void show(GameGui* gui, const std::string* line) { static_cast<Gui*>(gui)->shown.push_back(*line); }
        std::vector<std::string> shown;
    };
    struct Sender final : PacketSender {
        void send(Packet* packet) override {
            if (const auto* const text = dynamic_cast<TextPacket*>(packet)) {
                sent.push_back((text->type == textType::chat ? "chat " : "? ") + text->sourceName + ": " +
                               text->message);
            } else if (const auto* const request = dynamic_cast<CommandRequestPacket*>(packet)) {
                sent.push_back("command " + request->command + " by " + std::to_string(request->origin.playerId));
            }
        }
        /// "chat PLAYER: TEXT", or "command TEXT by PLAYER ID".
        std::vector<std::string> sent;
    };
    struct Peer final : NetworkPeer {};
    struct OwnLevel final : Level {};
    struct OwnDimension final : Dimension {};

    Main main;
    SubClient game;
    Gui gui;
    GameTimer timer;
    GameTimers timers{&timer, nullptr};
    Sender sender;
    ServerConnection connection;
    Peer peer;
    LevelRenderState levelRender;
    User user{"Steve"};

    StandInEntities entities;
    OwnLevel level;
    OwnDimension dimension;
    StandInRegion region;
    PlayerInventory inventory;
    Player player;
};

} // namespace velmor
