#pragma once

#include "core/host/Geometry.h"
#include "sandbox/PrintJson.h"

#include <cstddef>
#include <span>
#include <string>

namespace sandbox {

using Json = nlohmann::ordered_json;

/// The shortest number that reads back as `value`: 0.1 and not 0.10000000149. Null if it isn't finite.
[[nodiscard]] Json toJson(float value);
[[nodiscard]] Json toJson(const velmor::Vec2& value);
[[nodiscard]] Json toJson(const velmor::Vec3& value);
[[nodiscard]] Json toJson(const velmor::Color& value);
[[nodiscard]] Json toJson(const velmor::Matrix4& value);

/// Two digits a byte, in small letters.
[[nodiscard]] std::string inHex(std::span<const std::byte> bytes);

} // namespace sandbox
