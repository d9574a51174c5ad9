#include "sandbox/game/Game.h"

#include "sandbox/entries/Entries.h"
#include "sandbox/game/LabelStyle.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sandbox {
namespace {

constexpr std::size_t shownChatLines = 8;
/// While the player has the chat open, if the window is high enough.
constexpr std::size_t openChatLines = 20;
constexpr float besideChat = 60;

} // namespace

void Game::resize(Vec2 windowSize) {
    gui.windowSize = windowSize;
    const Vec2 windowScale{1, 1};
    velmor::game_recomputeGuiSize(&gui, &windowScale);
}

void Game::openScreen(const std::string& name) {
    inventory.emptyPointer();
    topScreen = std::make_unique<Screen>(name, gui.guiSize);
    heldKeys.clear();
    static_cast<velmor::GameClient&>(client).releaseMouse();
    if (name == "chat_screen") {
        typeInChat("");
    }
}

void Game::closeScreen() {
    if (topScreen != nullptr) {
        inventory.emptyPointer();
        topScreen.reset();
        static_cast<velmor::GameClient&>(client).grabMouse();
    }
}

void Game::typeInChat(const std::string& text) {
    chatBox->typedText = text;
    std::shared_ptr<velmor::ChatScreen> screen = chatBox;
    velmor::game_rebuildChatSuggestions(&chatBox->suggestions, &screen, &chatBox->typedText);
}

void Game::followChatBox() {
    if (chatBox->textChanged) {
        chatBox->textChanged = false;
        typeInChat(chatBox->typedText);
    }
}

void Game::submitChat() {
    const std::string line = chatBox->typedText;
    chatBox->typedText.clear();
    if (!line.empty()) {
        velmor::game_submitChatLine(chatBox.get(), &line);
    }
    closeScreen();
}

void Game::label(const std::string& text, Vec2 position, const LabelStyle& style) {
    velmor::game_drawLabelText(const_cast<LabelStyle*>(&style), &text, &position);
}

void Game::box(velmor::RectF area, const Color& color) {
    BatchOp batch{static_cast<int>(velmor::Primitive::Quads), "ui_fill", {}, {}};
    for (const Vec2 corner : {Vec2{area.x0, area.y1}, {area.x1, area.y1}, {area.x1, area.y0}, {area.x0, area.y0}}) {
        batch.vertices.push_back({corner.x, corner.y, 0, color, 0, 0});
    }
    renderer.addToInterface({std::move(batch), {}, DrawnBy::Game});
}

void Game::showScreenText(Control& control, const ScreenText& shown) {
    control.shown = shown.ticksLeft > 0;
    control.text = shown.text;
    control.size.x = renderer.fonts.find("UIFont")->getLineLength(shown.text, 1, false) + 4;
    control.position.x = (gui.guiSize.x - control.size.x) / 2;
}

void Game::updateHudControls() {
    if (!isInWorld()) {
        return;
    }
    Screen& screen = *baseScreen;
    screen.find("boss_bar_control")->shown = !hud.bossName.empty();
    screen.find("boss_name")->text = hud.bossName;
    screen.find("chat_panel")->shown = !gui.chatLines.empty();
    std::string chat;
    const std::size_t count = gui.chatLines.size();
    const bool isOpen = topScreen != nullptr && topScreen->name == "chat_screen";
    const float fitting = std::max(0.0F, gui.guiSize.y - besideChat) / lineHeight;
    const std::size_t most =
        isOpen ? std::clamp(static_cast<std::size_t>(fitting), shownChatLines, openChatLines) : shownChatLines;
    const std::size_t shown = std::min(count, most);
    for (std::size_t i = count - shown; i < count; ++i) {
        // A line's colour ends with it.
        chat += (chat.empty() ? "" : "\n§r") + gui.chatLines[i].text;
    }
    // The lines stand at the bottom of the panel.
    Control& chatBackground = *screen.find("chat_background");
    chatBackground.size.y = static_cast<float>(shown) * lineHeight + 4;
    chatBackground.position.y = screen.find("chat_panel")->size.y - chatBackground.size.y;
    Control& chatText = *screen.find("chat_text");
    chatText.text = chat;
    chatText.position.y = chatBackground.position.y + 2;
    showScreenText(*screen.find("title_text"), hud.title);
    showScreenText(*screen.find("action_bar_text"), hud.actionBar);
    const Vec3 eyes = client.player->state.position;
    std::string place = "Position: ";
    for (const float coordinate : {eyes.x, eyes.y - Player::eyeHeight, eyes.z}) {
        place += (place.back() == ' ' ? "" : ", ") + std::to_string(static_cast<int>(std::floor(coordinate)));
    }
    Control& placeText = *screen.find("player_position_text");
    placeText.text = place;
    placeText.size.x = renderer.fonts.find("UIFont")->getLineLength(place, 1, false);
    screen.find("player_position")->size.x = placeText.size.x + 4;
    const auto& effects = client.player->effectRecords;
    screen.find("mob_effects_renderer")->shown =
        std::any_of(effects.begin(), effects.end(), [](const velmor::Effect& effect) { return effect.id != 0; });
    for (const char* const name : {"sidebar", "scoreboard_sidebar_for_hive"}) {
        Control* const sidebar = screen.find(name);
        sidebar->shown = hud.sidebar && hud.hiveSidebar == (sidebar->name != "sidebar");
        findControl(*sidebar, "scoreboard_sidebar_title")->text = "Scores";
        findControl(*sidebar, "scoreboard_sidebar_player")->text = client.user ? client.user->displayName : "";
        findControl(*sidebar, "scoreboard_sidebar_score")->text = "7";
    }
}

void Game::drawLayer(Screen& screen) {
    // Whoever moved a control keeps it there; only a GUI of another size is laid out anew.
    if (!(screen.root->size == gui.guiSize)) {
        screen.layOut(gui.guiSize);
    }
    if (screen.contentChanged) {
        screen.contentChanged = false;
        ++contentRebuilds;
    }
    velmor::game_renderScreen(&screen, &renderer.ui);
}

void Game::drawScreens() {
    followChatBox();
    updateHudControls();
    drawLayer(*baseScreen);
    if (topScreen != nullptr) {
        drawLayer(*topScreen);
    }
    for (Screen* const layer : {toasts_.get(), popups_.get(), top_.get()}) {
        drawLayer(*layer);
    }
}

} // namespace sandbox
