#pragma once

#include "core/Client.h"
#include "core/host/Actor.h"
#include "core/host/BlockRegion.h"
#include "core/host/Components.h"
#include "core/host/Game.h"
#include "core/host/GameGui.h"
#include "core/host/GameOptions.h"
#include "core/host/Items.h"
#include "core/host/Network.h"
#include "core/host/Render.h"
#include "core/host/World.h"
#include "ui/RenderFrame.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

/// A game of a few objects that writes down what is drawn.
namespace velmor {

struct DrawnVertex {
    float x{};
    float y{};
    float z{};
    Color color;
};

struct DrawnBatch {
    Primitive primitive{};
    std::string material;
    Color tint;
    std::vector<DrawnVertex> vertices;
};

struct DrawnText {
    std::string text;
    Vec2 place;
    Color color;
    float scale{};
    bool shadow{};
};

struct DrawnImage {
    ResourceKey key;
    Vec2 position;
    Vec2 size;
    Vec2 uvPosition;
    Vec2 uvSize;
    Color tint;
    float alpha{};
    std::string flushedBy;
};

struct DrawnItem {
    std::string name;
    float x{};
    float y{};
    bool enchant{};
    float scale{};
    float alpha{};
    ActorRenderContext context;
};

struct StandInMaterial final : Material {};

/// Materials live as long as the process, as a game's do.
class StandInMaterials final : public MaterialRegistry {
public:
    Material* find(std::uint64_t hash, const std::string& name) override {
        asked.emplace_back(hash, name);
        if (empty) {
            return nullptr;
        }
        static std::deque<StandInMaterial> all;
        all.emplace_back().name = name;
        return &all.back();
    }

    bool empty{};
    std::vector<std::pair<std::uint64_t, std::string>> asked;
};

class RecordingTessellator final : public Tessellator {
public:
    void begin(Primitive primitive, std::int32_t /*reserve*/, std::int32_t /*flags*/) override {
        open = {primitive, {}, {}, {}};
    }
    void color(float r, float g, float b, float a) override { present = {r, g, b, a}; }
    void vertex(float x, float y, float z) override { open.vertices.push_back({x, y, z, present}); }
    void vertexUv(float x, float y, float z, float /*u*/, float /*v*/) override { vertex(x, y, z); }
    void flush(ScreenContext* context, Material* material) override {
        open.material = material == nullptr ? "" : material->name;
        open.tint = context->shaderColor->color;
        batches.push_back(std::move(open));
        open = {};
    }
    void flushTextured(ScreenContext* context, Material* material, const Texture& /*texture*/) override {
        flush(context, material);
    }

    DrawnBatch open;
    Color present;
    std::vector<DrawnBatch> batches;
};

/// Every byte of a text is 6 units wide and every line 10 high at scale 1.
class StandInFont final : public Font {
public:
    float getLineLength(const std::string& text, float scale, bool /*showColorCodes*/) override {
        return 6 * scale * static_cast<float>(text.size());
    }
    float getLineHeight() override { return 10; }
};

class StandInFonts final : public FontRepository {
public:
    Font* find(const std::string& name) override {
        static std::map<std::string, StandInFont> all;
        return &all[name];
    }
};

class RecordingContext final : public UiRenderContext {
public:
    void drawText(Font* /*font*/, const TextRect& rect, const std::string& text, const Color& color, float /*alpha*/,
                  TextAlignment /*alignment*/, const TextMeasureData& measure,
                  const CaretMeasureData& /*caret*/) override {
        texts.push_back({text, {rect.left, rect.top}, color, measure.scale, measure.shadow});
    }
    void flushText(float /*alpha*/) override {}
    Texture getTexture(const ResourceKey& key, bool /*forceReload*/) override {
        images.push_back({key, {}, {}, {}, {}, {}, 0, {}});
        return nullptr;
    }
    void drawImage(const Texture& /*texture*/, Vec2 position, Vec2 size, Vec2 uvPosition, Vec2 uvSize,
                   int /*flag*/) override {
        DrawnImage& image = images.back();
        image.position = position;
        image.size = size;
        image.uvPosition = uvPosition;
        image.uvSize = uvSize;
    }
    void flushImages(const Color& color, float alpha, const std::string& material) override {
        images.back().tint = color;
        images.back().alpha = alpha;
        images.back().flushedBy = material;
    }

