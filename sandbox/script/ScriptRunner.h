#pragma once

#include "sandbox/game/Game.h"
#include "sandbox/script/Arguments.h"
#include "sandbox/script/ClientWatch.h"
#include "sandbox/script/GameCode.h"
#include "sandbox/script/Json.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

class Presenter;
class ScriptRunner;
class ScriptWindow;

/// A command of a script. Its handler reads all of its arguments before it changes anything, and throws ScriptError for
/// what is wrong with them; what it gives is the answer without its "ok".
struct ScriptCommand {
    std::string_view name;
    std::string_view arguments;
    std::string_view help;
    Json (ScriptRunner::*handler)(Arguments&);
};

[[nodiscard]] const std::vector<ScriptCommand>& scriptCommands();

/// A game that lives by a script's commands: its time moves only when a command moves it. The thread that makes it is
/// the game's thread.
class ScriptRunner {
public:
    explicit ScriptRunner(const GameSetup& setup);
    ~ScriptRunner();

    /// Shows every frame in that window from now on; the script is over when it is closed.
    void showIn(std::unique_ptr<ScriptWindow> window);

    /// Does what the line says. The answer is one JSON object on one line; empty for a comment or an empty line.
    std::string execute(const std::string& line);
    /// The script, or who watched it, has asked for the end.
    [[nodiscard]] bool isOver() const { return isOver_; }

    // The commands, by name.
    Json client(Arguments& arguments);
    Json run(Arguments& arguments);
    Json key(Arguments& arguments);
    Json mouse(Arguments& arguments);
    Json wheel(Arguments& arguments);
    Json pad(Arguments& arguments);
    Json chat(Arguments& arguments);
    Json chatbox(Arguments& arguments);
    Json complete(Arguments& arguments);
    Json world(Arguments& arguments);
    Json server(Arguments& arguments);
    Json dimension(Arguments& arguments);
    Json screen(Arguments& arguments);
    Json packet(Arguments& arguments);
    Json set(Arguments& arguments);
    Json get(Arguments& arguments);
    Json spawn(Arguments& arguments);
    Json give(Arguments& arguments);
    Json aim(Arguments& arguments);
    Json attack(Arguments& arguments);
    Json sound(Arguments& arguments);
    Json query(Arguments& arguments);
    Json shot(Arguments& arguments);
    Json quit(Arguments& arguments);

private:
    void runFrame(std::int64_t nanoseconds);
    void requireWorld() const;
    void writePicture(const std::string& path);
    [[nodiscard]] DrawList picture() const;
    [[nodiscard]] Presenter& presenter();
    /// Lets it know the pictures that the game has in memory.
    void showUploads(Presenter& presenter) const;
    [[nodiscard]] Json chatBoxAnswer() const;

    GameCode code_;
    FontMode fonts_;
    Game game_;
    ClientWatch client_;
    std::unique_ptr<ScriptWindow> window_;
    /// Only without a window, and only when a picture was asked for.
    std::unique_ptr<Presenter> offscreen_;
    bool isOver_{};
};

} // namespace sandbox
