#include "modules/gameplay/items/ItemPhysics.h"

#include "core/Client.h"
#include "core/base/Relaxed.h"
#include "core/hooks/DetourGuard.h"
#include "core/host/Actor.h"
#include "core/host/GameFunctions.h"
#include "core/host/Items.h"
#include "core/host/MatrixMath.h"
#include "core/platform/Random.h"
#include "modules/FindModule.h"

#include <random>

namespace velmor {
namespace {

// In the game's renderer of dropped items: the displacement of the instruction that reads how high an item bobs, and
// the calls that bring the matrix to the item, turn it about the upright axis and tilt it.
CodeStretch bob(game::droppedItemBobCode, game::droppedItemBobCodeLength);
CodeStretch placing(game::droppedItemPlaceCode, game::droppedItemPlaceCodeLength);
CodeStretch rotating(game::droppedItemRotateCode, game::droppedItemRotateCodeLength);
CodeStretch tilting(game::droppedItemTiltCode, game::droppedItemTiltCodeLength);

/// Blocks by which an item is drawn too high at first, and by which that goes down in a second.
constexpr float liftStart = 0.5F;
/// Those that are forgotten tumble anew.
constexpr std::size_t mostItems = 4096;

/// Stands in the place of the game's own rotation.
void rotateDroppedItem(Matrix4* out, const Matrix4* in, float radians, const Vec3* axis) {
    const DetourGuard guard;
    ItemPhysics* const physics = findModule<ItemPhysics>();
    if (physics != nullptr && physics->currentItemRender != nullptr) {
        *out = physics->place(*in, *physics->currentItemRender);
    } else {
        Matrix4 rotated = *in;
        rotate(rotated, radians, *axis);
        *out = rotated;
    }
}

/// How long the frame takes, in seconds.
float frameSeconds() {
    const std::int32_t fps = readRelaxed(client.fps);
    // Frames have not been counted in the first second.
    return fps > 0 ? 1 / static_cast<float>(fps) : readRelaxed(client.frameDeltaSeconds);
}

/// An axis that has turned past the ends of the turn that leads to its rest is there, and turns no more.
void comeToRest(float& degrees, std::int32_t& sign, float rest) {
    if (!(degrees >= rest && degrees <= rest + 360)) {
        degrees = rest;
        sign = 0;
    }
}

void wrapOnce(float& degrees) {
    if (degrees > 360) {
        degrees -= 360;
    }
    if (degrees < 0) {
        degrees += 360;
    }
}

} // namespace

ItemPhysics::ItemPhysics()
    : Module(0, 0, "Changes rotation behavior of dropped items"), noBob_(bob), notPlacedByGame_(placing),
      rotatedHere_(rotating, reinterpret_cast<void*>(&rotateDroppedItem)), noTilt_(tilting) {
    addFloat("Speed", "Rotation speed", &speed, 3, 15);
    addFloat("X mul", "Rotation multiplier for the X axis", &factors.x, 7, 30);
    addFloat("Y mul", "Rotation multiplier for the Y axis", &factors.y, 7, 30);
    addFloat("Z mul", "Rotation multiplier for the Z axis", &factors.z, 7, 30);
    addBool("Preserve rotation", "Preserves the rotation after the item hits the ground", &preserveRotation);
    addBool("Smooth rotations", "Smooth rotations when items land on ground and flatten", &smoothRotations,
            [this] { return !preserveRotation; });
}

void ItemPhysics::onEnable() {
    noBob_.set(true);
    rotatedHere_.set(true);
    // Only with our rotation, which does what these two did.
    notPlacedByGame_.set(rotatedHere_.isSet());
    noTilt_.set(rotatedHere_.isSet());
}

void ItemPhysics::onDisable() {
    notPlacedByGame_.set(false);
    noTilt_.set(false);
    rotatedHere_.set(false);
    noBob_.set(false);
    forgets_.store(true, std::memory_order_release);
}

void ItemPhysics::onRenderHud(UiRenderContext* /*context*/) {
    const bool isAbsent = readLocalPlayer() == nullptr;
    if (isAbsent && !playerAbsent_) {
        rotations_.clear();
        currentItemRender = nullptr;
    }
    playerAbsent_ = isAbsent;
}

Matrix4 ItemPhysics::place(const Matrix4& camera, const ItemRenderRecord& item) {
    forgetIfAsked();
    const bool isOnGround = item.actor->onGround;
    const bool isBlock = item.item->isBlock;
    const float seconds = frameSeconds();
    DropRotation& rotation = rotationOf(*item.actor);
    rotation.lift = std::max(rotation.lift - liftStart * seconds, 0.0F);
    const Vec3 steps = stepsOf(rotation, seconds);
    if (!isOnGround || rotation.lift > 0) {
        rotation.angles = {rotation.angles.x + steps.x, rotation.angles.y + steps.y, rotation.angles.z + steps.z};
        wrapOnce(rotation.angles.x);
        wrapOnce(rotation.angles.y);
        wrapOnce(rotation.angles.z);
    }
    Vec3 shown = rotation.angles;
    const bool rests = rotation.signX == 0 && (rotation.signY == 0 || rotation.signZ == 0);
    if (isOnGround && rotation.lift == 0 && !preserveRotation && !rests) {
        if (smoothRotations) {
            settle(rotation, steps, isBlock);
        } else if (isBlock) {
            shown.x = shown.z = 0;
        } else {
            shown.x = 90;
            shown.y = 0;
        }
    }
    Matrix4 result = camera;
    translate(result, {item.position.x, item.position.y + rotation.lift, item.position.z});
    rotate(result, shown.x * radiansPerDegree, {1, 0, 0});
    rotate(result, shown.y * radiansPerDegree, {0, 1, 0});
    rotate(result, shown.z * radiansPerDegree, {0, 0, 1});
    return result;
}

void ItemPhysics::settle(DropRotation& rotation, const Vec3& steps, bool isBlock) {
    Vec3& angles = rotation.angles;
    angles.x += steps.x;
    comeToRest(angles.x, rotation.signX, isBlock ? 0 : 90);
    if (isBlock) {
        angles.z += steps.z;
        comeToRest(angles.z, rotation.signZ, 0);
    } else {
        angles.y += steps.y;
        comeToRest(angles.y, rotation.signY, 0);
    }
}

Vec3 ItemPhysics::stepsOf(const DropRotation& rotation, float seconds) const {
    const float all = seconds * speed;
    return {static_cast<float>(rotation.signX) * all * factors.x, static_cast<float>(rotation.signY) * all * factors.y,
            static_cast<float>(rotation.signZ) * all * factors.z};
}

ItemPhysics::DropRotation& ItemPhysics::rotationOf(const Actor& actor) {
    if (rotations_.size() > mostItems) {
        rotations_.clear();
    }
    const auto [entry, isNew] = rotations_.try_emplace(&actor);
    DropRotation& rotation = entry->second;
    if (isNew || rotation.actorId != actor.runtimeId) {
        std::mt19937 generator(randomSeed());
        std::uniform_int_distribution<int> degrees(0, 359);
        const auto angle = [&] { return static_cast<float>(degrees(generator)); };
        const auto sign = [&] { return (generator() & 0x80000000U) != 0 ? 1 : -1; };
        const float x = angle();
        const float y = angle();
        const float z = angle();
        const std::int32_t signX = sign();
        const std::int32_t signY = sign();
        const std::int32_t signZ = sign();
        rotation = {actor.runtimeId, signX, signY, signZ, {x, y, z}, actor.onGround ? 0 : liftStart};
    }
    return rotation;
}

void ItemPhysics::forgetIfAsked() {
    if (forgets_.load(std::memory_order_acquire)) {
        forgets_.store(false, std::memory_order_relaxed);
        rotations_.clear();
    }
}

} // namespace velmor
