#include "sandbox/game/Packets.h"

#include "core/host/Packets.h"
#include "sandbox/PrintJson.h"
#include "sandbox/game/Game.h"
#include "sandbox/game/PlayerEntries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace sandbox {
namespace {

using nlohmann::json;

constexpr std::array withoutHandler{16, 23, 37, 53, 55, 71, 116, 117};

/// One class an id, so that each id is handled by a function of its own.
template <std::int32_t id>
class Handler final : public velmor::PacketHandler {
public:
    void handle(const velmor::NetworkSource& /*source*/, velmor::NetworkHandler& handler,
                std::shared_ptr<velmor::Packet>& packet) override {
        game().handlePacket(id, handler, *packet);
    }
};

template <std::int32_t id>
velmor::PacketHandler* handlerOf() {
    if (std::find(withoutHandler.begin(), withoutHandler.end(), id) != withoutHandler.end()) {
        return nullptr;
    }
    static Handler<id> handler;
    return &handler;
}

template <std::int32_t... ids>
auto makeHandlers(std::integer_sequence<std::int32_t, ids...> /*from 0*/) {
    return std::array<velmor::PacketHandler*, sizeof...(ids)>{handlerOf<ids + 1>()...};
}

/// A packet of a class that both sides know.
template <typename Base>
class Known final : public Base {
public:
    [[nodiscard]] std::int32_t getId() const override { return Base::id; }
};

class Unknown final : public velmor::Packet {
public:
    explicit Unknown(std::int32_t id) : id_(id) {}

    json fields = json::object();

