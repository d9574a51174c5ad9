#include "sandbox/script/ScriptRunner.h"

#include "sandbox/platform/GameClock.h"
#include "sandbox/present/MousePointer.h"
#include "sandbox/present/Presenter.h"
#include "sandbox/script/ScriptError.h"
#include "sandbox/script/ScriptWindow.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace sandbox {
namespace {

GameSetup withScriptedClock(const GameSetup& setup) {
    clock::start(clock::Mode::Scripted);
    return setup;
}

Json failed(const std::string& reason) {
    return {{"ok", false}, {"error", reason}};
}

const ScriptCommand& findCommand(const std::string& name) {
    const auto& commands = scriptCommands();
    const auto found =
        std::find_if(commands.begin(), commands.end(), [&](const auto& row) { return row.name == name; });
    if (found == commands.end()) {
        throw ScriptError("unknown command: " + name);
    }
    return *found;
}

} // namespace

ScriptRunner::ScriptRunner(const GameSetup& setup) : fonts_(setup.fonts), game_(withScriptedClock(setup)) {}

ScriptRunner::~ScriptRunner() {
    clock::stop();
}

void ScriptRunner::showIn(std::unique_ptr<ScriptWindow> window) {
    window_ = std::move(window);
    showUploads(window_->presenter());
}

std::string ScriptRunner::execute(const std::string& line) {
    Arguments arguments(std::string_view(line).substr(0, line.find_last_not_of('\r') + 1));
    if (arguments.atEnd() || line[line.find_first_not_of(" \t")] == '#') {
        return {};
    }
    try {
        const ScriptCommand& command = findCommand(arguments.word());
        Json answer{{"ok", true}};
        answer.update((this->*command.handler)(arguments));
        return print(answer);
    } catch (const ScriptError& error) {
        return print(failed(error.what()));
    }
}

void ScriptRunner::runFrame(std::int64_t nanoseconds) {
    clock::advance(nanoseconds);
    if (client_.hasLoaded() && !clock::settle()) {
        throw ScriptError("a thread of the client does not come to rest");
    }
    game_.frame(nanoseconds);
    if (window_ != nullptr) {
        window_->show(picture(), nanoseconds);
        isOver_ = isOver_ || window_->hasClosed();
    }
}

void ScriptRunner::requireWorld() const {
    if (!game_.isInWorld()) {
        throw ScriptError("not in a world");
    }
}

DrawList ScriptRunner::picture() const {
    DrawList picture = game_.renderer.list;
    game_.completePicture(picture, std::numeric_limits<int>::max());
    if (!game_.main.mouseGrabbed) {
        addMousePointer(picture, game_.client.cursorPosition);
    }
    return picture;
}

Presenter& ScriptRunner::presenter() {
    if (window_ != nullptr) {
        return window_->presenter();
    }
    if (offscreen_ == nullptr) {
        const clock::OwnThreads ofTheDriver;
        std::string error;
        offscreen_ = Presenter::offscreen(fonts_, error);
        if (offscreen_ == nullptr) {
            throw ScriptError(error);
        }
        showUploads(*offscreen_);
    }
    return *offscreen_;
}

void ScriptRunner::showUploads(Presenter& presenter) const {
    presenter.setTextureSource([this](const std::string& name) { return game_.renderer.textures.picture(name); });
}

void ScriptRunner::writePicture(const std::string& path) {
    std::string error;
    if (!presenter().writePng(picture(), path, error)) {
        throw ScriptError(error);
    }
}

} // namespace sandbox
