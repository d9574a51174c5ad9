#include "modules/gameplay/chat/Nick.h"

#include "core/Chat.h"
#include "core/Client.h"
#include "core/CurrentScreen.h"
#include "core/base/Scrambled.h"
#include "core/host/Game.h"
#include "modules/StoredValue.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace velmor {
namespace {

constexpr const char* defaultNickname = "Nicked";
constexpr std::string_view cutMark = "...";

/// Null while nobody is signed in, or has no name.
const std::string* findUserName() {
    const User* const user = client.gameClient == nullptr ? nullptr : client.gameClient->getUser();
    return user == nullptr || user->displayName.empty() ? nullptr : &user->displayName;
}

} // namespace

Nick::Nick()
    : Module(0, 3, "Changes your name CLIENT SIDE to Nicked or what you input using .nick"), nickname_(defaultNickname),
      cutNameScreen_(scrambled<"start_screen">()), previousCutNameScreen_(scrambled<"pause_screen">()),
      nickStart_(scrambled<"§o">()), nickEnd_(scrambled<"§r">()) {}

void Nick::onEnable() {
    if (findUserName() == nullptr) {
        printChat(std::string(chatColor::error) +
                  "An internal error occurred and Nick cannot be used. Do not report this, Minecraft be having it's "
                  "moment");
    }
}

void Nick::readOwn(const nlohmann::json& stored) {
    const nlohmann::json* const name = findStored(stored, "nickname");
    setNickname(name == nullptr ? defaultNickname : name->get<std::string>());
}

void Nick::writeOwn(nlohmann::json& stored) const {
    stored["nickname"] = nickname();
}

void Nick::resetOwn() {
    setNickname(defaultNickname);
}

std::string Nick::nickname() const {
    const std::lock_guard locked(lock_);
    return nickname_;
}

void Nick::setNickname(std::string newName) {
    const std::lock_guard locked(lock_);
    nickname_ = std::move(newName);
}

void Nick::rewriteText(std::string& text) const {
    const std::string* const name = findUserName();
    if (name == nullptr || replaceCutName(text, *name)) {
        return;
    }
    std::size_t place = text.find(*name);
    if (place == std::string::npos) {
        return;
    }
    const std::string nick = nickStart_ + nickname() + nickEnd_;
    std::string rewritten;
    std::size_t done = 0;
    for (; place != std::string::npos; place = text.find(*name, done)) {
        rewritten.append(text, done, place - done);
        rewritten += nick;
        done = place + name->size();
    }
    rewritten.append(text, done);
    text = std::move(rewritten);
}

/// On screens with little room the game shows the first letters of a name and three full stops.
bool Nick::replaceCutName(std::string& text, const std::string& userName) const {
    const bool onSuchScreen =
        currentScreen.name == cutNameScreen_ || currentScreen.previousName == previousCutNameScreen_;
    if (!onSuchScreen || text.find(cutMark) == std::string::npos) {
        return false;
    }
    if (!userName.starts_with(std::string_view(text).substr(0, text.size() - cutMark.size()))) {
        return false;
    }
    text = nickname();
    return true;
}

} // namespace velmor
