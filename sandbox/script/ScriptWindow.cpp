#include "sandbox/script/ScriptWindow.h"

#include "sandbox/platform/GameClock.h"

#include <algorithm>
#include <thread>

namespace sandbox {

std::unique_ptr<ScriptWindow> ScriptWindow::open(const GameSetup& setup, std::string& error) {
    const clock::OwnThreads ofTheDriver;
    auto window = Window::open(static_cast<int>(setup.windowSize.x), static_cast<int>(setup.windowSize.y), error);
    if (window == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<ScriptWindow>(new ScriptWindow(std::move(window), setup.fonts));
}

ScriptWindow::ScriptWindow(std::unique_ptr<Window> window, FontMode fonts)
    : window_(std::move(window)), presenter_(fonts) {}

void ScriptWindow::show(const DrawList& picture, std::int64_t nanoseconds) {
    const clock::OwnThreads ofTheDriver;
    window_->poll(*this);
    presenter_.draw(picture);
    window_->present();
    // A machine that is too slow shows all frames nevertheless, and doesn't hurry afterwards.
    std::this_thread::sleep_until(next_);
    next_ = std::max(next_, std::chrono::steady_clock::now()) + std::chrono::nanoseconds(nanoseconds);
}

} // namespace sandbox
