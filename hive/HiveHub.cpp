#include "hive/HiveHub.h"

#include "core/host/Actor.h"
#include "core/host/Items.h"

#include <algorithm>

namespace velmor {

bool isInHiveHub(const LocalPlayer& player) {
    constexpr int hotbarSlots = 9;
    if (player.inventory == nullptr) {
        return false;
    }
    const auto& slots = player.inventory->slots;
    return std::any_of(slots.begin(), slots.begin() + hotbarSlots,
                       [](const ItemStack& item) { return item.name.find("pet_egg") != std::string::npos; });
}

} // namespace velmor
