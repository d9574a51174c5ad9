#pragma once

#include "core/hooks/CodeStretch.h"
#include "core/host/Geometry.h"
#include "modules/EnumChoices.h"
#include "modules/Module.h"

#include <cstdint>
#include <string_view>

namespace velmor {

struct ItemStack;

/// Another swing of the hand, and a sword held up as if to block.
class Swing final : public Module {
public:
    static constexpr std::string_view className = "Swing";

    Swing();

    [[nodiscard]] std::string_view getName() const override { return "Swing"; }
    void onDisable() override;
    void onTick(GameMode* gameMode) override;

    /// Whether the player blocks with `item`.
    [[nodiscard]] bool blocksWith(const ItemStack& item) const;
    /// Puts the sword up, in the matrix that it is about to be drawn with.
    static void putUp(Matrix4& sword);

    bool swordAnimations{true};
    EnumChoices mode{this};
    bool blockhit{true};

private:
    enum Mode : std::int32_t { Flux, WindshieldWiper };

    /// The hand doesn't reach forward.
    CodeWish noThrust_;
    /// The hand doesn't dip.
    CodeWish noTurn_;
};

} // namespace velmor
