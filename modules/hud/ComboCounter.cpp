#include "modules/hud/ComboCounter.h"

#include "core/Client.h"
#include "core/base/Scrambled.h"
#include "core/host/Actor.h"
#include "core/host/Packets.h"
#include "ui/HudPass.h"
#include "ui/NumberText.h"

namespace velmor {

ComboCounter::ComboCounter() : TextModule("Displays your combo", scrambled<"Combo: ">()) {
    addSize();
    addBrackets();
}

void ComboCounter::onEnable() {
    combo_ = 0;
    lastHitTime_ = 0;
    targetId_ = 0;
    awaitingHurt_ = false;
}

void ComboCounter::onAttack(Actor* target) {
    if (target == nullptr) {
        return;
    }
    if (targetId_ != target->runtimeId) {
        combo_ = 0;
    }
    targetId_ = target->runtimeId;
    lastHitTime_ = steadyMillis();
    awaitingHurt_ = true;
}

void ComboCounter::onPacketReceive(Packet* packet, bool* /*cancel*/) {
    if (packet->getId() != ActorEventPacket::id) {
        return;
    }
    const auto& happened = static_cast<const ActorEventPacket&>(*packet);
    if (happened.event == ActorEventPacket::hurt && happened.actorId == targetId_ && awaitingHurt_.exchange(false)) {
        ++combo_;
    }
}

void ComboCounter::onTick(GameMode* /*gameMode*/) {
    const LocalPlayer* const player = readLocalPlayer();
    if (player != nullptr && player->hurtTime > 0) {
        combo_ = 0;
    }
}

void ComboCounter::render() {
    constexpr std::int64_t forgottenAfter = 3000;
    if (readLocalPlayer() == nullptr || !hudIsVisible()) {
        return;
    }
    if (hasElapsed(lastHitTime_, forgottenAfter)) {
        combo_ = 0;
        targetId_ = 0;
    }
    TextModule::render();
}

void ComboCounter::appendValue(std::string& text) const {
    if (readLocalPlayer() != nullptr) {
        appendInt(text, combo_);
    }
}

} // namespace velmor
