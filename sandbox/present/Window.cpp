#include "sandbox/present/Window.h"

#include "sandbox/present/KeyCodes.h"

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <utility>

namespace sandbox {

namespace {

constexpr int moveButton = 0;
constexpr int wheelButton = 4;

/// The game's number of a mouse button; 0 for one that it does not know.
int mouseButtonOf(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 1;
    case SDL_BUTTON_RIGHT:
        return 2;
    case SDL_BUTTON_MIDDLE:
        return 3;
    case SDL_BUTTON_X1:
        return 5;
    case SDL_BUTTON_X2:
        return 6;
    default:
        return 0;
    }
}

/// By the game's number.
constexpr std::array gamepadButtons{
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
};

float axisValue(SDL_GameController* gamepad, SDL_GameControllerAxis axis) {
    return static_cast<float>(SDL_GameControllerGetAxis(gamepad, axis)) / SDL_JOYSTICK_AXIS_MAX;
}

} // namespace

void Window::GamepadCloser::operator()(_SDL_GameController* gamepad) const {
    SDL_GameControllerClose(gamepad);
}

std::unique_ptr<Window> Window::open(int widthPixels, int heightPixels, std::string& error) {
    GlContext context = GlContext::window("Sandbox", widthPixels, heightPixels, error);
    if (!context) {
        return nullptr;
    }
    return std::unique_ptr<Window>(new Window(std::move(context)));
}

Window::Window(GlContext context) : context_(std::move(context)) {
    // No gamepad is no reason not to play.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_GL_SetSwapInterval(1);
    SDL_StartTextInput();
}

Window::~Window() {
    gamepads_.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Window::poll(InputListener& listener) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        handle(event, listener);
    }
}

void Window::handle(const SDL_Event& event, InputListener& listener) {
    switch (event.type) {
    case SDL_QUIT:
        listener.onClose();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            listener.onResize(event.window.data1, event.window.data2);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const int key = virtualKeyOf(event.key.keysym.scancode); key != 0 && event.key.repeat == 0) {
            listener.onKey(key, event.type == SDL_KEYDOWN);
        }
        break;
    case SDL_TEXTINPUT:
        if (!grabbed_) {
            listener.onText(event.text.text);
        }
        break;
    default:
        handleMouse(event, listener);
        handleGamepad(event, listener);
        break;
    }
}

void Window::handleMouse(const SDL_Event& event, InputListener& listener) {
    if (event.type == SDL_MOUSEMOTION) {
        if (!grabbed_) {
            x_ = event.motion.x;
            y_ = event.motion.y;
        }
        listener.onMouse(moveButton, 0, x_, y_, event.motion.xrel, event.motion.yrel);
    } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        if (const int button = mouseButtonOf(event.button.button); button != 0) {
            listener.onMouse(button, event.type == SDL_MOUSEBUTTONDOWN ? 1 : 0, x_, y_, 0, 0);
        }
    } else if (event.type == SDL_MOUSEWHEEL) {
        for (int notch = 0; notch < std::abs(event.wheel.y); ++notch) {
            listener.onMouse(wheelButton, event.wheel.y > 0 ? 1 : -1, x_, y_, 0, 0);
        }
    }
}

void Window::handleGamepad(const SDL_Event& event, InputListener& listener) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        if (SDL_GameController* gamepad = SDL_GameControllerOpen(event.cdevice.which)) {
            gamepads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gamepad))].reset(gamepad);
        }
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        gamepads_.erase(event.cdevice.which);
    } else if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) {
        for (std::size_t i = 0; i < gamepadButtons.size(); ++i) {
            if (gamepadButtons[i] == event.cbutton.button) {
                listener.onGamepadButton(static_cast<int>(i), event.type == SDL_CONTROLLERBUTTONDOWN);
            }
        }
    } else if (event.type == SDL_CONTROLLERAXISMOTION) {
        SDL_GameController* gamepad = SDL_GameControllerFromInstanceID(event.caxis.which);
        const int axis = event.caxis.axis;
        if (axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
            const float value = static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
            listener.onGamepadTrigger(axis - SDL_CONTROLLER_AXIS_TRIGGERLEFT, value);
        } else if (axis >= SDL_CONTROLLER_AXIS_RIGHTX) {
            listener.onGamepadStick(1, axisValue(gamepad, SDL_CONTROLLER_AXIS_RIGHTX),
                                    -axisValue(gamepad, SDL_CONTROLLER_AXIS_RIGHTY));
        } else {
            listener.onGamepadStick(0, axisValue(gamepad, SDL_CONTROLLER_AXIS_LEFTX),
                                    -axisValue(gamepad, SDL_CONTROLLER_AXIS_LEFTY));
        }
    }
}

void Window::grabMouse(bool grabbed) {
    if (grabbed == grabbed_) {
        return;
    }
    grabbed_ = grabbed;
    SDL_SetRelativeMouseMode(grabbed ? SDL_TRUE : SDL_FALSE);
    if (!grabbed) {
        int width{};
        int height{};
        SDL_GetWindowSize(context_.sdlWindow(), &width, &height);
        SDL_WarpMouseInWindow(context_.sdlWindow(), width / 2, height / 2);
    }
}

void Window::present() {
    SDL_GL_SwapWindow(context_.sdlWindow());
}

void Window::setClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

} // namespace sandbox
