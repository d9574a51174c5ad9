#pragma once

#include "core/host/Screens.h"
#include "modules/ModuleId.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace velmor {

class Command;
class CommandList;

/// The owner of all commands, and the road of a chat line to them.
///
/// A line that begins with the command prefix never reaches the game. Its words are what stands between single blanks;
/// there is no quoting. The first one calls the command, in any case; the others keep theirs.
///
/// Any thread may call anything but init(). A command that is running when clear() is called lives until it is through.
class CommandManager {
public:
    CommandManager();
    ~CommandManager();
    CommandManager(const CommandManager&) = delete;
    CommandManager& operator=(const CommandManager&) = delete;

    /// Fills the manager by a call of `registerAll`, which calls addCommand() for each command.
    void init(void (*registerAll)(CommandManager&));
    /// Only inside init().
    template <typename T>
    void addCommand() {
        add(moduleId(T::className), std::make_shared<T>());
    }
    /// Lets go of the commands.
    void clear();

    /// By name in byte order.
    [[nodiscard]] std::vector<std::shared_ptr<Command>> getSorted() const;

    /// Whether a text in the chat box is, or will be, a command.
    [[nodiscard]] static bool isCommandLine(const std::string& text);
    /// What a chat line that the user sends leads to. True if the game is not to see it.
    bool submit(const std::string& line);
    /// Runs the command of `line`, whatever character that begins with. Tells the user of a line that leads nowhere.
    void dispatch(const std::string& line);

    /// The chat box's text after a press of the completion key. None if that is left to the game.
    [[nodiscard]] std::optional<std::string> completeText(const std::string& text) const;
    /// The list under the chat box for `text`; empty if that is no command line.
    [[nodiscard]] std::vector<ChatSuggestion> suggestionsFor(const std::string& text) const;

private:
    void add(std::int32_t id, std::shared_ptr<Command> command);
    [[nodiscard]] std::shared_ptr<const CommandList> list() const;
    void showPrefixHint();
    bool warnOfComma();

    mutable std::mutex lock_;
    std::shared_ptr<const CommandList> list_;
    CommandList* building_{};

    // Shown once in a run. Of the chat's thread alone.
    bool prefixHintShown_{};
    bool commaWarningShown_{};
};

/// The process's manager.
[[nodiscard]] CommandManager& commandManager();

} // namespace velmor
