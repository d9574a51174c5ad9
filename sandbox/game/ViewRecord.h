#pragma once

#include "core/host/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

/// One actor as the last frame drew it.
struct ActorView {
    std::uint64_t id{};
    std::string type;
    /// What it was drawn with.
    velmor::Matrix4 matrix;
    velmor::Color overlay;
    /// Empty if none was drawn.
    std::string nameTag;
    velmor::Color nameTagColor;
    std::optional<velmor::Color> nameTagBackground;
    float nameTagHeight{};
    /// Degrees, of a dropped item.
    float spin{};
};

/// What the game computed for the last frame. Members of the world keep their first value outside a world.
struct ViewRecord {
    float fieldOfView{};
    std::int32_t perspective{};
    velmor::Vec3 cameraPosition;
    /// Degrees.
    float cameraPitch{};
    float cameraYaw{};
    float cameraRoll{};
    float bob{};
    velmor::Color skyColor;
    velmor::Color fogColor;
    float fogStart{};
    float fogEnd{};
    float timeOfDay{};
    bool skyIsDark{};
    float gamma{};
    float temperature{};
    std::string precipitation{"none"};
    bool blockOutline{};
    bool portalOverlay{};
    /// The matrix that the fire overlay was drawn with.
    std::optional<velmor::Matrix4> fireOverlay;
    /// The same for any other block that the head is in.
    std::optional<velmor::Matrix4> blockOverlay;
    std::optional<velmor::Matrix4> handMatrix;
    std::vector<ActorView> actors;
    bool crosshair{};
    bool cursorIsHidden{};
    std::int32_t animationTick{};
    bool mobEffects{};
    bool paperDoll{};
    /// The slot that the pointer was last on, and the one that was last clicked, as "container:slot".
    std::string hoveredSlot;
    std::string selectedSlot;
    /// Since the frame before: the name of each sound, or the number of its event.
    std::vector<std::string> sounds;
};

} // namespace sandbox
