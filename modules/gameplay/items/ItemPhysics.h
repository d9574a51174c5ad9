#pragma once

#include "core/hooks/LedCall.h"
#include "core/hooks/ZeroedRead.h"
#include "core/host/Geometry.h"
#include "modules/Module.h"

#include <atomic>
#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace velmor {

class Actor;
struct ItemRenderRecord;

/// Dropped items tumble while they fall and come to rest flat on the ground.
class ItemPhysics final : public Module {
public:
    static constexpr std::string_view className = "ItemPhysics";

    ItemPhysics();

    [[nodiscard]] std::string_view getName() const override { return "ItemPhysics"; }
    void onEnable() override;
    void onDisable() override;
    void onRenderHud(UiRenderContext* context) override;

    /// The matrix to draw `item` with in this frame, from the one that leads to the camera. On the render thread.
    [[nodiscard]] Matrix4 place(const Matrix4& camera, const ItemRenderRecord& item);

    float speed{8};
    Vec3 factors{18, 16, 18};
    bool preserveRotation{};
    bool smoothRotations{true};

    /// The dropped item that is being drawn, or null. Of the render thread.
    const ItemRenderRecord* currentItemRender{};

private:
    struct DropRotation {
        /// Another actor may come to live at the address of one that has gone.
        std::uint64_t actorId{};
        // Of each axis: 1 or -1, or 0 once it has come to rest; and degrees.
        std::int32_t signX{};
        std::int32_t signY{};
        std::int32_t signZ{};
        Vec3 angles;
        /// Above the ground on which it lands, in blocks.
        float lift{};
    };

    DropRotation& rotationOf(const Actor& actor);
    /// What each axis turns by in `seconds`, in degrees.
    [[nodiscard]] Vec3 stepsOf(const DropRotation& rotation, float seconds) const;
    static void settle(DropRotation& rotation, const Vec3& steps, bool isBlock);
    void forgetIfAsked();

    ZeroedRead noBob_;
    CodeWish notPlacedByGame_;
    LedCall rotatedHere_;
    CodeWish noTilt_;

    std::unordered_map<const Actor*, DropRotation> rotations_;
    /// Raised by whoever switches the module off, and lowered by the render thread when it has let go of `rotations_`.
    std::atomic<bool> forgets_{};
    bool playerAbsent_{true};
};

} // namespace velmor
