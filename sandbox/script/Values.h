#pragma once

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

/// All of them but those of PathValues.h.
[[nodiscard]] const std::vector<ScriptValue>& scriptValues();

/// Both throw ScriptError for an unknown path, and for one of a world while there is none.
[[nodiscard]] Json getValue(Game& game, const std::string& path);
void setValue(Game& game, const std::string& path, const nlohmann::json& value);

} // namespace sandbox
