#include "sandbox/game/Options.h"

#include <algorithm>

namespace sandbox {
namespace {

velmor::GameOption boolOption(bool value) {
    velmor::GameOption option;
    option.boolValue = value;
    return option;
}

velmor::GameOption numberOption(velmor::OptionType type, float value, float minimum, float maximum) {
    velmor::GameOption option;
    option.type = type;
    option.value = option.defaultValue = value;
    option.minimum = minimum;
    option.maximum = maximum;
    return option;
}

} // namespace

// Keys by virtual-key code, mouse buttons by their number less 100, gamepad buttons by their number, its triggers by
// theirs less 100.
Options::Options()
    : keyboard{{"key.forward", {'W'}}, {"key.back", {'S'}},     {"key.left", {'A'}},    {"key.right", {'D'}},
               {"key.jump", {' '}},    {"key.sneak", {0x10}},   {"key.sprint", {0x11}}, {"key.inventory", {'E'}},
               {"key.chat", {'T'}},    {"key.command", {0xBF}}, {"key.attack", {-99}},  {"key.use", {-98}}},
      gamepad{{"key.forward", {}}, {"key.back", {}},    {"key.left", {}},      {"key.right", {}},
              {"key.jump", {0}},   {"key.sneak", {9}},  {"key.sprint", {8}},   {"key.inventory", {3}},
              {"key.chat", {13}},  {"key.command", {}}, {"key.attack", {-99}}, {"key.use", {-100}}},
      options_{{velmor::optionId::viewBobbing, boolOption(true)},
               {velmor::optionId::noEntities, boolOption(false)},
               {velmor::optionId::noBlockEntities, boolOption(false)},
               {velmor::optionId::noParticles, boolOption(false)},
               {velmor::optionId::noSky, boolOption(false)},
               {velmor::optionId::noWeather, boolOption(false)},
               {velmor::optionId::noHud, boolOption(false)},
               {velmor::optionId::hideHud, boolOption(false)},
               {velmor::optionId::fieldOfView, numberOption(velmor::OptionType::Float, 60, 30, 110)},
               {optionNumber::gamma, numberOption(velmor::OptionType::Float, 0.5F, 0, 1)},
               {optionNumber::renderDistance, numberOption(velmor::OptionType::Float, 96, 32, 512)},
               {optionNumber::perspective, numberOption(velmor::OptionType::Int, 0, 0, 2)}} {
    for (std::int32_t digit = '1'; digit <= '9'; ++digit) {
        const std::string action = std::string("key.hotbar.") + static_cast<char>(digit);
        keyboard.push_back({action, {digit}});
        gamepad.push_back({action, {}});
    }
}

velmor::GameOption* Options::find(std::int32_t id) {
    const auto found = options_.find(id);
    return found == options_.end() ? nullptr : &found->second;
}

const velmor::KeyMapping* Options::findMapping(velmor::InputMode mode, const std::string& action) const {
    const auto& table = mode == velmor::InputMode::Gamepad ? gamepad : keyboard;
    const auto found = std::find_if(table.begin(), table.end(), [&](const auto& row) { return row.action == action; });
    return found == table.end() ? nullptr : &*found;
}

} // namespace sandbox
