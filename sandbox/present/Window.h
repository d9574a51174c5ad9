#pragma once

#include "sandbox/present/GlContext.h"

#include <map>
#include <memory>
#include <string>

union SDL_Event;
struct _SDL_GameController;

namespace sandbox {

/// What a player does at the window, in the game's own numbers. Called from Window::poll(). Positions are in pixels.
class InputListener {
public:
    virtual ~InputListener() = default;

    /// By virtual-key code. A key that is held comes once.
    virtual void onKey(int virtualKey, bool down) = 0;
    /// Typed text in UTF-8. Not while the mouse is grabbed.
    virtual void onText(const std::string& text) = 0;
    /// Buttons: 0 a move, 1 left, 2 right, 3 middle, 4 the wheel (`pressed` is 1 upwards and -1 downwards, a call a
    /// notch), 5 and 6 the side buttons. `x` and `y` stand still while the mouse is grabbed; the deltas do not.
    virtual void onMouse(int button, int pressed, int x, int y, int deltaX, int deltaY) = 0;
    /// 0 A, 1 B, 2 X, 3 Y, 4 to 7 the pad up, down, left, right, 8 and 9 the sticks, 10 and 11 the shoulders, 12
    /// select, 13 start.
    virtual void onGamepadButton(int button, bool down) = 0;
    /// 0 left, 1 right; each axis from -1 to 1, up and right positive.
    virtual void onGamepadStick(int stick, float x, float y) = 0;
    /// 0 left, 1 right; from 0 to 1.
    virtual void onGamepadTrigger(int trigger, float value) = 0;
    virtual void onResize(int widthPixels, int heightPixels) = 0;
    virtual void onClose() = 0;
};

/// The window that the game is played in. Its OpenGL context is current from open() on.
class Window {
public:
    /// Null on failure, and `error` says why.
    static std::unique_ptr<Window> open(int widthPixels, int heightPixels, std::string& error);
    ~Window();

    /// Hands on what has happened since the last call.
    void poll(InputListener& listener);
    /// While it is grabbed the pointer is hidden and only its motion counts; then it is set free in the middle.
    void grabMouse(bool grabbed);
    /// Shows what Presenter::draw() has drawn, in step with the display.
    void present();
    /// Puts a text on the system's clipboard.
    static void setClipboard(const std::string& text);

private:
    struct GamepadCloser {
        void operator()(_SDL_GameController* gamepad) const;
    };

    explicit Window(GlContext context);
    void handle(const SDL_Event& event, InputListener& listener);
    void handleMouse(const SDL_Event& event, InputListener& listener);
    void handleGamepad(const SDL_Event& event, InputListener& listener);

    GlContext context_;
    std::map<int, std::unique_ptr<_SDL_GameController, GamepadCloser>> gamepads_;
    bool grabbed_{};
    int x_{};
    int y_{};
};

} // namespace sandbox
