#include "commands/client/NickCommand.h"

#include "commands/client/RequireModule.h"
#include "modules/gameplay/chat/Nick.h"

#include <string_view>

namespace velmor {
namespace {

/// A nickname is drawn italic, behind a code of its own that resets the style too.
std::string keepItalic(std::string_view text) {
    constexpr std::string_view reset = chatColor::reset;
    constexpr std::string_view italic = "§o";
    std::string italicText;
    for (std::size_t place = text.find(reset); place != std::string_view::npos; place = text.find(reset)) {
        italicText += text.substr(0, place + reset.size());
        italicText += italic;
        text.remove_prefix(place + reset.size());
    }
    italicText += text;
    return italicText;
}

} // namespace

NickCommand::NickCommand() : Command("nick", "Sets the nickname for the Nick module", "<name>") {}

bool NickCommand::execute(const Arguments& args) {
    if (args.size() < 2) {
        return false;
    }
    const std::shared_ptr<Nick> nick = requireModule<Nick>();
    const std::string text = joined(args, 1);
    nick->setNickname(keepItalic(text));
    print("{}Successfully set nickname to {}", chatColor::success, text);
    if (!nick->isEnabled()) {
        print("{}Enable the Nick module to nick yourself!", chatColor::hint);
    }
    return true;
}

} // namespace velmor
