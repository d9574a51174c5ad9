#pragma once

#include "core/host/Render.h"
#include "ui/FontHudModule.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace velmor {

struct ItemStack;

/// What the player wears and holds, in one row, with how much of it is left.
class ArmorHud final : public FontHudModule {
public:
    static constexpr std::string_view className = "ArmorHud";

    ArmorHud();

    [[nodiscard]] std::string_view getName() const override { return "ArmorHUD"; }
    void setDefaultPosition() override { placeFirst(Anchor::BottomRight, 315, 62.5F); }
    void render() override;
    /// With the game's sign for each slot that is empty.
    void renderInEditor(bool selected) override;
    /// As wide as the row was when it was last drawn.
    [[nodiscard]] Vec2 getSize() const override;

    float size{1};
    EnumChoices durabilityDisplay{this};
    bool damageBar{true};

private:
    /// Four pieces of armour from head to feet, the held item and the off hand.
    static constexpr std::size_t slotCount = 6;
    enum class EmptySlots { Skipped, Shown };

    /// Gives the row's width.
    [[nodiscard]] float drawRow(EmptySlots emptySlots) const;
    void drawStack(const ItemStack& stack, std::size_t slot, Vec2 place, const std::string& text) const;
    void drawDamageBar(const ItemStack& stack, Vec2 place) const;
    void appendDurability(std::string& text, const ItemStack& stack) const;
    [[nodiscard]] std::string_view sampleText() const;
    /// How far the next slot is from one with that text.
    [[nodiscard]] float advance(const std::string& text) const;

    const std::array<ResourceKey, slotCount> placeholders_;
    float measuredWidth_{10};
    /// The same of the row in the menu, which has signs for empty slots too. The one in play must not follow it: an
    /// element that counts as wider is pushed away from the window's edge for good.
    float editorWidth_{10};
};

} // namespace velmor
