#include "modules/gameplay/world/NoRender.h"

#include "core/Client.h"
#include "core/host/GameFunctions.h"
#include "core/host/GameOptions.h"
#include "core/host/Packets.h"
#include "modules/gameplay/world/FireOverlay.h"

#include <array>
#include <cstdint>

namespace velmor {
namespace {

/// The call that draws the block that the camera is in.
CodeStretch headBlockOverlay(game::blockOverlayCode, game::blockOverlayCodeLength);

struct OptionRow {
    bool NoRender::*setting;
    std::int32_t option;
};

constexpr std::array options{
    OptionRow{&NoRender::blockEntities, optionId::noBlockEntities},
    OptionRow{&NoRender::entities, optionId::noEntities},
    OptionRow{&NoRender::hud, optionId::noHud},
    OptionRow{&NoRender::particles, optionId::noParticles},
    OptionRow{&NoRender::sky, optionId::noSky},
    OptionRow{&NoRender::weather, optionId::noWeather},
};

void setOption(std::int32_t id, bool value) {
    GameOption* const option = findOption(id);
    if (option != nullptr && !option->locked) {
        option->boolValue = value;
    }
}

} // namespace

NoRender::NoRender()
    : Module(0, 0, "Prevents certain things from being rendered"), noBlockOverlay_(headBlockOverlay),
      noFire_(fireOverlay) {
    addBool("Block Entities", "Disables rendering block entities", &blockEntities);
    addBool("Entities", "Disables rendering entities", &entities);
    addBool("HUD", "Disables rendering HUD", &hud);
    addBool("Particles", "Disables rendering particles", &particles);
    addBool("Sky", "Disables rendering sky", &sky);
    addBool("Weather", "Disables rendering weather", &weather);
    addBool("PortalOverlay", "Disables rendering portal overlay", &portalOverlay);
    addBool("BlockOverlay", "Disables rendering block overlay (when inside of blocks)", &blockOverlay);
    addBool("Fire", "Disables rendering fire overlay", &fire);
    addBool("Lightning", "Disables rendering lightning by blocking packets adding them", &lightning);
    addBool("Fog", "Disables rendering fog", &fog);
}

void NoRender::onRenderWorld() {
    noBlockOverlay_.set(blockOverlay);
    noFire_.set(fire);
    changedOptions_.store(true, std::memory_order_relaxed);
    for (const OptionRow& row : options) {
        setOption(row.option, this->*row.setting);
    }
}

void NoRender::onDisable() {
    noBlockOverlay_.set(false);
    noFire_.set(false);
    if (changedOptions_.exchange(false, std::memory_order_relaxed)) {
        for (const OptionRow& row : options) {
            setOption(row.option, false);
        }
    }
}

void NoRender::onPacketReceive(Packet* packet, bool* cancel) {
    if (lightning && packet->getId() == AddActorPacket::id &&
        static_cast<const AddActorPacket*>(packet)->actorType == "lightning_bolt") {
        *cancel = true;
    }
}

} // namespace velmor
