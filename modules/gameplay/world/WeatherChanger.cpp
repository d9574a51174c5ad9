#include "modules/gameplay/world/WeatherChanger.h"

#include "core/Client.h"
#include "core/host/Actor.h"

namespace velmor {
namespace {

Dimension* currentDimension() {
    const LocalPlayer* const player = readLocalPlayer();
    return player == nullptr ? nullptr : player->dimension;
}

} // namespace

WeatherChanger::WeatherChanger() : Module(0, 3, "Changes the weather") {
    addFloat("Rain intensity", "", &rainIntensity, 0, 1);
    addFloat("Lightning intensity", "", &lightningIntensity, 0, 1);
    addBool("Snow", "", &snow);
}

void WeatherChanger::onTick(GameMode* /*gameMode*/) {
    Dimension* const dimension = currentDimension();
    if (dimension == nullptr) {
        return;
    }
    if (found_ != dimension) {
        found_ = dimension;
        gameWeather_ = dimension->weather;
    }
    dimension->weather = {rainIntensity, lightningIntensity};
}

void WeatherChanger::onDisable() {
    Dimension* const dimension = currentDimension();
    if (dimension != nullptr && dimension == found_) {
        dimension->weather = gameWeather_;
    }
}

} // namespace velmor
