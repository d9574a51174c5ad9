#pragma once

#include "commands/Command.h"

#include <string_view>

namespace velmor {

class TextHotkey;

/// Keeps the texts that keys send.
class TextHotkeyCommand final : public Command {
public:
    static constexpr std::string_view className = "TextHotkeyCommand";

    TextHotkeyCommand();

    bool execute(const Arguments& args) override;
    [[nodiscard]] std::vector<std::string> getCompletions(const Arguments& args) const override;

private:
    static void list(const TextHotkey& module);
    static void set(TextHotkey& module, const std::string& word, const std::string& message);
    static void remove(TextHotkey& module, const std::string& word);
};

} // namespace velmor
