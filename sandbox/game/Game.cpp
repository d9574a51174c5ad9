#include "sandbox/game/Game.h"

#include "core/host/Components.h"
#include "core/host/Packets.h"
#include "sandbox/entries/Entries.h"
#include "sandbox/game/Glint.h"
#include "sandbox/game/LabelStyle.h"
#include "sandbox/game/Packets.h"
#include "sandbox/game/PlayerEntries.h"
#include "sandbox/game/WordFilter.h"
#include "sandbox/world/WorldOps.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

velmor::GameRoot* velmor::data_gameAppPointer = nullptr;

namespace sandbox {
namespace {

Game* current = nullptr;

constexpr std::uint32_t worldSeed = 20240101;
constexpr int viewDistanceChunks = 6;
constexpr std::int32_t fuseTicks = 80;
// Where a run of slow frames stops being made up for.
constexpr int maxTicksPerFrame = 10;
constexpr std::int32_t hurtTicks = 10;
constexpr std::int32_t hurtSound = 17;
constexpr std::int32_t screenTextTicks = 40;

constexpr std::array projectiles{"arrow", "snowball", "egg", "ender_pearl", "trident", "fireball"};

/// The middle of the feet on the flattest ground near the origin that is neither tree nor water.
Vec3 spawnPlace(const World& world) {
    Vec3 best;
    int leastSteep = std::numeric_limits<int>::max();
    for (int x = 0; x < 48; x += 4) {
        for (int z = 0; z < 48; z += 4) {
            const int height = world.surfaceHeight(x, z);
            const Block ground = world.blockAt(x, height - 1, z);
            int steep = 0;
            for (int i = -6; i <= 6; i += 2) {
                steep +=
                    std::abs(world.surfaceHeight(x + i, z) - height) + std::abs(world.surfaceHeight(x, z + i) - height);
            }
            const bool isTree = ground == Block::OakLeaves || ground == Block::BirchLeaves || ground == Block::Cactus;
            if (!isTree && !isFluid(world.blockAt(x, height, z)) && steep < leastSteep) {
                leastSteep = steep;
                best = {static_cast<float>(x) + 0.5F, static_cast<float>(height), static_cast<float>(z) + 0.5F};
            }
        }
    }
    return best;
}

bool isProjectile(const std::string& type) {
    return std::find(projectiles.begin(), projectiles.end(), type) != projectiles.end();
}

std::uint32_t typeWordOf(const std::string& type) {
    if (type == "player") {
        return velmor::ActorTypeComponent::player;
    }
    return isProjectile(type) ? velmor::ActorTypeComponent::projectileBit : 0;
}

velmor::ActorSize sizeOf(const std::string& type) {
    constexpr float smallEyeHeight = 0.13F;
    if (type == "tnt") {
        return {0.98F, 0.98F, smallEyeHeight};
    }
    if (type == lightningType) {
        return {0, 0, smallEyeHeight};
    }
    return type == "item" ? velmor::ActorSize{0.25F, 0.25F, smallEyeHeight} : figureSize(type);
}

/// The lowest height of a dimension and the one above it.
struct Heights {
    std::int16_t lower;
    std::int16_t upper;
};
/// By dimension id.
constexpr std::array<Heights, 3> dimensionHeights{{{-64, 320}, {0, 128}, {0, 256}}};

} // namespace

Game& game() {
    return *current;
}

Game::Game(const GameSetup& setup) : renderer(setup.fonts) {
    current = this;
    main.fonts = &renderer.fonts;
    main.clients()[0] = &client;
    client.timers = &timers;
    client.gui = &gui;
    client.packetSender = &sender;
    client.mouseDevice = &gui;
    client.itemRenderer = &itemRenderer;
    client.networkHandler = &networkHandler;
    client.materials = &renderer.materials;
    client.textures = &renderer.textures;
    renderer.textures.isSkin = [this](const velmor::DecodedImage& image) { return isSkin(image); };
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
    velmor::data_glintColor = enchantment;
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
    const Heights& heights = dimensionHeights.at(static_cast<std::size_t>(dimensionId));
    dimension->lowerHeight = heights.lower;
    dimension->upperHeight = heights.upper;
    region = std::make_unique<Region>(*world, *dimension, *client.player);
    Player& own = *client.player;
    initialise(own, "player");
    listActors();
    own.moveInput = &entities->ensure<velmor::MoveInputComponent>(own.entity);
    entities->ensure<velmor::PlayerIdComponent>(own.entity).id = static_cast<std::int64_t>(own.runtimeId);
    entities->ensure<velmor::RegionComponent>(own.entity).region = region.get();
    entities->ensure<velmor::GameTypeComponent>(own.entity).type = own.gameType;
    entities->ensure<velmor::EffectsComponent>(own.entity) = {own.effects.data(),
                                                              static_cast<std::int32_t>(own.effects.size())};
    entities->ensure<velmor::AttributesComponent>(own.entity) = {own.attributes.data(),
                                                                 static_cast<std::int32_t>(own.attributes.size())};
    entities->ensure<velmor::EquipmentComponent>(own.entity).offHand = &own.offHand;
    own.state.position = spawnPlace(*world);
    own.state.position.y += Player::eyeHeight;
    own.state.previousPosition = own.state.position;
    own.state.velocity = {};
    // A gift for who comes: ahead of him, to his left.
    const int x = static_cast<int>(own.state.position.x) + 3;
    const int z = static_cast<int>(own.state.position.z) + 7;
    chest = {x, world->surfaceHeight(x, z), z};
    world->setBlock(chest.x, chest.y, chest.z, Block::Chest);
}

void Game::enterWorld() {
    leaveWorld();
    level = std::make_unique<GameLevel>();
    level->time = 6000;
    level->seed = worldSeed;
    level->name = "World";
    level->playerList = {makePlayerEntry(client.user ? client.user->displayName : "", true, 1)};
    client.player = std::make_unique<Player>();
    client.player->runtimeId = lastRuntimeId_ = 1;
    client.player->nameTag = client.user ? client.user->displayName : "";
    createWorldObjects(0);
    baseScreen = std::make_unique<Screen>("hud_screen", gui.guiSize);
    static_cast<velmor::GameClient&>(client).grabMouse();
    player()->onPlayerEvent();
}

bool Game::isSkin(const velmor::DecodedImage& image) const {
    return level != nullptr && std::any_of(level->playerList.begin(), level->playerList.end(), [&](const auto& player) {
               return player.skin != nullptr && player.skin->width == image.width &&
                      player.skin->height == image.height && player.skin->pixels == image.pixels;
           });
}

void Game::leaveWorld() {
    if (!isInWorld()) {
        return;
    }
    topScreen.reset();
    baseScreen = std::make_unique<Screen>("start_screen", gui.guiSize);
    static_cast<velmor::GameClient&>(client).releaseMouse();
    client.player.reset();
    inventory.onPointer = {};
    mobs.clear();
    mesh_.reset();
    aim.reset();
    region.reset();
    world.reset();
    entities.reset();
    dimension.reset();
    level.reset();
    sender.connection->serverAddress.clear();
    sender.connection->numericAddress.clear();
    sender.connection->port = 0;
    sender.connection->peer->lastPing = -1;
    hive.leave();
    hud.title = hud.actionBar = {};
    gui.chatLines.clear();
    renderer.screen.shaderColor->dirty = 0;
}

void Game::connect(const std::string& address, std::uint16_t port) {
    velmor::game_connectToServer(&networkHandler, nullptr, nullptr, nullptr, &address);
    sender.connection->serverAddress = address;
    sender.connection->port = port;
    sender.connection->numericAddress = "203.0.113.7";
    sender.connection->peer->lastPing = 20;
    if (HiveServer::isAt(address)) {
        hive.join();
    }
}

void Game::changeDimension(std::int32_t id) {
    createWorldObjects(id);
    player()->onPlayerEvent();
}

// --- Actors ---

void Game::initialise(velmor::Actor& actor, const std::string& type) {
    velmor::ActorTypeRecord& record = actorTypes_[type];
    record = {"minecraft:" + type, type};
    actor.typeRecord = &record;
    actor.registry = entities.get();
    actor.entity = entities->create();
    actor.dimension = dimension.get();
    actor.level = level.get();
    entities->ensure<velmor::ActorOwnerComponent>(actor.entity).actor = &actor;
    auto& typeWord = entities->ensure<velmor::ActorTypeComponent>(actor.entity);
    typeWord.type = typeWordOf(type);
    actor.size = sizeOf(type);
}

void Game::listActors() {
    level->actors = {client.player.get()};
    std::transform(mobs.begin(), mobs.end(), std::back_inserter(level->actors),
                   [](const auto& mob) { return mob.get(); });
}

Mob* Game::spawn(const std::string& type, Vec3 eyes) {
    if (!isInWorld() || type.empty()) {
        return nullptr;
    }
    mobs.push_back(std::make_unique<Mob>());
    Mob& mob = *mobs.back();
    mob.runtimeId = ++lastRuntimeId_;
    initialise(mob, type);
    mob.state.position = mob.state.previousPosition = eyes;
    entities->ensure<velmor::EffectsComponent>(mob.entity) = {mob.effects.data(),
                                                              static_cast<std::int32_t>(mob.effects.size())};
    if (type == "tnt") {
        entities->ensure<velmor::FuseComponent>(mob.entity).ticks = fuseTicks;
    }
    listActors();
    return &mob;
}

void Game::listPlayer(const Mob& player) {
    level->playerList.push_back(makePlayerEntry(player.nameTag, false, static_cast<std::int64_t>(player.runtimeId)));
}

void Game::addAhead(const std::string& type) {
    constexpr float distance = 12;
    constexpr std::int32_t strikeTicks = 10;
    const velmor::Rotation look = client.player->rotation;
    const Vec3 eyes = client.player->state.position;
    const Vec3 ahead = lookDirection(look.yaw, 0);
    Vec3 place{eyes.x + ahead.x * distance, 0, eyes.z + ahead.z * distance};
    place.y = static_cast<float>(
        world->surfaceHeight(static_cast<int>(std::floor(place.x)), static_cast<int>(std::floor(place.z))));
    if (Mob* const mob = spawn(type, place)) {
        mob->state.position.y += mob->size.eyeHeight;
        mob->state.previousPosition = mob->state.position;
        mob->ticksLeft = type == lightningType ? strikeTicks : -1;
    }
}

velmor::Actor* Game::findActor(std::uint64_t runtimeId) {
    if (client.player != nullptr && client.player->runtimeId == runtimeId) {
        return client.player.get();
    }
    const auto found =
        std::find_if(mobs.begin(), mobs.end(), [&](const auto& mob) { return mob->runtimeId == runtimeId; });
    return found == mobs.end() ? nullptr : found->get();
}

bool Game::attack(std::uint64_t runtimeId) {
    velmor::Actor* const target = findActor(runtimeId);
    const std::int32_t flags = 0;
    return target != nullptr && player()->attack(target, &flags);
}

// --- Packets ---

bool Game::receive(std::shared_ptr<velmor::Packet> packet) {
    if (packet == nullptr || packet->handler == nullptr) {
        return false;
    }
    packet->handler->handle(velmor::NetworkSource{}, *client.networkHandler, packet);
    return true;
}

void Game::handlePacket(std::int32_t id, const velmor::NetworkHandler& handler, const velmor::Packet& packet) {
    const bool isForServer = &handler == &sender.localServer;
    if (!isForServer) {
        lastPacketHandled = id;
    }
    if (id == velmor::TextPacket::id) {
        const auto& text = static_cast<const velmor::TextPacket&>(packet);
        if (isForServer) {
            // What one says in a world of one's own comes back as it would from any server.
            std::shared_ptr<velmor::Packet> answer;
            velmor::game_createPacket(&answer, id);
            setFields(*answer, fieldsOf(packet));
            receive(answer);
        } else {
            const std::string name = text.sourceName.empty() ? "" : "<" + text.sourceName + "> ";
            velmor::ChatMessage message{name + (main.wordFilter ? masked(text.message) : text.message)};
            velmor::game_addChatLine(&gui, &message);
        }
    } else if (isForServer || !isInWorld()) {
        return;
    } else if (id == velmor::AddActorPacket::id) {
        addAhead(static_cast<const velmor::AddActorPacket&>(packet).actorType);
    } else if (id == velmor::SetTitlePacket::id) {
        const auto& title = static_cast<const velmor::SetTitlePacket&>(packet);
        if (title.type == velmor::SetTitlePacket::title || title.type == velmor::SetTitlePacket::actionBar) {
            (title.type == velmor::SetTitlePacket::title ? hud.title : hud.actionBar) = {title.text, screenTextTicks};
        }
    } else if (id == velmor::ActorEventPacket::id) {
        const auto& event = static_cast<const velmor::ActorEventPacket&>(packet);
        velmor::Actor* const actor = findActor(event.actorId);
        if (actor != nullptr && event.event == velmor::ActorEventPacket::hurt) {
            hurt(*actor);
        }
    }
}

// --- What the player looks at ---

velmor::HitResult Game::lookFrom(Vec3 eyes, velmor::Rotation look) const {
    constexpr float blockReach = 5;
    constexpr float actorReach = 3;
    constexpr float actorRadius = 0.6F;
    const Vec3 ahead = lookDirection(look.yaw, look.pitch);
    const auto along = [&](float distance) {
        return Vec3{eyes.x + ahead.x * distance, eyes.y + ahead.y * distance, eyes.z + ahead.z * distance};
    };
    velmor::HitResult hit;
    hit.start = eyes;
    hit.end = along(blockReach);
    float nearest = blockReach;
    if (const auto block = world->raycast(eyes, ahead, blockReach)) {
        nearest = block->distance;
        hit = {velmor::HitKind::Block, eyes, along(nearest), block->block, block->face, velmor::nullEntity};
    }
    for (const auto& mob : mobs) {
        Vec3 middle = mob->state.position;
        middle.y -= mob->size.eyeHeight / 2;
        const float distance =
            (middle.x - eyes.x) * ahead.x + (middle.y - eyes.y) * ahead.y + (middle.z - eyes.z) * ahead.z;
        const Vec3 closest = along(distance);
        const float aside = std::hypot(closest.x - middle.x, closest.y - middle.y, closest.z - middle.z);
        if (distance > 0 && distance < std::min(nearest, actorReach) && aside < actorRadius) {
            nearest = distance;
            hit = {velmor::HitKind::Actor, eyes, closest, {}, 0, mob->entity};
        }
    }
    return hit;
}

void Game::hitAimed() {
    client.player->swing();
    const velmor::HitResult& hit = level->hitResult;
    if (hit.kind == velmor::HitKind::Block) {
        breakBlock(hit.block);
    } else if (hit.kind == velmor::HitKind::Actor) {
        for (const auto& mob : mobs) {
            if (mob->entity == hit.entity) {
                attack(mob->runtimeId);
                return;
            }
        }
    }
}

void Game::hurt(velmor::Actor& actor) {
    actor.hurtTime = hurtTicks;
    velmor::game_playLevelSound(actor.dimension, hurtSound, &actor.state.position, false);
}

void Game::breakBlock(const velmor::BlockPosition& position) {
    const Block block = world->blockAt(position.x, position.y, position.z);
    if (!sender.connection->serverAddress.empty() || block == Block::Air || isFluid(block)) {
        return;
    }
    world->setBlock(position.x, position.y, position.z, Block::Air);
    mesh_->noteChange(position.x, position.z);
    std::shared_ptr<velmor::Packet> update;
    velmor::game_createPacket(&update, velmor::UpdateBlockPacket::id);
    static_cast<velmor::UpdateBlockPacket&>(*update).position = position;
    receive(update);
    std::shared_ptr<velmor::Packet> event;
    velmor::game_createPacket(&event, velmor::LevelEventPacket::id);
    auto& broken = static_cast<velmor::LevelEventPacket&>(*event);
    broken.event = velmor::LevelEventPacket::blockBroken;
    broken.position = {static_cast<float>(position.x) + 0.5F, static_cast<float>(position.y) + 0.5F,
                       static_cast<float>(position.z) + 0.5F};
    receive(event);
}

// --- Time ---

float Game::partialTick() const {
    return static_cast<float>(static_cast<double>(sinceTick_) * gameTimer.ticksPerSecond / 1e9);
}

void Game::fallDown(Mob& item) const {
    constexpr float gravity = 0.04F;
    constexpr float drag = 0.98F;
    if (item.heldByScript) {
        return;
    }
    const float height = item.size.eyeHeight;
    Vec3& place = item.state.position;
    item.state.velocity.y = (item.state.velocity.y - gravity) * drag;
    place.y += item.state.velocity.y;
    const auto block = [](float coordinate) { return static_cast<int>(std::floor(coordinate)); };
    const int feet = block(place.y - height);
    item.onGround = isSolid(world->blockAt(block(place.x), feet, block(place.z)));
    if (item.onGround) {
        place.y = static_cast<float>(feet + 1) + height;
        item.state.velocity = {};
    }
}

void Game::tick() {
    ++ticks;
    if (!isInWorld()) {
        return;
    }
    hive.tick();
    if (!isInWorld()) {
        return;
    }
    ++level->time;
    for (ScreenText* const shown : {&hud.title, &hud.actionBar}) {
        shown->ticksLeft -= shown->ticksLeft > 0;
    }
    // An update may bring in more of them.
    const std::vector<velmor::Actor*> actors = level->actors;
    for (velmor::Actor* const actor : actors) {
        velmor::game_updateActor(actor, nullptr);
        if (actor->typeRecord->name == "tnt") {
            velmor::game_updatePrimedTnt(actor);
        }
    }
    for (const auto& mob : mobs) {
        if (mob->ticksLeft >= 0 && mob->ticksLeft-- == 0) {
            entities->destroy(mob->entity);
        }
    }
    if (std::erase_if(mobs, [&](const auto& mob) { return !entities->isAlive(mob->entity); }) > 0) {
        listActors();
    }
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
    const Vec2 travel = std::exchange(mouseTravel, {});
    if (isInWorld() && main.mouseGrabbed) {
        velmor::game_turnView(&cameraRecord, &travel);
    }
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

void Game::completePicture(DrawList& list, int chunkBudget) const {
    if (!isInWorld()) {
        return;
    }
    DrawList scenery;
    scenery.fogColor = list.fogColor;
    const Vec3 origin = camera.origin();
    if (!client.options.isOn(velmor::optionId::noSky)) {
        appendSky(scenery, origin, view.timeOfDay, dimension->weather.rainLevel, level->time);
    }
    if (view.precipitation != "none" && !client.options.isOn(velmor::optionId::noWeather)) {
        appendRain(scenery, *world, origin, {dimension->weather.rainLevel, view.precipitation == "snow"}, level->time);
    }
    mesh_->append(list, origin, viewDistanceChunks, chunkBudget);
    list.world.insert(list.world.begin(), std::make_move_iterator(scenery.world.begin()),
                      std::make_move_iterator(scenery.world.end()));
}

} // namespace sandbox
