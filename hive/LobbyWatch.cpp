#include "hive/LobbyWatch.h"

#include "core/Client.h"
#include "core/Notification.h"
#include "core/host/World.h"
#include "hive/DodgeList.h"

#include <algorithm>
#include <utility>

namespace velmor {
namespace {

/// Bytes. Nobody's name is longer.
constexpr std::size_t longestName = 256;
/// A server may send ever new names.
constexpr std::size_t mostWarnings = 100;

void showWarning(std::string text) {
    // Also while the cards of everyday are off: this one was asked for.
    client.notify("HiveUtils - Warning", std::move(text), true)->setDuration(3.0F);
}

} // namespace

bool LobbyWatch::shouldLeave(const Level& level, bool warn, bool support) {
    const std::lock_guard guard(lock_);
    if (const std::uint64_t revision = dodgeList().revision(); revision != revision_) {
        revision_ = revision;
        verdicts_.clear();
    }
    if (warn && !support) {
        warnOfAll(level);
        return false;
    }
    bool found = false;
    for (std::size_t i = 0; i < level.playerList.size() && !found; ++i) {
        found = isDodged(level.playerList[i], i) && !wasWarnedOf(level.playerList[i].name);
    }
    if (found == support) {
        return false;
    }
    if (warn) {
        warnedOfNobody_ = true;
        showWarning("Nobody you support is in the lobby!");
    }
    return !warn;
}

void LobbyWatch::warnOfAll(const Level& level) {
    for (std::size_t i = 0; i < level.playerList.size() && warnedNames_.size() < mostWarnings; ++i) {
        const std::string& name = level.playerList[i].name;
        if (isDodged(level.playerList[i], i) && !wasWarnedOf(name)) {
            warnedNames_.push_back(name);
            showWarning(name + " is in the lobby!");
        }
    }
}

bool LobbyWatch::isDodged(const PlayerListEntry& player, std::size_t place) {
    if (player.name.size() > longestName) {
        return false;
    }
    if (place >= verdicts_.size()) {
        verdicts_.resize(place + 1);
    }
    // A new one is right as it is: nobody without a name is in the list.
    Verdict& verdict = verdicts_[place];
    if (verdict.name != player.name) {
        verdict = {player.name, dodgeList().isDodged(player.name)};
    }
    return verdict.dodged;
}

bool LobbyWatch::wasWarnedOf(const std::string& name) const {
    return std::find(warnedNames_.begin(), warnedNames_.end(), name) != warnedNames_.end();
}

void LobbyWatch::forgetWarnings() {
    warnedOfNobody_ = false;
    const std::lock_guard guard(lock_);
    warnedNames_.clear();
}

} // namespace velmor
