#include "sandbox/present/Window.h"

#include <SDL.h>

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace sandbox {
namespace {

using testing::ElementsAre;

class Log : public InputListener {
public:
    void onKey(int key, bool down) override { add("key", key, down); }
    void onText(const std::string& text) override { lines.push_back("text " + text); }
    void onMouse(int button, int pressed, int x, int y, int deltaX, int deltaY) override {
        add("mouse", button, pressed, x, y, deltaX, deltaY);
    }
    void onGamepadButton(int button, bool down) override { add("pad", button, down); }
    void onGamepadStick(int stick, float, float) override { add("stick", stick); }
    void onGamepadTrigger(int trigger, float value) override { add("trigger", trigger, static_cast<int>(value * 100)); }
    void onResize(int width, int height) override { add("resize", width, height); }
    void onClose() override { add("close"); }

    std::vector<std::string> take() { return std::exchange(lines, {}); }

private:
    template <typename... Numbers>
    void add(const char* what, Numbers... numbers) {
        std::string line = what;
        ((line += ' ', line += std::to_string(numbers)), ...);
        lines.push_back(line);
    }

    std::vector<std::string> lines;
};

class WindowTest : public testing::Test {
protected:
    WindowTest() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        std::string error;
        window_ = Window::open(64, 48, error);
        EXPECT_NE(window_, nullptr) << error;
    }

    void SetUp() override {
        ASSERT_NE(window_, nullptr);
        window_->poll(log_);
        log_.take();
    }

    static SDL_Event event(Uint32 type) {
        SDL_Event made{};
        made.type = type;
        return made;
    }

    std::vector<std::string> pollAfter(std::vector<SDL_Event> events) {
        for (SDL_Event& each : events) {
            SDL_PushEvent(&each);
        }
        window_->poll(log_);
        return log_.take();
    }

    std::unique_ptr<Window> window_;
    Log log_;
};

TEST_F(WindowTest, HandsKeysOnByVirtualKeyCode) {
    const auto press = [&](SDL_Scancode scancode, Uint8 repeat = 0) {
        SDL_Event key = event(SDL_KEYDOWN);
        key.key.keysym.scancode = scancode;
        key.key.repeat = repeat;
        return key;
    };
    SDL_Event release = press(SDL_SCANCODE_Z);
    release.type = SDL_KEYUP;
    EXPECT_THAT(pollAfter({press(SDL_SCANCODE_Z), press(SDL_SCANCODE_Z, 1), release}),
                ElementsAre("key 90 1", "key 90 0"));
    EXPECT_THAT(pollAfter({press(SDL_SCANCODE_0), press(SDL_SCANCODE_KP_9), press(SDL_SCANCODE_RCTRL),
                           press(SDL_SCANCODE_UNKNOWN), press(SDL_SCANCODE_PAGEUP)}),
                ElementsAre("key 48 1", "key 105 1", "key 17 1", "key 33 1"));
}

TEST_F(WindowTest, HandsTheRestOnByTheGamesNumbers) {
    SDL_Event move = event(SDL_MOUSEMOTION);
    move.motion.x = 20;
    move.motion.y = 30;
    move.motion.xrel = 4;
    SDL_Event right = event(SDL_MOUSEBUTTONUP);
    right.button.button = SDL_BUTTON_RIGHT;
    SDL_Event wheel = event(SDL_MOUSEWHEEL);
    wheel.wheel.y = -2;
    SDL_Event text = event(SDL_TEXTINPUT);
    SDL_strlcpy(text.text.text, "é", sizeof(text.text.text));
    EXPECT_THAT(pollAfter({move, right, wheel, text}),
                ElementsAre("mouse 0 0 20 30 4 0", "mouse 2 0 20 30 0 0", "mouse 4 -1 20 30 0 0",
                            "mouse 4 -1 20 30 0 0", "text é"));
    window_->grabMouse(true);
    (void)pollAfter({});
    move.motion.x = 40;
    EXPECT_THAT(pollAfter({move, text}), ElementsAre("mouse 0 0 20 30 4 0")) << "the pointer stands still";

    SDL_Event button = event(SDL_CONTROLLERBUTTONDOWN);
    button.cbutton.button = SDL_CONTROLLER_BUTTON_START;
    EXPECT_THAT(pollAfter({button, event(SDL_QUIT)}), ElementsAre("pad 13 1", "close"));
}

} // namespace
} // namespace sandbox
