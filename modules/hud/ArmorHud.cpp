#include "modules/hud/ArmorHud.h"

#include "core/Client.h"
#include "core/base/Relaxed.h"
#include "core/host/Actor.h"
#include "core/host/Components.h"
#include "core/host/EntityAccess.h"
#include "core/host/Items.h"
#include "modules/FindModule.h"
#include "ui/Batch.h"
#include "ui/Hsv.h"
#include "ui/Images.h"
#include "ui/ItemIcons.h"
#include "ui/LineBuffer.h"
#include "ui/NumberText.h"
#include "ui/Shapes.h"
#include "ui/Text.h"
#include "ui/Vertices.h"
#include "ui/menu/ClickGuiMod.h"

#include <algorithm>
#include <cstdint>

namespace velmor {
namespace {

constexpr std::size_t heldSlot = 4;
constexpr std::size_t offHandSlot = 5;
constexpr float iconEdge = 16;
constexpr float textScale = 0.6F;
constexpr float smallestWidth = 10;

/// Ids of the entries of "Durability Display".
enum class Durability : std::uint8_t { None = 0, Percentage = 1, Numbers = 2 };

/// A colour for all percentages above a bound, other ones for armour and for what is held.
struct DurabilityColor {
    std::int64_t armorAbove;
    std::int64_t heldAbove;
    Color color;
};

constexpr std::array durabilityColors{
    DurabilityColor{70, 50, {0, 1, 0, 1}},
    DurabilityColor{40, 30, {1, 1, 0, 1}},
    DurabilityColor{10, 10, {1, 0, 0, 1}},
};
constexpr Color nearlyBroken{0.7529412F, 0, 0.1254902F, 1};

/// What the item can still take. Whatever a server says, from 0 to the maximum.
std::int64_t remaining(const ItemStack& stack) {
    const std::int64_t most = std::max(stack.maximumDamage, 0);
    return std::clamp<std::int64_t>(most - stack.damage, 0, most);
}

/// 0 for an item that doesn't wear out.
std::int64_t percentage(const ItemStack& stack) {
    return stack.maximumDamage > 0 ? remaining(stack) * 100 / stack.maximumDamage : 0;
}

Color durabilityColor(std::int64_t percent, bool isHeld) {
    const auto found = std::find_if(durabilityColors.begin(), durabilityColors.end(), [&](const DurabilityColor& row) {
        return percent > (isHeld ? row.heldAbove : row.armorAbove);
    });
    return found == durabilityColors.end() ? nearlyBroken : found->color;
}

const ItemStack* heldItem(const LocalPlayer& player) {
    const PlayerInventory* const inventory = player.inventory;
    const auto slot = inventory == nullptr ? 0 : static_cast<std::size_t>(inventory->selectedSlot);
    return inventory == nullptr || slot >= inventory->slots.size() ? nullptr : &inventory->slots[slot];
}

const ItemStack* offHandItem(const LocalPlayer& player) {
    const auto* const equipment = getComponent<EquipmentComponent>(player);
    return equipment == nullptr ? nullptr : equipment->offHand;
}

/// Null for an empty slot.
const ItemStack* findStack(const LocalPlayer& player, std::size_t slot) {
    const ItemStack* const stack = slot == heldSlot                   ? heldItem(player)
                                   : slot == offHandSlot              ? offHandItem(player)
                                   : player.armorContainer == nullptr ? nullptr
                                                                      : &player.armorContainer->slots[slot];
    return stack == nullptr || stack->name.empty() ? nullptr : stack;
}

} // namespace

ArmorHud::ArmorHud()
    : FontHudModule(0, 0, "Displays your armor"), placeholders_{packKey("textures/ui/empty_armor_slot_helmet"),
                                                                packKey("textures/ui/empty_armor_slot_chestplate"),
                                                                packKey("textures/ui/empty_armor_slot_leggings"),
                                                                packKey("textures/ui/empty_armor_slot_boots"),
                                                                packKey("textures/ui/armors_and_tools_slot_overlay"),
                                                                packKey("textures/ui/empty_armor_slot_shield")} {
    durabilityDisplay.add("None", 0).add("Percentage", 1).add("Durability", 2);
    addFloat("Size", "", &size, 0.5F, 2.0F);
    addEnum("Durability Display", "Displays the durability of your armor and held item", &durabilityDisplay, 0);
    addBool("Damage bar", "", &damageBar);
}

Vec2 ArmorHud::getSize() const {
    const bool inMenu = findEnabled<ClickGuiMod>() != nullptr;
    const float width = readRelaxed(inMenu ? editorWidth_ : measuredWidth_);
    return {std::max(smallestWidth, width), readRelaxed(size) * iconEdge};
}

void ArmorHud::render() {
    if (readLocalPlayer() != nullptr) {
        writeRelaxed(measuredWidth_, drawRow(EmptySlots::Skipped));
    }
}

void ArmorHud::renderInEditor(bool selected) {
    writeRelaxed(editorWidth_, drawRow(EmptySlots::Shown));
    if (selected) {
        drawEditorOutline();
    }
}

float ArmorHud::drawRow(EmptySlots emptySlots) const {
    const LocalPlayer* const player = readLocalPlayer();
    const Vec2 start = getPosition();
    const float edge = iconEdge * readRelaxed(size);
    Vec2 place = start;
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        const ItemStack* const stack = player == nullptr ? nullptr : findStack(*player, slot);
        if (stack == nullptr && emptySlots == EmptySlots::Skipped) {
            continue;
        }
        const LineBuffer line;
        if (stack != nullptr) {
            appendDurability(line.text, *stack);
            drawStack(*stack, slot, place, line.text);
        } else {
            line.text += sampleText();
            drawWholeImage(placeholders_[slot], place, {edge, edge});
        }
        place.x += advance(line.text);
    }
    return place.x - start.x;
}

