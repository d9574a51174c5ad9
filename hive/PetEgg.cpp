#include "hive/PetEgg.h"

#include "core/host/Actor.h"
#include "core/host/Items.h"

#include <algorithm>

namespace velmor {

bool hasPetEgg(const LocalPlayer& player) {
    constexpr int hotbarSlots = 9;
    if (player.inventory == nullptr) {
        return false;
    }
    const auto* const first = player.inventory->slots.begin();
    return std::any_of(first, first + hotbarSlots,
                       [](const ItemStack& item) { return item.name.find("pet_egg") != std::string::npos; });
}

} // namespace velmor
