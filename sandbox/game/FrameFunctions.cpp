// The frame, the tick, packets: bodies of core/host/functions/Frame.inc.

#include "core/host/Components.h"
#include "core/host/GameOptions.h"
#include "core/host/World.h"
#include "sandbox/entries/Entries.h"
#include "sandbox/entries/PatchSites.h"
#include "sandbox/game/Game.h"
#include "sandbox/game/LabelStyle.h"
#include "sandbox/game/Packets.h"
#include "sandbox/game/SlotGrid.h"

namespace {

using sandbox::Control;
using sandbox::Game;
using sandbox::HeldKeys;
using sandbox::Screen;
using sandbox::Vec2;

void drawButtons(Game& game, Screen& screen) {
    static constexpr std::pair<const char*, const char*> texts[]{
        {"play_button", "Play"}, {"server_button", "TheHive"}, {"resume_button", "Resume"}, {"leave_button", "Leave"}};
    for (const auto& [name, text] : texts) {
        if (Control* const button = screen.find(name)) {
            button->text = text;
        }
    }
    if (Control* const box = screen.find("chat_text_box")) {
        screen.find("chat_typed_text")->text = game.chatBox->typedText;
        float y = box->position.y;
        for (const auto& suggestion : game.chatBox->suggestions.entries) {
            y -= sandbox::lineHeight;
            game.label(suggestion.displayText, {box->position.x + 2, y}, {{0.8F, 0.8F, 0.8F, 1}});
        }
    }
}

void drawSpecial(Game& game, Control& control, velmor::UiRenderContext* context) {
    if (control.name == "crosshair") {
        if (crosshairIsDrawn(velmor::game_cameraPerspective(game.client.getOptions()))) {
            velmor::game_drawCrosshair(&control, context, &game.client, &control.size, nullptr, nullptr);
        }
    } else if (control.name == "paper_doll") {
        velmor::game_drawPaperDoll(&game.renderer, context, &control);
    } else if (control.name == "mob_effects_renderer") {
        velmor::game_drawHudControl(&game.renderer, context, &control);
    } else {
        velmor::game_visitControl(context, &control);
    }
}

void drawTree(Game& game, Control& control, Vec2 origin, bool shown, velmor::UiRenderContext* context) {
    control.drawn = false;
    control.layOut(origin);
    shown = shown && control.shown;
    if (shown) {
        drawSpecial(game, control, context);
    }
    for (const auto& child : control.children) {
        drawTree(game, static_cast<Control&>(*child), control.absolute, shown, context);
    }
}

/// Writes a flag only when its key's state is another one: who else sets it in between has his way.
void follow(bool& flag, bool& known, bool isHeld) {
    if (isHeld != known) {
        flag = known = isHeld;
    }
}

} // namespace

namespace velmor {
extern "C" {

void* body_renderScreen(ScreenView* view, UiRenderContext* context) {
    Game& game = sandbox::game();
    auto& screen = static_cast<Screen&>(*view);
    const bool isHud = screen.name == "hud_screen";
    const bool hidden =
        isHud && (game.client.options.at(optionId::hideHud).boolValue || game.client.options.isOn(optionId::noHud));
    if (isHud && game.client.player->inPortal) {
        game_drawPortalOverlay(&game.renderer, context);
    }
    drawButtons(game, screen);
    drawTree(game, static_cast<Control&>(*screen.root), {}, !hidden, context);
    drawSlots(game, screen);
    return nullptr;
}

void body_updateGame(GameMain* /*main*/) {
    sandbox::game().tick();
}

void body_updateContainerScreen(ContainerScreenController* /*controller*/) {
    ++sandbox::game().containerUpdates;
}

void* body_updateMoveInput(void* input, void* /*player*/) {
    Game& game = sandbox::game();
    auto& move = *static_cast<MoveInputComponent*>(input);
    const bool inPlay = game.topScreen == nullptr;
    const auto held = [&](const char* action) { return inPlay && game.isHeld(action); };
    const Vec2 stick = inPlay ? game.sticks[0] : Vec2{};
    constexpr float edge = 0.3F;
    move.forward = held("key.forward") || stick.y > edge;
    move.backward = held("key.back") || stick.y < -edge;
    move.left = held("key.left") || stick.x < -edge;
    move.right = held("key.right") || stick.x > edge;
    HeldKeys& known = game.client.player->heldKeys;
    follow(move.jumpHeld, known.jump, held("key.jump"));
    follow(move.sneakHeld, known.sneak, held("key.sneak"));
    follow(move.sprintHeld, known.sprint, held("key.sprint"));
    move.jump = move.jumpHeld;
    move.sneak = move.sneakHeld;
    move.sprint = move.sprintHeld;
    return nullptr;
}

void body_updateActor(Actor* actor, void* /*region*/) {
    if (actor->hurtTime > 0) {
        --actor->hurtTime;
    }
    // The player moves in his own update.
    if (actor != sandbox::game().client.player.get()) {
        actor->state.previousPosition = actor->state.position;
    }
    if (actor->typeRecord->name == "item") {
        sandbox::game().fallDown(static_cast<sandbox::Mob&>(*actor));
    }
}

void body_endWorldFrame(void* /*renderer*/) {
    ++sandbox::game().worldFrames;
}

void body_presentFrame(void* /*swapChain*/) {
    if (const auto& present = sandbox::game().onPresent) {
        present();
    }
}

void body_connectToServer(void* /*network*/, void* /*session*/, void* /*request*/, void* /*options*/,
                          const std::string* /*address*/) {
    sandbox::game().enterWorld();
}

void body_createPacket(std::shared_ptr<Packet>* result, std::int32_t id) {
    *result = sandbox::makePacket(id);
}

} // extern "C"
} // namespace velmor
