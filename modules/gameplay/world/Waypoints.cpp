#include "modules/gameplay/world/Waypoints.h"

#include "core/Client.h"
#include "modules/StoredValue.h"
#include "ui/RenderFrame.h"

#include <nlohmann/json.hpp>

namespace velmor {

Waypoints::Waypoints() : Module(0, 0, "Shows holograms for user-defined coordinates.") {
    addFloat("Size", "", &size, 0.3F, 1.6F);
    addBool("Interdimensional", "Display waypoints from different dimensions", &interdimensional);
    addBool("Show Coordinates", "", &showCoordinates);
}

void Waypoints::onRender(UiRenderContext* /*context*/) {
    const LocalPlayer* const player = readLocalPlayer();
    if (player == nullptr || !isMouseGrabbed()) {
        return;
    }
    setShaderColor(1, 1, 1, 1);
    // In a variable: the commands may replace the map meanwhile.
    const auto waypoints = store->all();
    for (const auto& [name, waypoint] : *waypoints) {
        hologram_.draw(name, waypoint, *player, {size, interdimensional, showCoordinates});
    }
}

void Waypoints::readOwn(const nlohmann::json& stored) {
    const nlohmann::json* const list = findStored(stored, "list");
    store->fromJson(list == nullptr ? nlohmann::json() : *list);
}

void Waypoints::writeOwn(nlohmann::json& stored) const {
    stored["list"] = store->toJson();
}

} // namespace velmor
