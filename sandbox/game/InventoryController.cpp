#include "sandbox/game/InventoryController.h"

#include "sandbox/game/Game.h"

#include <array>
#include <string_view>
#include <utility>

namespace sandbox {
namespace {

using velmor::ContainerSlot;
using velmor::ItemStack;

constexpr std::size_t hotbarSlots = 9;
constexpr std::array<std::string_view, 4> armorSuffixes{"_helmet", "_chestplate", "_leggings", "_boots"};

/// Null for a slot that the player doesn't have.
ItemStack* find(const ContainerSlot& place) {
    Player* const player = game().client.player.get();
    if (player == nullptr || place.slot < 0) {
        return nullptr;
    }
    auto slot = static_cast<std::size_t>(place.slot);
    auto& carried = player->carried.slots;
    auto& armor = player->armor.slots;
    if (place.container == "hotbar_items") {
        return slot < hotbarSlots ? &carried[slot] : nullptr;
    }
    if (place.container == "inventory_items") {
        slot += hotbarSlots;
        return slot < carried.size() ? &carried[slot] : nullptr;
    }
    return place.container == "armor_items" && slot < armor.size() ? &armor[slot] : nullptr;
}

bool mayHold(const ContainerSlot& place, const ItemStack& item) {
    return place.container != "armor_items" || item.name.empty() ||
           std::string_view(item.name).ends_with(armorSuffixes[static_cast<std::size_t>(place.slot)]);
}

} // namespace

const ItemStack* InventoryController::getItem(const ContainerSlot& slot) {
    const ItemStack* const item = find(slot);
    return item == nullptr || item->name.empty() ? nullptr : item;
}

void InventoryController::take(const ContainerSlot& slot) {
    ItemStack* const item = find(slot);
    if (item != nullptr && onPointer.name.empty()) {
        onPointer = std::exchange(*item, {});
    }
}

void InventoryController::place(const ContainerSlot& slot) {
    ItemStack* const item = find(slot);
    if (item != nullptr && item->name.empty() && mayHold(slot, onPointer)) {
        *item = std::exchange(onPointer, {});
    }
}

void InventoryController::swap(const ContainerSlot& first, const ContainerSlot& second) {
    ItemStack* const a = find(first);
    ItemStack* const b = find(second);
    if (a != nullptr && b != nullptr && mayHold(first, *b) && mayHold(second, *a)) {
        std::swap(*a, *b);
    }
}

void InventoryController::animate(const ContainerSlot& /*from*/, const ContainerSlot& /*to*/) {
    ++animations;
}

void InventoryController::emptyPointer() {
    constexpr std::int32_t mostSlots = 27;
    for (const char* const container : {"hotbar_items", "inventory_items", "armor_items"}) {
        for (std::int32_t slot = 0; slot < mostSlots && !onPointer.name.empty(); ++slot) {
            place({container, slot});
        }
    }
}

} // namespace sandbox
