#include "modules/gameplay/chat/NoFilter.h"

#include "core/Client.h"
#include "core/base/Relaxed.h"
#include "core/host/Game.h"

namespace velmor {
namespace {

void setWordFilter(bool on) {
    if (client.gameMain != nullptr) {
        writeRelaxed(client.gameMain->wordFilter, on);
    }
}

} // namespace

void NoFilter::onEnable() {
    setWordFilter(false);
}

void NoFilter::onDisable() {
    setWordFilter(true);
}

} // namespace velmor
