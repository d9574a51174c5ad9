#pragma once

#include "core/host/Items.h"
#include "core/host/Screens.h"

namespace sandbox {

/// The inventory screen's: the containers "hotbar_items", "inventory_items" and "armor_items" of the player.
class InventoryController final : public velmor::ContainerScreenController {
public:
    const velmor::ItemStack* getItem(const velmor::ContainerSlot& slot) override;
    void take(const velmor::ContainerSlot& slot) override;
    void place(const velmor::ContainerSlot& slot) override;
    void swap(const velmor::ContainerSlot& first, const velmor::ContainerSlot& second) override;
    void animate(const velmor::ContainerSlot& from, const velmor::ContainerSlot& to) override;

    /// Puts what the pointer carries into the first slot that takes it; with none free it stays where it is.
    void emptyPointer();

    velmor::ItemStack onPointer;
    /// How often an item was shown on its way since the game began.
    std::int32_t animations{};
};

} // namespace sandbox