void ArmorHud::drawStack(const ItemStack& stack, std::size_t slot, Vec2 place, const std::string& text) const {
    constexpr float alpha = 0.25F;
    const float scale = readRelaxed(size);
    drawItem(stack, place, alpha, scale, false);
    if (stack.enchanted) {
        drawItem(stack, place, alpha, scale, true);
    }
    if (stack.maximumDamage <= 0) {
        return;
    }
    if (readRelaxed(damageBar) && stack.damage > 0) {
        drawDamageBar(stack, place);
    }
    if (!text.empty()) {
        drawText({place.x, place.y + iconEdge * scale}, text, durabilityColor(percentage(stack), slot >= heldSlot),
                 scale * textScale, 1, fontIndex(), true);
    }
}

void ArmorHud::drawDamageBar(const ItemStack& stack, Vec2 place) const {
    const float scale = readRelaxed(size);
    const float fraction = static_cast<float>(remaining(stack)) / static_cast<float>(stack.maximumDamage);
    const float left = place.x + 2 * scale;
    const float top = place.y + 12 * scale;
    const float width = 12 * scale;
    const Batch batch(Primitive::Quads);
    setVertexColor({0, 0, 0, 1});
    quadVerts({left, top, left + width, top + 2 * scale});
    setVertexColor(toColor({std::min(1.0F, fraction) / 3.0F, 1, 1}));
    quadVerts({left, top, left + width * static_cast<float>(percentage(stack)) / 100, top + scale});
}

void ArmorHud::appendDurability(std::string& text, const ItemStack& stack) const {
    switch (Durability{durabilityDisplay.current().id}) {
    case Durability::None:
        break;
    case Durability::Percentage:
        appendInt(text, percentage(stack));
        text += '%';
        break;
    case Durability::Numbers:
        appendInt(text, remaining(stack));
        text += '/';
        appendInt(text, std::max(stack.maximumDamage, 0));
        break;
    }
}

std::string_view ArmorHud::sampleText() const {
    switch (Durability{durabilityDisplay.current().id}) {
    case Durability::Percentage:
        return "0%";
    case Durability::Numbers:
        return "10/10";
    case Durability::None:
        break;
    }
    return {};
}

float ArmorHud::advance(const std::string& text) const {
    constexpr float tightness = 3.5F;
    const float scale = readRelaxed(size);
    const float width = text.empty() ? 0 : textWidth(text, scale * textScale, fontIndex());
    return iconEdge * scale + width / tightness;
}

} // namespace velmor
