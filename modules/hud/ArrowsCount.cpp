#include "modules/hud/ArrowsCount.h"

#include "core/Client.h"
#include "core/base/Scrambled.h"
#include "core/host/Actor.h"
#include "core/host/Components.h"
#include "core/host/EntityAccess.h"
#include "core/host/Items.h"
#include "ui/NumberText.h"

namespace velmor {
namespace {

std::int64_t arrowsIn(const ItemStack& stack) {
    return stack.name.find("arrow") == std::string::npos ? 0 : stack.count;
}

} // namespace

ArrowsCount::ArrowsCount() : TextModule("Displays the amount of arrows in your inventory", scrambled<"Arrows: ">()) {
    addSize();
    addBrackets();
}

void ArrowsCount::onTick(GameMode* /*gameMode*/) {
    const LocalPlayer* const player = readLocalPlayer();
    if (++ticks_ < 2 || player == nullptr) {
        return;
    }
    ticks_ = 0;
    std::int64_t arrows = 0;
    if (player->inventory != nullptr) {
        for (const ItemStack& stack : player->inventory->slots) {
            arrows += arrowsIn(stack);
        }
    }
    const auto* const equipment = getComponent<EquipmentComponent>(*player);
    if (equipment != nullptr && equipment->offHand != nullptr) {
        arrows += arrowsIn(*equipment->offHand);
    }
    arrows_ = arrows;
}

void ArrowsCount::appendValue(std::string& text) const {
    if (readLocalPlayer() != nullptr) {
        appendInt(text, arrows_);
    }
}

} // namespace velmor
