#pragma once

#include "core/host/Components.h"
#include "core/host/Render.h"
#include "ui/FontHudModule.h"

#include <array>
#include <string>
#include <string_view>

namespace velmor {

/// The status effects on the player, one below the other: an icon each, with name, level and time left beside it on the
/// left. While it is on, a detour keeps the game from drawing its own display.
class EffectDisplay final : public FontHudModule {
public:
    static constexpr std::string_view className = "EffectDisplay";

    EffectDisplay();

    [[nodiscard]] std::string_view getName() const override { return "EffectDisplay"; }
    void setDefaultPosition() override { placeFirst(Anchor::TopRight, 29, 58); }
    void render() override;
    /// A sample without a text.
    void renderInEditor(bool selected) override;
    [[nodiscard]] Vec2 getSize() const override;

    float size{1};

private:
    /// What is drawn for an effect.
    struct Look {
        ResourceKey icon;
        std::string title;
    };

    [[nodiscard]] const Look* findLook(std::int32_t id);
    [[nodiscard]] float cellEdge() const;
    void drawIcon(const ResourceKey& icon, Vec2 corner, float alpha) const;
    void drawTexts(const Look& look, const Effect& effect, Vec2 corner) const;

    const std::string timeFormat_;
    const Look sample_;
    /// By id less 1. Each is made when its effect is first seen, and has no title before.
    std::array<Look, EffectsComponent::lastId> looks_;
};

} // namespace velmor
