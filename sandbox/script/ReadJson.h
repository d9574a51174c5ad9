#pragma once

#include "sandbox/game/EffectSlots.h"
#include "sandbox/script/Json.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// Readers of what a script gives in JSON. Each throws ScriptError for what does not fit.
namespace sandbox {

[[nodiscard]] bool readBool(const nlohmann::json& value);
[[nodiscard]] std::string readText(const nlohmann::json& value);
[[nodiscard]] float readNumber(const nlohmann::json& value, float minimum = -3e7F, float maximum = 3e7F);
[[nodiscard]] std::vector<float> readNumbers(const nlohmann::json& value, std::size_t count, float minimum = -3e7F,
                                             float maximum = 3e7F);
[[nodiscard]] std::int32_t readInteger(const nlohmann::json& value, std::int32_t minimum, std::int32_t maximum);
[[nodiscard]] std::vector<std::int32_t> readIntegers(const nlohmann::json& value, std::int32_t minimum,
                                                     std::int32_t maximum);
/// `value` as a list; each entry has to be an object with no other members than `names`.
[[nodiscard]] const nlohmann::json& readObjects(const nlohmann::json& value,
                                                std::initializer_list<std::string_view> names);
/// A list of their ids.
[[nodiscard]] EffectSlots readEffects(const nlohmann::json& value);

} // namespace sandbox
