#include "sandbox/game/WindowedGame.h"

#include "core/host/InputEvents.h"
#include "sandbox/entries/Entries.h"
#include "sandbox/platform/ClientLoader.h"
#include "sandbox/platform/GameClock.h"
#include "sandbox/platform/Services.h"
#include "sandbox/present/Presenter.h"
#include "sandbox/present/Window.h"

#include <cstdio>
#include <cstdlib>

namespace sandbox {
namespace {

// What is built of the landscape in one frame, so that walking stays smooth.
constexpr int chunksPerFrame = 2;

/// Hands on what the player does at the window.
class WindowInput final : public InputListener {
public:
    explicit WindowInput(Game& game) : game_(game) {}

    [[nodiscard]] bool hasClosed() const { return hasClosed_; }

    void onKey(int virtualKey, bool down) override { game_.pressKey(virtualKey, down); }

    void onText(const std::string& text) override {
        // The key that opens the chat is not typed into it: the mouse was still grabbed then.
        if (game_.topScreen != nullptr && game_.topScreen->name == "chat_screen") {
            game_.typeInChat(game_.chatBox->typedText + text);
        }
    }

    void onMouse(int button, int pressed, int x, int y, int deltaX, int deltaY) override {
        velmor::game_mouseEvent(game_.client.mouseDevice, static_cast<std::int8_t>(button),
                                static_cast<std::int8_t>(pressed), static_cast<std::int16_t>(x),
                                static_cast<std::int16_t>(y), static_cast<std::int16_t>(deltaX),
                                static_cast<std::int16_t>(deltaY), false);
    }

    void onGamepadButton(int button, bool down) override {
        velmor::GamepadButtonEvent event{button, down ? 1 : 0};
        velmor::game_gamepadButtonEvent(nullptr, &event);
    }

    void onGamepadStick(int stick, float x, float y) override {
        velmor::GamepadStickEvent event{stick, 1, x, y};
        velmor::game_gamepadStickEvent(nullptr, &event);
    }

    void onGamepadTrigger(int trigger, float value) override {
        velmor::GamepadTriggerEvent event{trigger, value};
        velmor::game_gamepadTriggerEvent(nullptr, &event);
    }

    void onResize(int widthPixels, int heightPixels) override {
        game_.resize({static_cast<float>(widthPixels), static_cast<float>(heightPixels)});
    }

    void onClose() override { hasClosed_ = true; }

private:
    Game& game_;
    bool hasClosed_{};
};

} // namespace

int playInWindow(const GameSetup& setup, const std::string& clientPath) {
    clock::start(clock::Mode::Real);
    // SDL would find itself a driver that shows nothing.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        std::fputs("sandbox: there is no display. Without one use --script.\n", stderr);
        return 1;
    }
    std::string error;
    const auto window = Window::open(static_cast<int>(setup.windowSize.x), static_cast<int>(setup.windowSize.y), error);
    if (window == nullptr) {
        std::fprintf(stderr, "sandbox: no window: %s. Without a display use --script.\n", error.c_str());
        return 1;
    }
    Presenter presenter(setup.fonts);
    Game game(setup);
    presenter.setTextureSource([&](const std::string& name) { return game.renderer.textures.picture(name); });
    services::setClipboardSink(Window::setClipboard);
    game.onPresent = [&] {
        DrawList picture = game.renderer.list;
        game.completePicture(picture, chunksPerFrame);
        presenter.draw(picture);
        window->present();
    };
    if (!clientPath.empty()) {
        error = loader::load(clientPath);
        if (!error.empty()) {
            std::fprintf(stderr, "sandbox: %s\n", error.c_str());
            return 1;
        }
    }
    WindowInput input(game);
    std::int64_t last = clock::steadyNanoseconds();
    while (!input.hasClosed()) {
        clock::runHandedTasks();
        window->poll(input);
        window->grabMouse(game.main.mouseGrabbed);
        const std::int64_t now = clock::steadyNanoseconds();
        game.frame(now - last);
        last = now;
    }
    return 0;
}

} // namespace sandbox
