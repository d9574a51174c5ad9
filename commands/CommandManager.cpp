#include "commands/CommandManager.h"

#include "commands/Command.h"
#include "commands/CommandList.h"
#include "commands/Completion.h"
#include "core/Chat.h"
#include "core/Log.h"
#include "core/base/LowerCase.h"
#include "core/base/Relaxed.h"
#include "core/base/Scrambled.h"
#include "modules/CommandPrefix.h"

#include <cassert>
#include <fmt/format.h>
#include <utility>

namespace velmor {
namespace {

bool runCommand(Command& command, const Arguments& words) {
    try {
        return command.execute(words);
    } catch (...) {
        // Whatever went wrong (a missing word, a file, a value in one), the user reads how the command is meant.
        return false;
    }
}

CommandManager manager;

} // namespace

CommandManager& commandManager() {
    return manager;
}

CommandManager::CommandManager() : list_(std::make_shared<CommandList>()) {}
CommandManager::~CommandManager() = default;

void CommandManager::init(void (*registerAll)(CommandManager&)) {
    logLine(scrambled<"Setting up the commands">());
    auto filled = std::make_shared<CommandList>();
    building_ = filled.get();
    registerAll(*this);
    building_ = nullptr;
    const std::lock_guard locked(lock_);
    list_ = std::move(filled);
}

void CommandManager::add(std::int32_t id, std::shared_ptr<Command> command) {
    assert(building_ != nullptr && "Commands are added by init() alone");
    building_->add(id, std::move(command));
}

void CommandManager::clear() {
    const std::lock_guard locked(lock_);
    list_ = std::make_shared<CommandList>();
}

std::shared_ptr<const CommandList> CommandManager::list() const {
    const std::lock_guard locked(lock_);
    return list_;
}

std::vector<std::shared_ptr<Command>> CommandManager::getSorted() const {
    return list()->sorted;
}

bool CommandManager::isCommandLine(const std::string& text) {
    return text.starts_with(readRelaxed(commandPrefix));
}

bool CommandManager::submit(const std::string& line) {
    if (isCommandLine(line)) {
        dispatch(line);
        return true;
    }
    if (line.starts_with(defaultCommandPrefix)) {
        showPrefixHint();
        return false;
    }
    return line.starts_with(',') && warnOfComma();
}

void CommandManager::dispatch(const std::string& line) {
    if (line.empty()) {
        return;
    }
    const Arguments words = splitWords(line.substr(1));
    const std::string word = lowerCase(words.front());
    const std::shared_ptr<const CommandList> commands = list();
    Command* const command = commands->find(word);
    if (command == nullptr) {
        printChat(fmt::format("{}Command '{}' could not be found!", chatColor::error, word));
    } else if (!runCommand(*command, words)) {
        printChat(fmt::format("{}{}Usage: {}{}{} {}", chatColor::error, chatColor::bold, chatColor::reset,
                              readRelaxed(commandPrefix), command->getName(), command->getUsage()));
    }
}

// For those who have changed their prefix and forgotten it.
void CommandManager::showPrefixHint() {
    if (std::exchange(prefixHintShown_, true)) {
        return;
    }
    const char prefix = readRelaxed(commandPrefix);
    printChat(fmt::format("{}Your prefix is: \"{}{}{}\"", chatColor::error, chatColor::hint, prefix, chatColor::error));
    printChat(fmt::format("{}Enter \"{}{}prefix .{}\" to reset your prefix", chatColor::error, chatColor::hint, prefix,
                          chatColor::error));
}

/// Gives true if this was the time to warn. The comma lies beside the full stop on the keyboard.
bool CommandManager::warnOfComma() {
    if (std::exchange(commaWarningShown_, true)) {
        return false;
    }
    printChat(fmt::format("{}{}[WARNING]{} {}You accidentally typed , in front of your message, if you do this again "
                          "the message will not cancel and it will send!",
                          chatColor::error, chatColor::bold, chatColor::reset, chatColor::information));
    return true;
}

std::optional<std::string> CommandManager::completeText(const std::string& text) const {
    if (!isCommandLine(text)) {
        return std::nullopt;
    }
    const std::optional<std::string> completed = completeLine(*list(), text.substr(1));
    return completed ? std::optional(text.front() + *completed) : std::nullopt;
}

std::vector<ChatSuggestion> CommandManager::suggestionsFor(const std::string& text) const {
    return isCommandLine(text) ? suggestLines(*list(), text.substr(1)) : std::vector<ChatSuggestion>();
}

} // namespace velmor
