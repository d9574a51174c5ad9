#include "modules/hud/Scoreboard.h"

#include "core/Client.h"
#include "core/HiveHost.h"
#include "core/base/Scrambled.h"
#include "core/host/Network.h"
#include "core/host/ServerAccess.h"

namespace velmor {

Scoreboard::Scoreboard()
    : ControlHudModule("Modifies the scoreboard", scrambled<"Scoreboard">(), scrambled<"sidebar">()),
      hiveControlName_(scrambled<"scoreboard_sidebar_for_hive">()) {
    addBool("Disable", "Disables the scoreboard from being rendered", &disable);
    addBool("No background", "Removes the background from the scoreboard", &noBackground);
    addBool("No numbers", "Removes the numbers from the scoreboard", &noNumbers);
    addMove("Makes the scoreboard movable");
}

const std::string& Scoreboard::controlName() const {
    const ServerConnection* const connection = getServerConnection(*client.gameClient);
    const bool onHive = connection != nullptr && connection->serverAddress.ends_with(hiveHost());
    return onHive ? hiveControlName_ : ControlHudModule::controlName();
}

void Scoreboard::onCapture(const UiControl& captured) {
    backgroundControls.clear();
    textControls.clear();
    for (const UiControl* const inner : descendants.of(captured)) {
        const auto parent = inner->parent.lock();
        if (parent == nullptr) {
            continue;
        }
        if ((inner->components & uiComponent::image) != 0) {
            backgroundControls.emplace(inner->name, parent->name);
        }
        if ((inner->components & uiComponent::text) != 0) {
            textControls.emplace(inner->name, parent->name);
        }
    }
}

bool Scoreboard::has(const ControlNames& names, const UiControl& control) {
    const auto row = names.find(control.name);
    if (row == names.end()) {
        return false;
    }
    const auto parent = control.parent.lock();
    return parent != nullptr && row->second == parent->name;
}

} // namespace velmor
