#pragma once

#include "core/host/Game.h"
#include "core/host/GameOptions.h"

#include <map>

namespace sandbox {

/// Ids of options that only the game itself knows by number.
namespace optionNumber {
inline constexpr std::int32_t gamma = 41;
inline constexpr std::int32_t perspective = 3;
inline constexpr std::int32_t renderDistance = 51;
} // namespace optionNumber

class Options final : public velmor::GameOptions {
public:
    Options();

    /// Null for an option that the game doesn't have.
    [[nodiscard]] velmor::GameOption* find(std::int32_t id);
    [[nodiscard]] velmor::GameOption& at(std::int32_t id) { return options_.at(id); }
    /// Whether a switch is on; a locked one counts as off.
    [[nodiscard]] bool isOn(std::int32_t id) const {
        const velmor::GameOption& option = options_.at(id);
        return option.boolValue && !option.locked;
    }
    /// From the table of the gamepad if `mode` is that, otherwise from the one of the keyboard; null for an unknown
    /// action.
    [[nodiscard]] const velmor::KeyMapping* findMapping(velmor::InputMode mode, const std::string& action) const;

    /// To be changed by their owner alone: by id, and by action.
    std::vector<velmor::KeyMapping> keyboard;
    std::vector<velmor::KeyMapping> gamepad;

private:
    std::map<std::int32_t, velmor::GameOption> options_;
};

} // namespace sandbox
