#pragma once

#include "core/host/World.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

/// What a world knows of a player of this system, with the id and the skin that he has if nobody says otherwise: the id
/// follows from the name, the skin from the id.
[[nodiscard]] velmor::PlayerListEntry makePlayerEntry(const std::string& name, bool isHost, std::int64_t uniqueId);

/// 64 by 64 pixels in the usual layout, with a hat layer.
[[nodiscard]] std::shared_ptr<const velmor::DecodedImage> makeSkin(const velmor::PlayerUuid& id);

/// From 32 hex digits; nullopt for anything else.
[[nodiscard]] std::optional<velmor::PlayerUuid> readPlayerId(std::string_view text);
[[nodiscard]] std::string print(const velmor::PlayerUuid& id);

} // namespace sandbox
