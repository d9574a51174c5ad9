#pragma once

#include "core/host/World.h"
#include "modules/Module.h"

#include <string_view>

namespace velmor {

/// The weather that the player wants. Going off it gives back what it found.
class WeatherChanger final : public Module {
public:
    static constexpr std::string_view className = "WeatherChanger";

    WeatherChanger();

    [[nodiscard]] std::string_view getName() const override { return "WeatherChanger"; }
    void onEnable() override { found_ = nullptr; }
    void onDisable() override;
    void onTick(GameMode* gameMode) override;

    float rainIntensity{1};
    float lightningIntensity{};
    bool snow{};

private:
    /// The dimension whose own weather is kept here. It may have gone: it is compared and nothing else.
    const Dimension* found_{};
    Weather gameWeather_;
};

} // namespace velmor
