#include "core/detours/FramePass.h"

#include "core/Client.h"
#include "core/CurrentScreen.h"
#include "core/StatusFiles.h"
#include "core/base/Relaxed.h"
#include "core/base/Scrambled.h"
#include "core/host/Actor.h"
#include "core/host/Game.h"
#include "core/host/GameFunctions.h"
#include "core/host/GameOptions.h"
#include "core/host/InputEvents.h"
#include "core/host/Network.h"
#include "core/host/Screens.h"
#include "core/host/ServerAccess.h"
#include "core/host/World.h"
#include "hive/HiveSession.h"
#include "modules/FindModule.h"
#include "modules/KeyNames.h"
#include "modules/ModuleManager.h"
#include "modules/hud/Tablist.h"
#include "ui/DebugOverlay.h"
#include "ui/HudPass.h"
#include "ui/NotificationPass.h"
#include "ui/Pointer.h"
#include "ui/RenderFrame.h"
#include "ui/Text.h"
#include "ui/menu/ClickGuiInput.h"
#include "ui/menu/ClickGuiMod.h"
#include "ui/menu/MenuWindow.h"

#include <fmt/format.h>

namespace velmor {
namespace {

bool uiIsHidden() {
    const GameOption* const option = findOption(optionId::hideHud);
    return option != nullptr && !option->locked && option->boolValue;
}

std::string serverAddress() {
    const ServerConnection* const connection = getServerConnection(*client.gameClient);
    return connection == nullptr ? std::string() : connection->serverAddress;
}

std::string userName() {
    const User* const user = client.gameClient->getUser();
    return user == nullptr ? std::string() : user->displayName;
}

void moveMouse(float x, float y) {
    game::mouseEvent(client.gameClient->mouseDevice, mouseButton::move, 0, static_cast<std::int16_t>(x),
                     static_cast<std::int16_t>(y), 0, 0, false);
}

} // namespace

FramePass::FramePass()
    : clickGui_(findModule<ClickGuiMod>()), topLayerName_(scrambled<"debug_screen">()),
      overlayLayerNameA_(scrambled<"toast_screen">()), overlayLayerNameB_(scrambled<"popup_overlay">()),
      chatScreenName_(scrambled<"chat_screen">()), localWorldLabel_(scrambled<"Local world">()) {}

void FramePass::before(ScreenView* view, UiRenderContext* context) {
    beginUiFrame(context, client.gameClient->gui);
    if (readRelaxed(currentScreen.chatChanged) && view->name == chatScreenName_) {
        view->contentChanged = true;
    }
}

void FramePass::after(ScreenView* view, UiRenderContext* context) {
    if (clickGui_ == nullptr) {
        return;
    }
    const bool endsFrame = view->name == topLayerName_;
    bool isTopLayer = endsFrame;
    if (endsFrame) {
        writeRelaxed(currentScreen.chatChanged, false);
    }
    if (!endsFrame && view->name != overlayLayerNameA_ && view->name != overlayLayerNameB_) {
        noteScreen(view);
    }
    LocalPlayer* const player = readLocalPlayer();
    writePresence(player != nullptr);
    if (isTopLayer && player != nullptr && yieldToHiddenUi(context)) {
        isTopLayer = false;
    }
    if (isTopLayer && moduleManager().isInitialized()) {
        drawTopLayer(context, player);
    }
    if (endsFrame) {
        currentScreen.view = nullptr;
    }
}

void FramePass::noteScreen(ScreenView* view) {
    currentScreen.previousName.swap(currentScreen.name);
    currentScreen.name = view->name;
    currentScreen.view = view;
    if (!sawScreen_) {
        sawScreen_ = true;
        lastMouseGrabbed_ = isMouseGrabbed();
    }
    fixMousePosition(view->name == screenName::hud || view->name == chatScreenName_);
    if (isMouseGrabbed()) {
        lastMouseGrabbed_ = true;
    }
}

// A screen that opens over the play would show the cursor where it was last seen; two small moves put it right.
void FramePass::fixMousePosition(bool inPlayScreen) {
    if (inPlayScreen || !clickGui_->mousePositionFix || readLocalPlayer() == nullptr || isMouseGrabbed() ||
        !lastMouseGrabbed_) {
        return;
    }
    lastMouseGrabbed_ = false;
    const Vec2 cursor = client.gameClient->cursorPosition;
    moveMouse(cursor.x + 1, cursor.y + 1);
    moveMouse(cursor.x, cursor.y);
}

void FramePass::writePresence(bool withPlayer) {
    if (lastNoPlayer_ == (withPlayer ? 0 : 1)) {
        return;
    }
    if (withPlayer) {
        const std::string address = serverAddress();
        writeStatusFiles(address.empty() ? localWorldLabel_ : address, userName());
    } else {
        clearStatusFiles();
    }
    lastNoPlayer_ = withPlayer ? 0 : 1;
}

bool FramePass::yieldToHiddenUi(UiRenderContext* context) {
    if (clickGui_->ignoreF1 || !uiIsHidden()) {
        return false;
    }
    setShaderColor(1, 1, 1, 1);
    if (clickGui_->isEnabled()) {
        renderClickGui();
    } else {
        moduleManager().fireFrameEnd(context);
    }
    // A click of the play is none on a menu that opens later.
    clearClicks();
    return true;
}

void FramePass::drawTopLayer(UiRenderContext* context, LocalPlayer* player) {
    if (player == nullptr) {
        client.worldRendered = false;
        hiveSession().onDetectionFrame();
        dropPendingChat();
        // It was opened in a world. Left open it would keep the input from screens that it can't be seen on.
        clickGui_->setEnabled(false);
    }
    moduleManager().fireRender(context);
    setShaderColor(1, 1, 1, 1);
    placeHudElements();
    drawOverScreen(player);
    if (currentScreen.name == screenName::hud) {
        client.hudScreenSeen = true;
    } else if (player == nullptr) {
        client.hudScreenSeen = false;
    }
    if (!clickGui_->isEnabled()) {
        moduleManager().fireRenderHud(context);
    }
    drawPlayerList(player);
    measureFrame();
    renderNotifications();
    clearClicks();
    flushText();
    if (player == nullptr) {
        // In a world the end of the world's frame counts.
        client.frameTimes.add(lastFrameMillis_);
        client.frameTimes.dropOld(lastFrameMillis_);
    }
}

void FramePass::drawOverScreen(LocalPlayer* player) {
    if (currentScreen.name == screenName::start) {
        drawText({4.0F, 5.0F}, watermark(), {1, 1, 1, 1}, 1.0F, 1.0F, fontIndex::notoSans, false);
        return;
    }
    if (clickGui_->isEnabled()) {
        renderClickGui();
        return;
    }
    clickGuiInput.justOpened = false;
    if (!client.debugScreenShown) {
        renderHudElements();
    } else if (player != nullptr && isMouseGrabbed()) {
        renderDebugOverlay(*player);
    }
}

void FramePass::drawPlayerList(const LocalPlayer* player) {
    Tablist* const tablist = findEnabled<Tablist>();
    if (player == nullptr || player->level == nullptr) {
        playerRoster_.clear();
    } else if (tablist != nullptr) {
        tablist->render(playerRoster_.read(player->level->playerList));
    }
}

const std::string& FramePass::watermark() {
    const std::pair keys(clickGui_->getKey(), readRelaxed(clickGui_->ejectKey));
    if (watermark_.empty() || keys != watermarkKeys_) {
        watermarkKeys_ = keys;
        watermark_ = fmt::format(fmt::runtime(scrambled<"Velmor is on. Press {} in a world to open its menu, and press "
                                                        "{} to take it out of this game.">()),
                                 keyName(keys.first), keyName(keys.second));
    }
    return watermark_;
}

void FramePass::measureFrame() {
    const std::int64_t now = steadyMillis();
    client.frameDeltaSeconds = lastFrameMillis_ == 0 ? 0 : static_cast<float>(now - lastFrameMillis_) / 1000.0F;
    lastFrameMillis_ = now;
}

} // namespace velmor
