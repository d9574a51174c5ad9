#pragma once

#include "sandbox/game/EffectSlots.h"
#include "sandbox/script/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

class Game;

/// A value of the stand-in that a script may read and write.
struct ScriptValue {
    std::string_view path;
    /// For the reader of the documentation: "bool", "number", "text", ...
    std::string_view type;
    std::string_view meaning;
    /// Throws ScriptError for what does not fit, before anything has changed.
    void (*set)(Game&, const nlohmann::json&);
    Json (*get)(Game&);
};

/// All of them but the game's options, which are "options.ID".
[[nodiscard]] const std::vector<ScriptValue>& scriptValues();

/// Both throw ScriptError for an unknown path, and for one of a world while there is none.
[[nodiscard]] Json getValue(Game& game, const std::string& path);
void setValue(Game& game, const std::string& path, const nlohmann::json& value);

/// Readers of JSON that throw ScriptError; for the fields of other commands as well.
[[nodiscard]] bool readBool(const nlohmann::json& value);
[[nodiscard]] std::string readText(const nlohmann::json& value);
[[nodiscard]] float readNumber(const nlohmann::json& value, float minimum = -3e7F, float maximum = 3e7F);
[[nodiscard]] std::int32_t readInteger(const nlohmann::json& value, std::int32_t minimum, std::int32_t maximum);
[[nodiscard]] std::vector<std::int32_t> readIntegers(const nlohmann::json& value, std::int32_t minimum,
                                                     std::int32_t maximum);
/// A list of their ids.
[[nodiscard]] EffectSlots readEffects(const nlohmann::json& value);

} // namespace sandbox
