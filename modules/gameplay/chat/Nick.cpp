#include "modules/gameplay/chat/Nick.h"

#include "core/Chat.h"
#include "core/Client.h"
#include "core/CurrentScreen.h"
#include "core/base/Scrambled.h"
#include "core/host/Game.h"
#include "core/host/GameChat.h"
#include "modules/StoredValue.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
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

/// `text` in the language of std::regex_replace(), where a dollar sign has a meaning.
std::string asReplacement(const std::string& text) {
    std::string replacement;
    for (const char character : text) {
        replacement.append(character == '$' ? 2 : 1, character);
    }
    return replacement;
}

} // namespace

/// What the user's name finds in a text: the name is read as a regular expression.
struct Nick::NamePattern {
    std::string userName;
    /// The name has nothing in it that means anything else than itself.
    bool isLiteral{};
    /// None if the name is no regular expression at all.
    std::optional<std::regex> expression;
};

Nick::Nick()
    : Module(0, 3, "Changes your name CLIENT SIDE to Nicked or what you input using .nick"), nickname_(defaultNickname),
      cutNameScreen_(scrambled<"start_screen">()), previousCutNameScreen_(scrambled<"pause_screen">()),
      nickStart_(scrambled<"§o">()), nickEnd_(scrambled<"§r">()) {}

Nick::~Nick() = default;

void Nick::onEnable() {
    if (findUserName() == nullptr && client.gameClient != nullptr && client.gameClient->gui != nullptr) {
        displayClientMessage(*client.gameClient->gui,
                             std::string(chatColor::error) +
                                 "An internal error occurred and Nick cannot be used. Do not report this, Minecraft be "
                                 "having it's moment");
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

void Nick::rewriteText(std::string& text) {
    const std::string* const name = findUserName();
    if (name == nullptr || replaceCutName(text, *name)) {
        return;
    }
    const NamePattern& pattern = patternFor(*name);
    // Nearly every text goes this way, and a plain search is some hundred times as fast.
    if (!pattern.expression || (pattern.isLiteral && text.find(*name) == std::string::npos)) {
        return;
    }
    try {
        text = std::regex_replace(text, *pattern.expression, nickStart_ + asReplacement(nickname()) + nickEnd_);
    } catch (const std::regex_error&) {
        // Too much work for one text, which then stays as it is.
    }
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

const Nick::NamePattern& Nick::patternFor(const std::string& userName) {
    if (pattern_ == nullptr || pattern_->userName != userName) {
        NamePattern made{userName, userName.find_first_of("^$\\.*+?()[]{}|") == std::string::npos, std::nullopt};
        try {
            made.expression.emplace(userName);
        } catch (const std::regex_error&) {
            // Such a name is found nowhere.
        }
        pattern_ = std::make_unique<NamePattern>(std::move(made));
    }
    return *pattern_;
}

} // namespace velmor
