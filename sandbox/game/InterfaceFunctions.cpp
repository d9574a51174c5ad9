// Texts, pictures, controls and the chat: bodies of core/host/functions/Interface.inc.

#include "core/host/Items.h"
#include "core/host/Packets.h"
#include "sandbox/entries/Entries.h"
#include "sandbox/entries/PatchSites.h"
#include "sandbox/game/Game.h"
#include "sandbox/game/LabelStyle.h"
#include "sandbox/present/PngFile.h"

#include <array>
#include <cmath>
#include <string_view>

namespace {

using sandbox::Control;
using sandbox::DrawnBy;
using sandbox::Game;
using velmor::Vec2;
using velmor::Vec3;

constexpr int labelFont = 6;
constexpr std::int32_t commandVersion = 42;
constexpr std::size_t maxChatLength = 32767;
constexpr std::size_t maxChatLines = 100;
constexpr std::array<std::string_view, 4> serverCommands{"gamemode", "help", "tell", "time"};

void drawPicture(Game& game, const Control& control, const char* path, float alpha = 1) {
    sandbox::ImageOp image{path, control.absolute, control.size, {0, 0}, {1, 1}};
    image.alpha = alpha;
    game.renderer.addToInterface({std::move(image), {}, DrawnBy::Game});
}

/// Where a place in the world is on the screen, in UI units; nothing for one behind the camera.
std::optional<Vec2> onScreen(const Game& game, Vec3 place) {
    const Vec3 origin = game.camera.origin();
    const velmor::Matrix4& m = game.renderer.list.worldProjection;
    const Vec3 p{place.x - origin.x, place.y - origin.y, place.z - origin.z};
    const float w = p.x * m.m[3] + p.y * m.m[7] + p.z * m.m[11] + m.m[15];
    if (w <= 0) {
        return std::nullopt;
    }
    const Vec3 clip = sandbox::transform(m, p);
    const Vec2 size = game.gui.guiSize;
    return Vec2{(clip.x + 1) * size.x / 2, (1 - clip.y) * size.y / 2};
}

/// Behind a name tag, in UI units.
struct TagBackground {
    velmor::RectF plate;
    velmor::Color color;
};

std::string slotName(const std::string& container, std::int32_t slot) {
    return container + ":" + std::to_string(slot);
}

} // namespace

extern "C" {

void drawNametagPlate(const void* tag) {
    const auto& background = *static_cast<const TagBackground*>(tag);
    sandbox::game().view.actors.back().nameTagBackground = background.color;
    sandbox::game().box(background.plate, background.color);
}

void drawNametagBorder(const void* tag) {
    const auto& [plate, color] = *static_cast<const TagBackground*>(tag);
    const velmor::Color faint{color.r, color.g, color.b, color.a / 2};
    sandbox::game().box({plate.x0 - 1, plate.y0 - 1, plate.x1 + 1, plate.y0}, faint);
    sandbox::game().box({plate.x0 - 1, plate.y1, plate.x1 + 1, plate.y1 + 1}, faint);
}

} // extern "C"

