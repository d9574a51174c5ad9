#pragma once

#include "core/host/Network.h"

#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace sandbox {

inline constexpr std::int32_t lastPacketId = 125;

/// A packet of the class that belongs to the id; null for an id that the protocol doesn't have. A few ids have packets
/// without a handler.
[[nodiscard]] std::shared_ptr<velmor::Packet> makePacket(std::int32_t id);

/// What a packet that makePacket() made carries, as an object. A packet whose class nobody needs to know carries any.
[[nodiscard]] nlohmann::json fieldsOf(const velmor::Packet& packet);
/// Throws std::invalid_argument for a field that the packet doesn't have or a value of the wrong type.
void setFields(velmor::Packet& packet, const nlohmann::json& fields);

} // namespace sandbox
