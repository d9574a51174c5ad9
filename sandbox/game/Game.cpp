#include "sandbox/game/Game.h"

#include "core/host/Components.h"
#include "sandbox/entries/Entries.h"
#include "sandbox/game/LabelStyle.h"
#include "sandbox/game/Packets.h"
#include "sandbox/world/WorldOps.h"

#include <algorithm>
#include <cmath>
#include <utility>

velmor::GameRoot* velmor::data_gameAppPointer = nullptr;

namespace sandbox {
namespace {

Game* current = nullptr;

constexpr std::uint32_t worldSeed = 20240101;
constexpr int spawnBlock = 8;
constexpr int viewDistanceChunks = 6;
constexpr std::int32_t fuseTicks = 80;
// Where a run of slow frames stops being made up for.
constexpr int maxTicksPerFrame = 10;

constexpr std::array projectiles{"arrow", "snowball", "egg", "ender_pearl", "trident", "fireball"};

bool isProjectile(const std::string& type) {
    return std::find(projectiles.begin(), projectiles.end(), type) != projectiles.end();
}

} // namespace

Game& game() { return *current; }

Game::Game(const GameSetup& setup) : renderer(setup.fonts) {
    current = this;
    main.fonts = &renderer.fonts;
    main.clients()[0] = &client;
    client.timers = &timers;
    client.gui = &gui;
    client.packetSender = &sender;
    client.networkHandler = &networkHandler;
    client.materials = &renderer.materials;
    client.levelRender = &levelRender;
    gui.windowSize = setup.windowSize;
    gui.wantedScale = setup.guiScale;
    client.cursorPosition = {setup.windowSize.x / 2, setup.windowSize.y / 2};
    const Vec2 windowScale{1, 1};
    velmor::game_recomputeGuiSize(&gui, &windowScale);
    baseScreen = std::make_unique<Screen>("start_screen", gui.guiSize);
    toasts_ = std::make_unique<Screen>(layerName::toasts, gui.guiSize);
    popups_ = std::make_unique<Screen>(layerName::popups, gui.guiSize);
    top_ = std::make_unique<Screen>(layerName::top, gui.guiSize);
    velmor::data_gameAppPointer = &root_;
}

Game::~Game() {
    velmor::data_gameAppPointer = nullptr;
    current = nullptr;
}

velmor::LocalPlayer* Game::player() {
    // Through the base class: a call by way of it goes through the table.
    velmor::GameClient* const base = &client;
    return base->getLocalPlayer();
}

// --- Worlds ---

void Game::createWorldObjects(std::int32_t dimensionId) {
    world = std::make_unique<World>(worldSeed, dimensionId);
    mesh_ = std::make_unique<WorldMesh>(*world);
    mobs.clear();
    entities = std::make_unique<Entities>();
    dimension = std::make_unique<GameDimension>();
    dimension->id = dimensionId;
    Player& own = *client.player;
    own.registry = entities.get();
    own.entity = entities->create();
    own.dimension = dimension.get();
    own.level = level.get();
    own.moveInput = &entities->ensure<velmor::MoveInputComponent>(own.entity);
    entities->ensure<velmor::ActorOwnerComponent>(own.entity).actor = &own;
    entities->ensure<velmor::ActorTypeComponent>(own.entity);
    const auto ground = static_cast<float>(world->surfaceHeight(spawnBlock, spawnBlock));
    own.state.position = {spawnBlock + 0.5F, ground + Player::eyeHeight, spawnBlock + 0.5F};
    own.state.previousPosition = own.state.position;
    own.state.velocity = {};
}

void Game::enterWorld() {
    leaveWorld();
    level = std::make_unique<GameLevel>();
    level->time = 6000;
    client.player = std::make_unique<Player>();
    client.player->runtimeId = lastRuntimeId_ = 1;
    createWorldObjects(0);
    baseScreen = std::make_unique<Screen>("hud_screen", gui.guiSize);
    static_cast<velmor::GameClient&>(client).grabMouse();
    player()->onPlayerEvent();
}

void Game::leaveWorld() {
    if (!isInWorld()) {
        return;
    }
    topScreen.reset();
    baseScreen = std::make_unique<Screen>("start_screen", gui.guiSize);
    static_cast<velmor::GameClient&>(client).releaseMouse();
    client.player.reset();
    mobs.clear();
    mesh_.reset();
    world.reset();
    entities.reset();
    dimension.reset();
    level.reset();
    sender.connection->serverAddress.clear();
    sender.connection->port = 0;
    sender.connection->peer->lastPing = -1;
    gui.chatLines.clear();
    renderer.screen.shaderColor->dirty = 0;
}

void Game::connect(const std::string& address, std::uint16_t port) {
    velmor::game_connectToServer(&networkHandler, nullptr, nullptr, nullptr, &address);
    sender.connection->serverAddress = address;
    sender.connection->port = port;
    sender.connection->peer->lastPing = 20;
}

void Game::changeDimension(std::int32_t id) {
    createWorldObjects(id);
    player()->onPlayerEvent();
}

// --- Actors ---

Mob* Game::spawn(const std::string& type, Vec3 eyes) {
    if (!isInWorld() || type.empty()) {
        return nullptr;
    }
    mobs.push_back(std::make_unique<Mob>());
    Mob& mob = *mobs.back();
    mob.type = type;
    mob.runtimeId = ++lastRuntimeId_;
    mob.registry = entities.get();
    mob.entity = entities->create();
    mob.dimension = dimension.get();
    mob.level = level.get();
    mob.state.position = mob.state.previousPosition = eyes;
    entities->ensure<velmor::ActorOwnerComponent>(mob.entity).actor = &mob;
    auto& typeWord = entities->ensure<velmor::ActorTypeComponent>(mob.entity);
    typeWord.type = isProjectile(type) ? velmor::ActorTypeComponent::projectileBit : 0;
    if (type == "tnt") {
        entities->ensure<velmor::FuseComponent>(mob.entity).ticks = fuseTicks;
    }
    return &mob;
}

velmor::Actor* Game::findActor(std::uint64_t runtimeId) {
    if (client.player != nullptr && client.player->runtimeId == runtimeId) {
        return client.player.get();
    }
    const auto found = std::find_if(mobs.begin(), mobs.end(), [&](const auto& mob) { return mob->runtimeId == runtimeId; });
    return found == mobs.end() ? nullptr : found->get();
}

bool Game::attack(std::uint64_t runtimeId) {
    velmor::Actor* const target = findActor(runtimeId);
    const std::int32_t flags = 0;
    return target != nullptr && player()->attack(target, &flags);
}

std::string Game::typeOf(const velmor::Actor& actor) const {
    const auto* const mob = dynamic_cast<const Mob*>(&actor);
    return mob == nullptr ? "player" : mob->type;
}

float Game::eyeHeightOf(const velmor::Actor& actor) const {
    const std::string type = typeOf(actor);
    const bool isSmall = type == "item" || type == "tnt" || isProjectile(type);
    return isSmall ? 0.13F : Player::eyeHeight;
}

// --- Packets ---

bool Game::receive(std::int32_t id, const std::string& fields) {
    std::shared_ptr<velmor::Packet> packet;
    velmor::game_createPacket(&packet, id);
    if (packet == nullptr || packet->handler == nullptr) {
        return false;
    }
    static_cast<GamePacket&>(*packet).fields = fields;
    packet->handler->handle(velmor::NetworkSource{}, *client.networkHandler, packet);
    return true;
}

void Game::send(std::int32_t id, const std::string& fields) {
    std::shared_ptr<velmor::Packet> packet;
    velmor::game_createPacket(&packet, id);
    if (packet != nullptr) {
        static_cast<GamePacket&>(*packet).fields = fields;
        client.packetSender->send(packet.get());
    }
}

// --- Time ---

float Game::partialTick() const {
    return static_cast<float>(static_cast<double>(sinceTick_) * gameTimer.ticksPerSecond / 1e9);
}

void Game::tick() {
    ++ticks;
    if (!isInWorld()) {
        return;
    }
    ++level->time;
    const std::vector<velmor::Actor*> actors = [&] {
        std::vector<velmor::Actor*> all{client.player.get()};
        std::transform(mobs.begin(), mobs.end(), std::back_inserter(all), [](const auto& mob) { return mob.get(); });
        return all;
    }();
    for (velmor::Actor* const actor : actors) {
        velmor::game_updateActor(actor, nullptr);
        if (typeOf(*actor) == "tnt") {
            velmor::game_updatePrimedTnt(actor);
        }
    }
    std::erase_if(mobs, [&](const auto& mob) { return !entities->isAlive(mob->entity); });
    if (sticks[1] != Vec2{}) {
        turnMouse({sticks[1].x * 40, -sticks[1].y * 40});
    }
    velmor::game_updateMoveInput(client.player->moveInput, client.player.get());
    player()->update(nullptr);
    if (topScreen != nullptr && topScreen->name == "inventory_screen") {
        velmor::game_updateContainerScreen(&inventory);
    }
}

void Game::frame(std::int64_t nanoseconds) {
    ViewRecord fresh;
    fresh.hoveredSlot = view.hoveredSlot;
    fresh.selectedSlot = view.selectedSlot;
    view = std::move(fresh);
    renderer.beginFrame(gui.windowSize, gui.guiSize);
    sinceTick_ += nanoseconds;
    const auto tickLength = static_cast<std::int64_t>(1e9 / std::clamp(gameTimer.ticksPerSecond, 1.0F, 1000.0F));
    for (int done = 0; sinceTick_ >= tickLength; ++done) {
        sinceTick_ = done == maxTicksPerFrame ? 0 : sinceTick_ - tickLength;
        velmor::game_updateGame(&main);
    }
    if (isInWorld()) {
        renderer.inLevelPass = true;
        velmor::game_renderLevel(&renderer, &renderer.screen, nullptr);
        renderer.inLevelPass = false;
        velmor::game_endWorldFrame(&renderer);
    }
    drawScreens();
    velmor::game_updateAnimatedTextures(&renderer);
    view.animationTick = animationTick;
    view.cursorIsHidden = velmor::game_cursorIsHidden(&client);
    view.sounds = std::exchange(sounds, {});
    ++frames;
    velmor::game_presentFrame(&renderer);
}

void Game::completePicture(DrawList& list) const {
    if (!isInWorld()) {
        return;
    }
    DrawList scenery;
    const Vec3 origin = camera.origin();
    appendSky(scenery, origin, view.timeOfDay, dimension->weather.rainLevel, level->time);
    if (view.precipitation == "rain") {
        appendRain(scenery, *world, origin, dimension->weather.rainLevel, level->time);
    }
    mesh_->append(list, origin, viewDistanceChunks);
    list.world.insert(list.world.begin(), std::make_move_iterator(scenery.world.begin()),
                      std::make_move_iterator(scenery.world.end()));
}

} // namespace sandbox