    std::vector<DrawnText> texts;
    std::vector<DrawnImage> images;
};

class RecordingItems final : public ItemRenderer {
public:
    void renderGuiItem(ActorRenderContext& context, const ItemStack& item, float x, float y, bool showEnchant,
                       float scale, float alpha) override {
        items.push_back({item.name, x, y, showEnchant, scale, alpha, context});
    }

    std::vector<DrawnItem> items;
};

class StandInEntities final : public EntityRegistry {
public:
    /// An entity of that index, alive at once.
    EntityId create(EntityId index) {
        entities.resize(std::max<std::size_t>(entities.size(), index + 1), nullEntity);
        return entities[index] = index;
    }

    template <typename Component>
    void set(EntityId entity, const Component& component) {
        Pool& pool = owned_[Component::typeHash];
        pool.elements.emplace_back(sizeof(Component) * Component::pageSize);
        std::memcpy(pool.elements.back().data(), &component, sizeof(Component));
        pool.page.fill(nullEntity);
        pool.page[entity] = 0;
        pool.sparse = {pool.page.data()};
        pool.packed = {pool.elements.back().data()};
        pools[Component::typeHash] = &pool;
    }

private:
    /// For one entity.
    struct Pool : ComponentPool {
        std::array<EntityId, sparsePageSize> page{};
        std::list<std::vector<std::byte>> elements;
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

    BlockPosition askedFor;
    bool biomeIsLoaded{true};
    BlockRecord block{1, "minecraft:oak_log", "oak_log"};
    BiomeRecord biome{"plains", 0x33669980};
};

/// The game, with a window of 640 by 360 units at two pixels each; it is the client's game while it lives.
class StandInGame {
public:
    StandInGame() {
        gui.windowSize = {1280, 720};
        gui.guiSize = {640, 360};
        screen.tessellator = &tessellator;
        screen.shaderColor = &shaderColor;
        screen.matrices = &matrices;
        context.screenContext = &screen;
        sender.connection = &connection;
        connection.peer = &peer;
        main.fonts = &fonts;
        game.timers = &timers;
        game.gui = &gui;
        game.packetSender = &sender;
        game.materials = &materials;
        game.levelRender = &levelRender;
        game.itemRenderer = &items;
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
    ~StandInGame() {
        client.gameMain = nullptr;
        client.gameClient = nullptr;
        renderFrame = {};
    }
    StandInGame(const StandInGame&) = delete;
    StandInGame& operator=(const StandInGame&) = delete;

    void beginPass() { beginUiFrame(&context, &gui); }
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
        User* getUser() override { return nullptr; }
        void grabMouse() override {}
        void releaseMouse() override {}
        LocalPlayer* player{};
        struct Options final : GameOptions {
        } options;
    };
    struct Player final : LocalPlayer {
        void onPlayerEvent() override {}
        bool attack(Actor* /*target*/, const std::int32_t* /*flags*/) override { return false; }
        void update(void* /*context*/) override {}
    };
    struct Sender final : PacketSender {
        void send(Packet* /*packet*/) override {}
    };
    struct Peer final : NetworkPeer {};
    struct Gui final : GameGui {};
    struct Screen final : ScreenContext {};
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

    RecordingTessellator tessellator;
    ShaderColor shaderColor;
    MatrixStack matrices;
    Screen screen;
    RecordingContext context;
    RecordingItems items;
    StandInMaterials materials;
    StandInFonts fonts;

    StandInEntities entities;
    OwnLevel level;
    OwnDimension dimension;
    StandInRegion region;
    PlayerInventory inventory;
    Player player;
};

} // namespace velmor
