#pragma once

#include "sandbox/game/Game.h"
#include "sandbox/present/Presenter.h"
#include "sandbox/present/Window.h"

#include <chrono>
#include <memory>
#include <string>

namespace sandbox {

/// A window in which somebody watches a script, at the pace at which it would be played. The watcher can do no more
/// than close it.
class ScriptWindow final : private InputListener {
public:
    /// Null on failure, and `error` says why. To be opened before a client is loaded.
    static std::unique_ptr<ScriptWindow> open(const GameSetup& setup, std::string& error);

    /// Shows a frame that is `nanoseconds` long. Returns when it is time for the next one.
    void show(const DrawList& picture, std::int64_t nanoseconds);
    [[nodiscard]] bool hasClosed() const { return hasClosed_; }
    [[nodiscard]] Presenter& presenter() { return presenter_; }

private:
    ScriptWindow(std::unique_ptr<Window> window, FontMode fonts);

    void onKey(int /*virtualKey*/, bool /*down*/) override {}
    void onText(const std::string& /*text*/) override {}
    void onMouse(int /*button*/, int /*pressed*/, int /*x*/, int /*y*/, int /*deltaX*/, int /*deltaY*/) override {}
    void onGamepadButton(int /*button*/, bool /*down*/) override {}
    void onGamepadStick(int /*stick*/, float /*x*/, float /*y*/) override {}
    void onGamepadTrigger(int /*trigger*/, float /*value*/) override {}
    void onResize(int /*widthPixels*/, int /*heightPixels*/) override {}
    void onClose() override { hasClosed_ = true; }

    std::unique_ptr<Window> window_;
    Presenter presenter_;
    std::chrono::steady_clock::time_point next_{std::chrono::steady_clock::now()};
    bool hasClosed_{};
};

} // namespace sandbox
