#include "sandbox/game/MobEffects.h"

#include "core/host/Components.h"

#include <array>

namespace sandbox {

const velmor::MobEffect* findMobEffect(std::int32_t id) {
    static const std::array<velmor::MobEffect, velmor::EffectsComponent::lastId> effects{{
        {"speed"},          {"slowness"},        {"haste"},           {"mining_fatigue"}, {"strength"},
        {"instant_health"}, {"instant_damage"},  {"jump_boost"},      {"nausea"},         {"regeneration"},
        {"resistance"},     {"fire_resistance"}, {"water_breathing"}, {"invisibility"},   {"blindness"},
        {"night_vision"},   {"hunger"},          {"weakness"},        {"poison"},         {"wither"},
        {"health_boost"},   {"absorption"},      {"saturation"},      {"levitation"},     {"fatal_poison"},
        {"conduit_power"},  {"slow_falling"},    {"bad_omen"},        {"village_hero"},   {"darkness"},
    }};
    const auto row = static_cast<std::size_t>(id) - 1;
    return row < effects.size() ? &effects[row] : nullptr;
}

} // namespace sandbox
