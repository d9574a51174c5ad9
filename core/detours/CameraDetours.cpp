#include "core/detours/DetourGroups.h"

#include "core/Client.h"
#include "core/detours/GameHook.h"
#include "core/detours/LookSmoothing.h"
#include "core/host/Actor.h"
#include "core/host/GameFunctions.h"
#include "core/host/GameGui.h"
#include "core/host/GameOptions.h"
#include "core/host/World.h"
#include "modules/FindModule.h"
#include "modules/gameplay/camera/Freelook.h"
#include "modules/gameplay/camera/GuiScaleChanger.h"
#include "modules/gameplay/camera/SnapLook.h"
#include "modules/gameplay/camera/Zoom.h"

#include <cmath>
#include <utility>

namespace velmor {
namespace {

float detourFov(void* renderer, float partialTick, bool withEffects) {
    const float degrees = trampoline<game::fieldOfView>()(renderer, partialTick, withEffects);
    const Zoom* const zoom = findEnabled<Zoom>();
    return zoom == nullptr ? degrees : degrees * zoom->factor();
}

std::int32_t detourPerspective(GameOptions* options) {
    if (findEnabled<SnapLook>() != nullptr) {
        return perspective::fromFront;
    }
    return findEnabled<Freelook>() != nullptr ? perspective::fromBack : trampoline<game::cameraPerspective>()(options);
}

Quaternion orientationOf(const Rotation& look) {
    constexpr float halfRadiansPerDegree = 0.017453292F / 2;
    const float a = -look.pitch * halfRadiansPerDegree;
    const float b = look.yaw * halfRadiansPerDegree;
    return {-std::sin(b) * std::sin(a), std::cos(b) * std::cos(a), std::cos(b) * std::sin(a),
            std::sin(b) * std::cos(a)};
}

void detourCameraRotation(CameraRecord* camera) {
    const Freelook* const freelook = findEnabled<Freelook>();
    if (freelook == nullptr) {
        trampoline<game::updateCameraRotation>()(camera);
        return;
    }
    const Quaternion own = std::exchange(camera->orientation, orientationOf(freelook->look()));
    trampoline<game::updateCameraRotation>()(camera);
    camera->orientation = own;
}

/// How far the game turns the player for a unit of the look input. Learned from the game while it does.
float degreesPerUnit = 0.125F;

void turnPlayer(CameraRecord* camera, const Vec2& delta) {
    const LocalPlayer* const player = readLocalPlayer();
    const float before = player == nullptr ? 0 : player->rotation.yaw;
    trampoline<game::turnView>()(camera, &delta);
    if (player != nullptr && delta.x != 0 && player == readLocalPlayer()) {
        const float ratio = std::remainder(player->rotation.yaw - before, 360.0F) / delta.x;
        degreesPerUnit = std::isfinite(ratio) && ratio != 0 ? ratio : degreesPerUnit;
    }
}

void detourLook(CameraRecord* camera, const Vec2* delta) {
    static LookSmoothing smoothing;
    const Vec2 turn = smoothing.next(*delta, steadyMillis());
    if (Freelook* const freelook = findEnabled<Freelook>()) {
        freelook->turn({turn.y * degreesPerUnit, turn.x * degreesPerUnit});
        // It turns nobody now, but whatever else it does goes on.
        trampoline<game::turnView>()(camera, &turn);
    } else {
        turnPlayer(camera, turn);
    }
}

void detourGuiScale(GameGui* gui, const Vec2* windowScale) {
    trampoline<game::recomputeGuiSize>()(gui, windowScale);
    if (const GuiScaleChanger* const module = findEnabled<GuiScaleChanger>()) {
        const float scale = module->wantedScale();
        gui->guiScale = scale;
        gui->inverseGuiScale = 1 / scale;
        gui->guiSize = {gui->windowSize.x / scale, gui->windowSize.y / scale};
    }
}

} // namespace

void installCameraDetours() {
    installHook<game::fieldOfView, detourFov>();
    installHook<game::cameraPerspective, detourPerspective>();
    installHook<game::updateCameraRotation, detourCameraRotation>();
    installHook<game::turnView, detourLook>();
    installHook<game::recomputeGuiSize, detourGuiScale>();
}

} // namespace velmor
