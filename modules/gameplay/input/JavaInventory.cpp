#include "modules/gameplay/input/JavaInventory.h"

#include "core/CurrentScreen.h"
#include "core/base/Scrambled.h"
#include "core/host/Items.h"
#include "modules/HeldAction.h"
#include "modules/InputState.h"

namespace velmor {
namespace {

/// Ends of the names of what is worn, by the slot of the armour.
constexpr std::array<std::string_view, 4> armorSuffixes{"_helmet", "_chestplate", "_leggings", "_boots"};

bool isWornIn(std::int32_t slot, std::string_view item) {
    const auto place = static_cast<std::size_t>(slot);
    return place < armorSuffixes.size() && item.ends_with(armorSuffixes[place]);
}

} // namespace

JavaInventory::JavaInventory()
    : Module(0, 3, "Minecraft: Java Edition inventory keybinds"), playScreen_(scrambled<"hud_screen">()),
      hotbarContainer_(scrambled<"hotbar_items">()), armorContainer_(scrambled<"armor_items">()) {
    addBool("Custom binds", "Uses the game's hotbar keybinds instead of 1-9", &customBinds);
    addBool("Animation", "Animates slot switching of items", &animation);
    for (std::size_t slot = 0; slot < actions_.size(); ++slot) {
        actions_[slot] = scrambled<"key.hotbar.">() + std::to_string(slot + 1);
    }
}

void JavaInventory::onEnable() {
    hoveredContainer.clear();
    hoveredSlot = -1;
}

// The game never tells that the pointer has left a slot.
void JavaInventory::onRender(UiRenderContext* /*context*/) {
    if (currentScreen.name == playScreen_) {
        hoveredContainer.clear();
        hoveredSlot = -1;
    }
}

void JavaInventory::onContainerEvent(ContainerScreenController* controller) {
    if (hoveredSlot < 0) {
        return;
    }
    for (std::int32_t slot = 0; slot < hotbarSlots; ++slot) {
        if (begins(slot, isKeyDown(slot))) {
            exchange(*controller, {hoveredContainer, hoveredSlot}, {hotbarContainer_, slot});
        }
    }
}

bool JavaInventory::begins(std::int32_t hotbarSlot, bool down) {
    const std::uint32_t first = 1U << hotbarSlot;
    const std::uint32_t second = first << hotbarSlots;
    if (!down) {
        keyLatch_ &= ~(first | second);
        return false;
    }
    if ((keyLatch_ & second) != 0) {
        return false;
    }
    if ((keyLatch_ & first) != 0) {
        keyLatch_ ^= first | second;
        return false;
    }
    keyLatch_ |= first;
    return true;
}

bool JavaInventory::isKeyDown(std::int32_t hotbarSlot) const {
    return customBinds ? isActionHeld(actions_[static_cast<std::size_t>(hotbarSlot)])
                       : isDown(inputState.keyDown, '1' + hotbarSlot);
}

void JavaInventory::exchange(ContainerScreenController& screen, const ContainerSlot& hovered,
                             const ContainerSlot& hotbar) const {
    if (hovered.container == hotbar.container && hovered.slot == hotbar.slot) {
        return;
    }
    const ItemStack* const there = screen.getItem(hovered);
    const ItemStack* const here = screen.getItem(hotbar);
    const bool wouldWear = here != nullptr && hovered.container == armorContainer_;
    if (wouldWear && !isWornIn(hovered.slot, here->name)) {
        return;
    }
    if (there != nullptr && here != nullptr) {
        screen.swap(hovered, hotbar);
    } else if (there != nullptr) {
        carry(screen, hovered, hotbar);
    } else if (here != nullptr) {
        carry(screen, hotbar, hovered);
    }
}

void JavaInventory::carry(ContainerScreenController& screen, const ContainerSlot& from, const ContainerSlot& to) const {
    if (animation) {
        screen.animate(from, to);
    }
    screen.take(from);
    screen.place(to);
    if (screen.getItem(to) == nullptr) {
        // The slot didn't take it, as that of a result doesn't: the item must not stay on the pointer.
        screen.place(from);
    }
}

} // namespace velmor
