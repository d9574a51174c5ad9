#include "commands/Completion.h"

#include "commands/Command.h"
#include "commands/CommandList.h"
#include "core/base/LowerCase.h"

#include <exception>

namespace velmor {
namespace {

/// Where typed letters have to stand in a word for it to be offered.
enum class Fit : std::uint8_t { AtStart, Anywhere };

/// The place of `typed` in `word`; npos if it doesn't fit.
std::size_t findFit(const std::string& word, const std::string& typed, Fit fit) {
    return fit == Fit::Anywhere ? word.find(typed) : word.starts_with(typed) ? 0 : std::string::npos;
}

/// What a command offers for the last word of `line`, which has a blank in it.
std::vector<std::string> argumentsFor(const CommandList& commands, const Arguments& words) {
    const Command* const command = commands.find(words.front());
    try {
        return command == nullptr ? std::vector<std::string>() : command->getCompletions(words);
    } catch (const std::exception&) {
        return {};
    }
}

ChatSuggestion suggestAlias(const Command& command, const std::string& alias, std::size_t matchStart) {
    const std::string& usage = command.getUsage();
    const bool isName = alias == command.getName();
    return {usage.empty() ? alias : alias + " " + usage, alias,
            isName ? command.getDescription() : "Alias of " + command.getName(), matchStart};
}

std::vector<ChatSuggestion> suggestAliases(const CommandList& commands, const std::string& typed, Fit fit) {
    std::vector<ChatSuggestion> suggestions;
    for (const auto& command : commands.sorted) {
        for (const std::string& alias : command->getAliases()) {
            const std::size_t place = findFit(alias, typed, fit);
            // With nothing typed yet, each command once.
            const bool wanted = !typed.empty() || alias == command->getName();
            if (wanted && place != std::string::npos) {
                suggestions.push_back(suggestAlias(*command, alias, place));
            }
        }
    }
    return suggestions;
}

} // namespace

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::size_t start = 0;
    for (std::size_t blank = line.find(' '); blank != std::string::npos; blank = line.find(' ', start)) {
        words.push_back(line.substr(start, blank - start));
        start = blank + 1;
    }
    words.push_back(line.substr(start));
    return words;
}

std::optional<std::string> completeLine(const CommandList& commands, const std::string& line) {
    const std::size_t lastBlank = line.rfind(' ');
    if (lastBlank == std::string::npos) {
        for (const Fit fit : {Fit::AtStart, Fit::Anywhere}) {
            const std::vector<ChatSuggestion> fitting = suggestAliases(commands, line, fit);
            if (!fitting.empty()) {
                return fitting.front().completedText;
            }
        }
        return std::nullopt;
    }
    const Arguments words = splitWords(lowerCase(line));
    const std::vector<std::string> offered = argumentsFor(commands, words);
    for (const Fit fit : {Fit::AtStart, Fit::Anywhere}) {
        for (const std::string& word : offered) {
            if (findFit(lowerCase(word), words.back(), fit) != std::string::npos) {
                return line.substr(0, lastBlank + 1) + word;
            }
        }
    }
    return std::nullopt;
}

std::vector<ChatSuggestion> suggestLines(const CommandList& commands, const std::string& line) {
    const Arguments words = splitWords(lowerCase(line));
    std::vector<ChatSuggestion> suggestions;
    if (words.size() == 1) {
        suggestions = suggestAliases(commands, words.front(), Fit::AtStart);
        return suggestions.empty() ? suggestAliases(commands, words.front(), Fit::Anywhere) : suggestions;
    }
    for (const std::string& word : argumentsFor(commands, words)) {
        if (findFit(lowerCase(word), words.back(), Fit::AtStart) != std::string::npos) {
            suggestions.push_back({word, word, "", 0});
        }
    }
    return suggestions;
}

} // namespace velmor
