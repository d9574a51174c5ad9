#pragma once

#include "core/Chat.h"

#include <cstddef>
#include <fmt/format.h>
#include <string>
#include <utility>
#include <vector>

namespace velmor {

/// The words of a command's line, with the command's own first. Two blanks in a row have an empty word between them.
using Arguments = std::vector<std::string>;

/// Something that the user can have done by a line in the chat.
///
/// A class of commands names itself by `static constexpr std::string_view className` and has a constructor without
/// arguments. Commands have no state of their own. They run on the thread that hands in the chat.
class Command {
public:
    virtual ~Command();
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    [[nodiscard]] virtual const std::string& getName() const { return name; }
    /// The words that the command is called by, all in lower case: its name, then the others.
    [[nodiscard]] virtual const std::vector<std::string>& getAliases() const { return aliases; }
    [[nodiscard]] virtual const std::string& getDescription() const { return description; }
    /// The syntax of the words behind the command's; empty if there are none.
    [[nodiscard]] virtual const std::string& getUsage() const { return usage; }

    /// False if the line was not understood. That, or an exception of any kind, shows the user the usage.
    virtual bool execute(const Arguments& args) = 0;
    /// What the last of `args`, which are in lower case, may be completed to, in the order of preference. The manager
    /// picks those that fit what is typed already.
    [[nodiscard]] virtual std::vector<std::string> getCompletions(const Arguments& args) const;

protected:
    Command(std::string name, std::string description, std::string usage, std::vector<std::string> otherAliases = {});

    /// A line in the chat.
    template <typename... Values>
    static void print(fmt::format_string<Values...> format, Values&&... values) {
        printChat(fmt::format(format, std::forward<Values>(values)...));
    }
    /// The words from `first` on, with a blank between any two.
    [[nodiscard]] static std::string joined(const Arguments& args, std::size_t first);

    std::string name;
    std::string description;
    std::string usage;
    std::vector<std::string> aliases;
};

} // namespace velmor
