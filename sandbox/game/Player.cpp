#include "sandbox/game/Player.h"

#include "sandbox/entries/Entries.h"
#include "sandbox/game/Game.h"
#include "sandbox/world/World.h"

#include <cmath>
#include <utility>

namespace sandbox {
namespace {

using velmor::Vec2;
using velmor::Vec3;

// Blocks, and blocks a tick.
constexpr float halfWidth = 0.3F;
constexpr float height = 1.8F;
constexpr float walkSpeed = 0.216F;
constexpr float gravity = 0.08F;
constexpr float drag = 0.98F;
constexpr float jumpSpeed = 0.42F;
constexpr float swimSpeed = 0.12F;
constexpr float stepLength = 2;
constexpr float degreesToRadians = 0.017453292F;

constexpr std::int32_t stepSound = 2;
constexpr std::int32_t swingTicks = 6;

int blockOf(float coordinate) {
    return static_cast<int>(std::floor(coordinate));
}

} // namespace

Player::Player() {
    action_.player = this;
    gameMode = &action_;
    inventory = &carried;
    armorContainer = &armor;
    activeEffects = &effectRecords;
    attributes[velmor::attributeId::health] = {20, 0, 20};
    attributes[velmor::attributeId::absorption] = {0, 0, 16};
    attributes[velmor::attributeId::experience] = {0, 0, 1};
}

void Player::onPlayerEvent() {
    game().playerEvents++;
}

velmor::ItemStack& Player::slot(std::int32_t number) {
    const auto place = static_cast<std::size_t>(number);
    const std::size_t offHandPlace = carried.slots.size();
    return place < offHandPlace    ? carried.slots[place]
           : place == offHandPlace ? offHand
                                   : armor.slots.at(place - offHandPlace - 1);
}

void Player::setEffects(std::vector<velmor::Effect> records) {
    effectRecords = std::move(records);
    effects = {};
    for (const velmor::Effect& effect : effectRecords) {
        if (effect.id > 0 && effect.id <= velmor::EffectsComponent::lastId) {
            effects[static_cast<std::size_t>(effect.id)] = effect;
        }
    }
}

void Player::select(std::int32_t slot) {
    if (slot != carried.selectedSlot) {
        carried.selectedSlot = slot;
        // Through the base class, and so through the table.
        velmor::LocalPlayer& base = *game().player();
        base.onPlayerEvent();
    }
}

void Player::swing() {
    swingTicksLeft = swingTicks;
}

float Player::swingProgress(float partialTick) const {
    const float left = static_cast<float>(swingTicksLeft) - partialTick;
    return swingTicksLeft == 0 ? 0 : 1 - left / swingTicks;
}

bool Player::attack(velmor::Actor* target, const std::int32_t* /*flags*/) {
    if (target == nullptr) {
        return false;
    }
    const std::string sound = "game.player.attack.strong";
    velmor::game_playSoundAt(level, &sound, &target->state.position, 1, 1);
    game().hurt(*target);
    return true;
}

void Player::update(void* /*context*/) {
    state.previousPosition = state.position;
    swingTicksLeft -= swingTicksLeft > 0;
    deathTicks = isDead() ? deathTicks + 1 : 0;
    const float walkedBefore = walked;
    moveSideways(isDead() ? velmor::Vec2{} : wantedVelocity());
    fall();
    state.velocity = {state.position.x - state.previousPosition.x, state.velocity.y,
                      state.position.z - state.previousPosition.z};
    walked += std::hypot(state.velocity.x, state.velocity.z);
    if (std::floor(walkedBefore / stepLength) != std::floor(walked / stepLength)) {
        const Vec3 feet{state.position.x, state.position.y - eyeHeight, state.position.z};
        velmor::game_playSoundEvent(level, stepSound, &feet, 0, false);
    }
}

Vec2 Player::wantedVelocity() const {
    const float ahead = static_cast<float>(moveInput->forward) - static_cast<float>(moveInput->backward);
    const float right = static_cast<float>(moveInput->right) - static_cast<float>(moveInput->left);
    const float length = std::hypot(ahead, right);
    if (length == 0) {
        return {};
    }
    const float factor = moveInput->sneak ? 0.3F : moveInput->sprint ? 1.3F : 1.0F;
    const float speed = walkSpeed * factor / length;
    const float yaw = rotation.yaw * degreesToRadians;
    return {(-std::sin(yaw) * ahead - std::cos(yaw) * right) * speed,
            (std::cos(yaw) * ahead - std::sin(yaw) * right) * speed};
}

// Each axis on its own, so that one slides along a wall; a single block is stepped over.
void Player::moveSideways(Vec2 velocity) {
    for (const Vec3 step : {Vec3{velocity.x, 0, 0}, Vec3{0, 0, velocity.y}}) {
        const Vec3 there{state.position.x + step.x, state.position.y, state.position.z + step.z};
        const Vec3 above{there.x, there.y + 1, there.z};
        if (fits(there)) {
            state.position = there;
        } else if (onGround && fits(above)) {
            state.position = above;
        }
    }
}

void Player::fall() {
    const bool swims = isInFluid();
    if (moveInput->jump && (swims || onGround)) {
        state.velocity.y = swims ? swimSpeed : jumpSpeed;
    } else {
        state.velocity.y = (state.velocity.y - gravity) * drag;
        if (swims) {
            state.velocity.y = std::fmax(state.velocity.y, -swimSpeed);
        }
    }
    const Vec3 there{state.position.x, state.position.y + state.velocity.y, state.position.z};
    onGround = false;
    if (fits(there)) {
        state.position = there;
        return;
    }
    if (state.velocity.y < 0) {
        onGround = true;
        // Onto the block below, unless that is where the feet are already.
        const float ground = std::floor(there.y - eyeHeight) + 1;
        const Vec3 landed{there.x, ground + eyeHeight, there.z};
        if (landed.y <= state.position.y && fits(landed)) {
            state.position = landed;
        }
    }
    state.velocity.y = 0;
}

bool Player::fits(Vec3 eyes) const {
    const float feet = eyes.y - eyeHeight;
    for (int y = blockOf(feet + 0.001F); y <= blockOf(feet + height); ++y) {
        for (int z = blockOf(eyes.z - halfWidth); z <= blockOf(eyes.z + halfWidth); ++z) {
            for (int x = blockOf(eyes.x - halfWidth); x <= blockOf(eyes.x + halfWidth); ++x) {
                if (isSolid(game().world->blockAt(x, y, z))) {
                    return false;
                }
            }
        }
    }
    return true;
}

bool Player::isInFluid() const {
    const Vec3& eyes = state.position;
    return isFluid(game().world->blockAt(blockOf(eyes.x), blockOf(eyes.y - 1), blockOf(eyes.z)));
}

} // namespace sandbox
