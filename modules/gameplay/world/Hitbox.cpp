#include "modules/gameplay/world/Hitbox.h"

#include "core/Client.h"
#include "core/host/Actor.h"
#include "core/host/ActorAccess.h"
#include "core/host/Game.h"
#include "core/host/GameFunctions.h"
#include "core/host/GameOptions.h"
#include "core/host/World.h"
#include "ui/RenderFrame.h"
#include "ui/WorldBatch.h"

#include <array>
#include <optional>

namespace velmor {
namespace {

constexpr Color eyeColor{1, 0, 0, 1};
constexpr Color viewColor{0, 0, 1, 1};

bool isInvisible(const Actor& actor) {
    constexpr std::int32_t invisibilityEffect = 14;
    constexpr std::int32_t invisibilityAbility = 6;
    return hasEffect(actor, invisibilityEffect) || (isPlayer(actor) && hasAbility(actor, invisibilityAbility));
}

bool inFirstPerson() {
    return game::cameraPerspective(client.gameClient->getOptions()) == perspective::firstPerson;
}

} // namespace

Hitbox::Hitbox() : Module(0, 0, "Renders the hitbox of entities in sight") {
    addBool("Mobs", "Renders the hitboxes on mobs", &mobs);
    addBool("Projectiles", "Renders the hitboxes on projectiles", &projectiles);
    addBool("View dir", "Renders a blue line to display an entity's view direction", &viewDirection);
    addFloat("View length", "Length if the view direction line", &viewLength, 0.1F, 5);
    addBool("Eye", "Renders red lines at the eye heigh of an entity", &eyes);
    addBool("Rainbow", "Rainbow hitboxes", &rainbow);
    addColor("Color", "Custom hitbox color", &color, [this] { return !rainbow; });
    addFloat("Opacity", "", &opacity, 0, 1);
}

void Hitbox::onRenderWorld() {
    const Color rainbowColor = rainbowWalk_.next();
    const LocalPlayer* const player = readLocalPlayer();
    if (player == nullptr || player->level == nullptr) {
        return;
    }
    const Color& base = rainbow ? rainbowColor : color;
    const Color boxColor{base.r, base.g, base.b, opacity};
    setShaderColor(1, 1, 1, 1);
    std::optional<WorldBatch> batch;
    for (const Actor* const actor : player->level->actors) {
        if (isShown(*actor, *player)) {
            if (!batch) {
                batch.emplace(Primitive::Lines, renderFrame.materialWorldLines);
            }
            add(*batch, *actor, boxColor);
        }
    }
}

bool Hitbox::isShown(const Actor& actor, const LocalPlayer& player) const {
    const bool isWanted = isProjectile(actor) ? projectiles : mobs || isPlayer(actor);
    const bool isOwn = &actor == &player;
    return isWanted && !(isOwn && inFirstPerson()) && !isInvisible(actor) && canSee(player, actor);
}

void Hitbox::add(WorldBatch& batch, const Actor& actor, const Color& boxColor) const {
    const auto& [width, height, eyeHeight] = actor.size;
    const Vec3 eye = fromCamera(actor.state.renderPosition);
    const Vec3 low{eye.x - width / 2, eye.y - eyeHeight, eye.z - width / 2};
    const Vec3 high{low.x + width, low.y + height, low.z + width};
    batch.outline({low, high}, boxColor);
    if (eyes) {
        const float bottom = eye.y + 0.01F;
        batch.outline({{low.x, bottom, low.z}, {high.x, bottom + 0.02F, high.z}}, eyeColor);
    }
    if (viewDirection) {
        const Vec3 look = lookDirection(actor.rotation);
        const Vec3 end{eye.x + look.x * viewLength, eye.y + look.y * viewLength, eye.z + look.z * viewLength};
        batch.stroke(std::array{eye, end}, viewColor, viewColor);
    }
}

} // namespace velmor
