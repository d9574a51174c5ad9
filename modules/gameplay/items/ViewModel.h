#pragma once

#include "core/host/Geometry.h"
#include "modules/Module.h"

#include <string_view>

namespace velmor {

/// Another place, size and turn for the item in the player's hand.
class ViewModel final : public Module {
public:
    static constexpr std::string_view className = "ViewModel";

    ViewModel();

    [[nodiscard]] std::string_view getName() const override { return "ViewModel"; }
    void onTick(GameMode* gameMode) override;

    /// Changes the matrix that the hand is about to be drawn with. On the render thread.
    void place(Matrix4& hand) const;

    bool swapHands{};
    /// A switch that puts all numbers back and goes off again.
    bool reset{};
    bool translates{true};
    bool scales{true};
    bool rotates{};
    Vec3 translation;
    Vec3 factors{1, 1, 1};
    /// Degrees about the three axes.
    Vec3 angles;
};

} // namespace velmor