    [[nodiscard]] std::int32_t getId() const override { return id_; }

private:
    std::int32_t id_;
};

std::shared_ptr<velmor::Packet> makeOfClass(std::int32_t id) {
    switch (id) {
    case velmor::TextPacket::id:
        return std::make_shared<Known<velmor::TextPacket>>();
    case velmor::CommandRequestPacket::id:
        return std::make_shared<Known<velmor::CommandRequestPacket>>();
    case velmor::AddActorPacket::id:
        return std::make_shared<Known<velmor::AddActorPacket>>();
    case velmor::SetTitlePacket::id:
        return std::make_shared<Known<velmor::SetTitlePacket>>();
    case velmor::ActorEventPacket::id:
        return std::make_shared<Known<velmor::ActorEventPacket>>();
    case velmor::UpdateBlockPacket::id:
        return std::make_shared<Known<velmor::UpdateBlockPacket>>();
    case velmor::LevelEventPacket::id:
        return std::make_shared<Known<velmor::LevelEventPacket>>();
    case velmor::PlayerSkinPacket::id:
        return std::make_shared<Known<velmor::PlayerSkinPacket>>();
    default:
        return std::make_shared<Unknown>(id);
    }
}

void read(const json& value, std::string& field) {
    if (!value.is_string()) {
        throw std::invalid_argument("expected a text: " + print(value));
    }
    field = value.get<std::string>();
}

void read(const json& value, bool& field) {
    if (!value.is_boolean()) {
        throw std::invalid_argument("expected true or false: " + print(value));
    }
    field = value.get<bool>();
}

template <typename Integer>
void read(const json& value, Integer& field) {
    if (!value.is_number_integer() || value < std::numeric_limits<Integer>::min() ||
        value > std::numeric_limits<Integer>::max()) {
        throw std::invalid_argument("expected a whole number in range: " + print(value));
    }
    field = value.get<Integer>();
}

void read(const json& value, std::array<std::uint64_t, 2>& field) {
    if (!value.is_array() || value.size() != field.size()) {
        throw std::invalid_argument("expected 2 whole numbers: " + print(value));
    }
    read(value[0], field[0]);
    read(value[1], field[1]);
}

void read(const json& value, float& field) {
    if (!value.is_number() || !(std::abs(value.get<double>()) <= std::numeric_limits<float>::max())) {
        throw std::invalid_argument("expected a number in range: " + print(value));
    }
    field = value.get<float>();
}

template <typename Number>
void readPlace(const json& value, Number& x, Number& y, Number& z) {
    if (!value.is_array() || value.size() != 3) {
        throw std::invalid_argument("expected 3 numbers: " + print(value));
    }
    read(value[0], x);
    read(value[1], y);
    read(value[2], z);
}

void read(const json& value, velmor::Vec3& field) {
    readPlace(value, field.x, field.y, field.z);
}

void read(const json& value, velmor::BlockPosition& field) {
    readPlace(value, field.x, field.y, field.z);
}

void read(const json& value, velmor::PlayerUuid& field) {
    const auto id = readPlayerId(value.is_string() ? value.get<std::string>() : "");
    if (!id) {
        throw std::invalid_argument("expected 32 hex digits: " + print(value));
    }
    field = *id;
}

template <typename Field>
json written(const Field& field) {
    if constexpr (std::is_same_v<Field, velmor::PlayerUuid>) {
        return print(field);
    } else if constexpr (requires { field.z; }) {
        return {field.x, field.y, field.z};
    } else {
        return field;
    }
}

/// Calls `visit(name, field)` for each field of a packet of a known class; false for one of another.
template <typename Visit>
bool forEachField(velmor::Packet& packet, const Visit& visit) {
    if (auto* const text = dynamic_cast<velmor::TextPacket*>(&packet)) {
        visit("type", text->type);
        visit("sourceName", text->sourceName);
        visit("message", text->message);
        visit("xuid", text->xuid);
    } else if (auto* const command = dynamic_cast<velmor::CommandRequestPacket*>(&packet)) {
        visit("command", command->command);
        visit("version", command->version);
        visit("isInternal", command->isInternal);
        visit("playerId", command->origin.playerId);
        visit("originKind", command->origin.kind);
        visit("originId", command->origin.identifier);
        visit("requestId", command->origin.requestId);
    } else if (auto* const added = dynamic_cast<velmor::AddActorPacket*>(&packet)) {
        visit("actorType", added->actorType);
    } else if (auto* const title = dynamic_cast<velmor::SetTitlePacket*>(&packet)) {
        visit("type", title->type);
        visit("text", title->text);
    } else if (auto* const event = dynamic_cast<velmor::ActorEventPacket*>(&packet)) {
        visit("actorId", event->actorId);
        visit("event", event->event);
    } else if (auto* const update = dynamic_cast<velmor::UpdateBlockPacket*>(&packet)) {
        visit("position", update->position);
    } else if (auto* const happened = dynamic_cast<velmor::LevelEventPacket*>(&packet)) {
        visit("event", happened->event);
        visit("position", happened->position);
    } else if (auto* const skin = dynamic_cast<velmor::PlayerSkinPacket*>(&packet)) {
        visit("playerId", skin->playerId);
    } else {
        return false;
    }
    return true;
}

} // namespace

std::shared_ptr<velmor::Packet> makePacket(std::int32_t id) {
    static const auto handlers = makeHandlers(std::make_integer_sequence<std::int32_t, lastPacketId>());
    if (id < 1 || id > lastPacketId) {
        return nullptr;
    }
    auto packet = makeOfClass(id);
    packet->handler = handlers[static_cast<std::size_t>(id) - 1];
    return packet;
}

json fieldsOf(const velmor::Packet& packet) {
    json fields = json::object();
    const auto write = [&](const char* name, const auto& field) { fields[name] = written(field); };
    if (!forEachField(const_cast<velmor::Packet&>(packet), write)) {
        if (const auto* const unknown = dynamic_cast<const Unknown*>(&packet)) {
            fields = unknown->fields;
        }
    }
    return fields;
}

void setFields(velmor::Packet& packet, const json& fields) {
    std::size_t used = 0;
    const bool isKnown = forEachField(packet, [&](const char* name, auto& field) {
        if (const auto found = fields.find(name); found != fields.end()) {
            read(*found, field);
            ++used;
        }
    });
    if (!isKnown) {
        dynamic_cast<Unknown&>(packet).fields = fields;
    } else if (used != fields.size() && packet.getId() != velmor::PlayerSkinPacket::id) {
        // With a skin comes much that nobody has asked for yet.
        throw std::invalid_argument("the packet has not all of these fields: " + print(fields));
    }
}

} // namespace sandbox
