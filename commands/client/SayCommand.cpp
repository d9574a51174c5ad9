#include "commands/client/SayCommand.h"

#include "core/Client.h"
#include "core/ServerChat.h"

namespace velmor {

SayCommand::SayCommand() : Command("say", "Sends a chat message", "<message>") {}

bool SayCommand::execute(const Arguments& args) {
    if (args.size() < 2) {
        return false;
    }
    if (readLocalPlayer() != nullptr) {
        sendChatMessage(joined(args, 1));
        print("{}Sent Message", chatColor::success);
    }
    return true;
}

} // namespace velmor
