#include "core/Client.h"

#include "core/Notification.h"
#include "core/base/Relaxed.h"
#include "core/host/Game.h"
#include "core/host/GameChat.h"
#include "core/host/GameFunctions.h"
#include "core/platform/Clock.h"
#include "core/platform/Web.h"

#include <utility>

namespace velmor {

Client client;
bool clientRunning = true;
bool inputReady = false;

std::shared_ptr<Notification> Client::notify(std::string title, std::string message, bool always) {
    auto card = std::make_shared<Notification>(std::move(title), std::move(message), always);
    const std::lock_guard locked(notificationsLock);
    notifications.push_back(card);
    return card;
}

void addPendingChat(std::string text) {
    const std::lock_guard locked(client.pendingChatLock);
    client.pendingChat.push_back(std::move(text));
}

namespace {

std::vector<std::string> takePendingChat() {
    const std::lock_guard locked(client.pendingChatLock);
    return std::exchange(client.pendingChat, {});
}

} // namespace

void flushPendingChat() {
    if (client.gameClient->gui == nullptr) {
        return;
    }
    // Not from under the lock: a line that is shown may lead to another.
    for (const std::string& line : takePendingChat()) {
        displayClientMessage(*client.gameClient->gui, line);
    }
}

void dropPendingChat() {
    takePendingChat();
}

void askToEject(bool silent) {
    writeRelaxed(client.silentEject, silent);
    writeRelaxed(client.ejectRequested, true);
    // A start that waits for one would not see the wish.
    cancelWebRequests();
}

void requestEject(bool silent) {
    if (const GameTimers* timers = client.gameClient == nullptr ? nullptr : client.gameClient->timers) {
        for (GameTimer* timer : {timers->gameTimer, timers->renderTimer}) {
            if (timer != nullptr) {
                timer->ticksPerSecond = 20.0F;
            }
        }
    }
    askToEject(silent);
}

LocalPlayer* readLocalPlayer() {
    LocalPlayer* const player = client.gameClient == nullptr ? nullptr : client.gameClient->getLocalPlayer();
    if (player == nullptr) {
        writeRelaxed(client.gameMode, static_cast<GameMode*>(nullptr));
    }
    return player;
}

GameOption* findOption(std::int32_t id) {
    GameOptions* const options = client.gameClient == nullptr ? nullptr : client.gameClient->getOptions();
    return options == nullptr ? nullptr : game::findOption(options, id);
}

bool isMouseGrabbed() {
    return client.gameMain != nullptr && client.gameMain->mouseGrabbed;
}

std::int64_t steadyMillis() {
    return steadyNanoseconds() / 1'000'000;
}

bool hasElapsed(std::int64_t start, std::int64_t milliseconds) {
    return steadyMillis() - start >= milliseconds;
}

} // namespace velmor
