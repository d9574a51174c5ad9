#pragma once

#include "core/host/Network.h"

#include <memory>
#include <string>
#include <utility>

namespace sandbox {

inline constexpr std::int32_t lastPacketId = 125;
namespace packetId {
inline constexpr std::int32_t text = 9;
} // namespace packetId

class GamePacket final : public velmor::Packet {
public:
    explicit GamePacket(std::int32_t id) : id_(id) {}

    /// What it carries, as a JSON object.
    std::string fields{"{}"};

    [[nodiscard]] std::int32_t getId() const override { return id_; }

private:
    std::int32_t id_;
};

/// Null for an id that the protocol doesn't have. A few ids have packets without a handler.
[[nodiscard]] std::shared_ptr<GamePacket> makePacket(std::int32_t id);

} // namespace sandbox
