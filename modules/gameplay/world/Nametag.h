#pragma once

#include "core/hooks/CodeStretch.h"
#include "core/host/Geometry.h"
#include "modules/Module.h"

#include <string_view>

namespace velmor {

struct NametagParameters;

/// Other colours and another height for name tags, and the player's own in third person.
class Nametag final : public Module {
public:
    static constexpr std::string_view className = "Nametag";

    Nametag();

    [[nodiscard]] std::string_view getName() const override { return "Nametag"; }
    void onDisable() override;
    void onTick(GameMode* gameMode) override;

    /// Of a tag that is about to be drawn. On the render thread.
    void change(NametagParameters& tag) const;

    bool thirdPerson{true};
    bool adjustsOffset{};
    /// In blocks.
    float offset{};
    bool customTextColor{};
    Color textColor{1, 1, 1, 1};
    bool noBackground{};
    bool customBackgroundColor{};
    Color backgroundColor{1, 1, 1, 1};

private:
    CodeWish ownIsDrawn_;
    CodeWish noPlate_;
    CodeWish noBorder_;
};

} // namespace velmor