namespace velmor {
extern "C" {

void body_displayClientMessage(GameGui* gui, const std::string* text) {
    ChatMessage message{*text};
    game_addChatLine(gui, &message);
}

void body_addChatLine(GameGui* gui, ChatMessage* message) {
    if (message->text.size() > maxChatLength) {
        return;
    }
    gui->chatLines.push_back(*message);
    if (gui->chatLines.size() > maxChatLines) {
        gui->chatLines.erase(gui->chatLines.begin());
    }
}

void body_submitChatLine(ChatScreen* /*screen*/, const std::string* line) {
    Game& game = sandbox::game();
    std::shared_ptr<Packet> packet;
    // Only there somebody answers.
    if (line->starts_with('/') && sandbox::HiveServer::isAt(game.client.packetSender->connection->serverAddress)) {
        game_createPacket(&packet, CommandRequestPacket::id);
        auto& command = static_cast<CommandRequestPacket&>(*packet);
        command.command = *line;
        command.version = commandVersion;
        command.origin.playerId = static_cast<std::int64_t>(game.client.player->runtimeId);
        game.client.packetSender->send(packet.get());
        return;
    }
    game_createPacket(&packet, TextPacket::id);
    auto& text = static_cast<TextPacket&>(*packet);
    text.type = textType::chat;
    text.sourceName = game.client.user ? game.client.user->displayName : "";
    text.message = *line;
    game.client.packetSender->send(packet.get());
}

void body_completeChatText(ChatScreen* screen) {
    const auto& entries = sandbox::game().chatBox->suggestions.entries;
    if (!entries.empty() && screen->typedText.starts_with('/')) {
        sandbox::game().typeInChat("/" + entries.front().completedText);
    }
}

void body_rebuildChatSuggestions(ChatSuggestions* list, std::shared_ptr<ChatScreen>* /*screen*/,
                                 const std::string* typed) {
    list->entries.clear();
    for (const std::string_view command : serverCommands) {
        if (!typed->empty() && typed->front() == '/' && command.substr(0, typed->size() - 1) == typed->substr(1)) {
            list->entries.push_back({"/" + std::string(command), std::string(command), "", 0});
        }
    }
}

void body_drawLabelText(void* renderer, const std::string* text, const Vec2* position) {
    const auto& style = *static_cast<const sandbox::LabelStyle*>(renderer);
    sandbox::game().renderer.addToInterface(
        {sandbox::TextOp{*text, *position, style.color, 1, style.scale, labelFont, style.shadow}, {}, DrawnBy::Game});
}

void body_drawNameText(void* renderer, const std::string* text, const Vec3* position) {
    Game& game = sandbox::game();
    const auto& parameters = *static_cast<const NametagParameters*>(renderer);
    game.view.actors.back().nameTag = *text;
    if (auto place = onScreen(game, *position)) {
        const float width = game.renderer.fonts.find("UIFont")->getLineLength(*text, 1, false);
        place->x -= width / 2;
        place->y -= sandbox::lineHeight;
        const RectF plate{place->x - 1, place->y - 1, place->x + width + 1, place->y + sandbox::lineHeight};
        const TagBackground background{plate, parameters.backgroundColor};
        drawNametagBackground(&background);
        game.renderer.addToInterface(
            {sandbox::TextOp{*text, *place, parameters.textColor, 1, 1, labelFont, false}, {}, DrawnBy::Game});
    }
}

void body_drawPortalOverlay(void* /*renderer*/, UiRenderContext* /*context*/) {
    Game& game = sandbox::game();
    game.view.portalOverlay = true;
    sandbox::ImageOp image{"textures/blocks/portal", {0, 0}, game.gui.guiSize, {0, 0}, {1, 1}};
    image.alpha = 0.5F;
    game.renderer.addToInterface({std::move(image), {}, DrawnBy::Game});
}

void body_drawCrosshair(UiControl* control, UiRenderContext* /*context*/, GameClient* /*gameClient*/,
                        const Vec2* /*controlSize*/, void* /*pass*/, void* /*owner*/) {
    Game& game = sandbox::game();
    auto& own = static_cast<Control&>(*control);
    own.drawn = game.view.crosshair = true;
    drawPicture(game, own, own.picture.c_str());
}

void body_recomputeGuiSize(GameGui* gui, const Vec2* windowScale) {
    gui->guiScale = static_cast<const sandbox::Gui*>(gui)->wantedScale * windowScale->x;
    gui->inverseGuiScale = 1 / gui->guiScale;
    gui->guiSize = {gui->windowSize.x / gui->guiScale, gui->windowSize.y / gui->guiScale};
}

void body_hoverContainerSlot(ContainerScreenController* /*controller*/, const std::string* container,
                             std::int32_t slot) {
    sandbox::game().view.hoveredSlot = slotName(*container, slot);
}

void body_selectContainerSlot(ContainerScreenController* /*controller*/, const std::string* container,
                              std::int32_t slot) {
    sandbox::game().view.selectedSlot = slotName(*container, slot);
}

void body_drawHudControl(void* /*renderer*/, UiRenderContext* /*context*/, UiControl* control) {
    Game& game = sandbox::game();
    auto& own = static_cast<Control&>(*control);
    own.drawn = game.view.mobEffects = true;
    drawPicture(game, own, "textures/ui/mob_effect_background");
}

void body_visitControl(void* visitor, UiControl* control) {
    Game& game = sandbox::game();
    auto& own = static_cast<Control&>(*control);
    const bool hasText = (own.components & uiComponent::text) != 0;
    if ((own.components & uiComponent::image) != 0) {
        const Vec2 end{own.absolute.x + own.size.x, own.absolute.y + own.size.y};
        const bool isBossHealth = own.name == "filled_progress_bar";
        const velmor::Color fill =
            isBossHealth ? velmor::Color{0.7F, 0.15F, 0.75F, 0.9F} : velmor::Color{0, 0, 0, 0.4F};
        game.box({own.absolute.x, own.absolute.y, end.x, end.y}, fill);
        own.drawn = true;
    }
    if (hasText) {
        game_drawControlText(control, static_cast<UiRenderContext*>(visitor), nullptr);
    } else {
        own.drawn = true;
    }
}

void body_drawPaperDoll(void* /*renderer*/, UiRenderContext* /*context*/, UiControl* control) {
    Game& game = sandbox::game();
    auto& own = static_cast<Control&>(*control);
    const float alpha = own.componentList.back().figure->alpha;
    if (alpha > 0) {
        own.drawn = game.view.paperDoll = true;
        drawPicture(game, own, "textures/ui/paper_doll", alpha);
    }
}

void body_drawControlText(UiControl* control, UiRenderContext* /*context*/, void* /*pass*/) {
    auto& own = static_cast<Control&>(*control);
    own.drawn = true;
    Game& game = sandbox::game();
    Vec2 place = own.absolute;
    if ((own.components & uiComponent::image) != 0) {
        // What has a box of its own is a button.
        const float width = game.renderer.fonts.find("UIFont")->getLineLength(own.text, 1, false);
        place.x += (own.size.x - width) / 2;
        place.y += (own.size.y - sandbox::lineHeight) / 2;
    }
    game.label(own.text, place, {});
}

bool body_decodeImage(DecodedImage* result, const std::vector<std::uint8_t>* file, std::int32_t channels) {
    constexpr std::int32_t known = 4;
    auto image = channels == known ? sandbox::decodePng(*file) : std::nullopt;
    if (image) {
        *result = {image->width, image->height, known, std::move(image->pixels)};
    }
    return image.has_value();
}

bool body_cursorIsHidden(GameClient* /*gameClient*/) {
    return sandbox::game().main.mouseGrabbed;
}

} // extern "C"
} // namespace velmor
