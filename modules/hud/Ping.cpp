#include "modules/hud/Ping.h"

#include "core/Client.h"
#include "core/base/Scrambled.h"
#include "core/host/Network.h"
#include "core/host/ServerAccess.h"
#include "ui/NumberText.h"

namespace velmor {

Ping::Ping()
    : TextModule("Displays ping (local = singleplayer world)", scrambled<"Ping: ">()), local_(scrambled<"Local">()),
      unit_(scrambled<" ms">()) {
    addSize();
    addBrackets();
}

void Ping::appendValue(std::string& text) const {
    const ServerConnection* const connection = getServerConnection(*client.gameClient);
    const std::int32_t ping = connection == nullptr ? -1 : getPing(connection->peer);
    if (ping == -1) {
        text += local_;
        return;
    }
    appendInt(text, ping);
    text += unit_;
}

} // namespace velmor
