#pragma once

#include "core/host/Geometry.h"

#include <nlohmann/json.hpp>

namespace sandbox {

using Json = nlohmann::ordered_json;

/// The shortest number that reads back as `value`: 0.1 and not 0.10000000149. Null if it isn't finite.
[[nodiscard]] Json toJson(float value);
[[nodiscard]] Json toJson(const velmor::Vec2& value);
[[nodiscard]] Json toJson(const velmor::Vec3& value);
[[nodiscard]] Json toJson(const velmor::Color& value);
[[nodiscard]] Json toJson(const velmor::Matrix4& value);

/// On one line; bytes that are not UTF-8 are replaced.
[[nodiscard]] std::string print(const Json& value);

} // namespace sandbox
