#include "core/detours/DetourGroups.h"

#include "core/detours/GameHook.h"
#include "core/host/GameFunctions.h"
#include "modules/FindModule.h"
#include "modules/gameplay/input/JavaInventory.h"

namespace velmor {
namespace {

void noteHover(const std::string& container, std::int32_t slot) {
    if (JavaInventory* const module = findEnabled<JavaInventory>()) {
        module->hoveredContainer = container;
        module->hoveredSlot = slot;
    }
}

void detourContainerHoverA(ContainerScreenController* controller, const std::string* container, std::int32_t slot) {
    noteHover(*container, slot);
    trampoline<game::hoverContainerSlot>()(controller, container, slot);
}

void detourContainerHoverB(ContainerScreenController* controller, const std::string* container, std::int32_t slot) {
    noteHover(*container, slot);
    trampoline<game::selectContainerSlot>()(controller, container, slot);
}

} // namespace

void installContainerDetours() {
    installHook<game::hoverContainerSlot, detourContainerHoverA>();
    installHook<game::selectContainerSlot, detourContainerHoverB>();
}

} // namespace velmor
