#include "hive/HiveSession.h"

#include "core/Client.h"
#include "core/HiveHost.h"
#include "core/ServerChat.h"
#include "core/base/LowerCase.h"
#include "core/host/Network.h"
#include "core/host/Packets.h"
#include "core/host/ServerAccess.h"
#include "hive/HiveGames.h"
#include "hive/LineText.h"

#include <algorithm>

namespace velmor {
namespace {

constexpr std::int32_t ticksBeforeQuestion = 20;
/// Lines of an answer.
constexpr std::int32_t linesOfReply = 4;
/// Nobody's game has a longer one; it is sent back with each queue command.
constexpr std::size_t longestCode = 32;

constexpr std::string_view replyStart = "You are connected to";
constexpr std::string_view nameStart = "You are connected to server name ";

bool canBeCode(char c) {
    return (c >= 'a' && c <= 'z') || c == '-' || c == '_';
}

} // namespace

bool isOnTheHive() {
    const ServerConnection* const connection =
        client.gameClient == nullptr ? nullptr : getServerConnection(*client.gameClient);
    return connection != nullptr && contains(connection->serverAddress, hiveHost());
}

HiveSession& hiveSession() {
    static HiveSession session;
    return session;
}

std::string HiveSession::currentGame() const {
    const std::lock_guard guard(lock_);
    return currentGame_;
}

std::string HiveSession::currentGameCode() const {
    const std::lock_guard guard(lock_);
    return currentGameCode_;
}

void HiveSession::onClientStarted() {
    justStarted_ = true;
}

void HiveSession::askAgainLater() {
    detectCountdown_ = ticksBeforeQuestion;
    detectPending_ = true;
    awaitingReply_ = false;
}

void HiveSession::onDetectionTick() {
    // The command goes through the detours that others of the client's own listen at: not under the lock.
    if (isDue()) {
        sendServerCommand("/connection");
    }
}

bool HiveSession::isDue() {
    const bool atOnce = justStarted_.exchange(false);
    const std::lock_guard guard(lock_);
    const bool joins = !joined_ && readLocalPlayer() != nullptr;
    if ((!joins && !detectPending_) || !isOnTheHive()) {
        return false;
    }
    if (joins) {
        joined_ = true;
        askAgainLater();
        detectCountdown_ = atOnce ? 1 : detectCountdown_;
    }
    if (--detectCountdown_ != 0) {
        return false;
    }
    detectPending_ = false;
    awaitingReply_ = true;
    replyCount_ = 0;
    return true;
}

void HiveSession::onDetectionPacket(const Packet& packet, bool* cancel) {
    const std::int32_t id = packet.getId();
    if (id != changeDimensionPacketId && id != TextPacket::id) {
        return;
    }
    const std::lock_guard guard(lock_);
    if (id == changeDimensionPacketId) {
        if (isOnTheHive()) {
            askAgainLater();
        }
        return;
    }
    if (!awaitingReply_) {
        return;
    }
    const auto& text = static_cast<const TextPacket&>(packet);
    if (text.type != textType::system && text.xuid.empty() && isOnTheHive()) {
        readReply(text.message, cancel);
    }
}

void HiveSession::readReply(std::string_view message, bool* cancel) {
    if (contains(message, "too quickly")) {
        askAgainLater();
        *cancel = true;
    }
    if (contains(message, "Unknown command")) {
        *cancel = true;
    }
    if (!message.starts_with(replyStart)) {
        return;
    }
    if (contains(message, "server name") && message.size() >= nameStart.size()) {
        readServerName(message.substr(nameStart.size()));
    }
    if (++replyCount_ == linesOfReply) {
        replyCount_ = 0;
        awaitingReply_ = false;
    }
    *cancel = true;
}

void HiveSession::readServerName(std::string_view name) {
    std::string code = lowerCase(std::string(name));
    currentGameCode_.clear();
    currentGame_.clear();
    if (contains(code, "hub") || contains(code, "replay") || contains(code, "arcade")) {
        return;
    }
    code.erase(std::remove_if(code.begin(), code.end(), isDigit), code.end());
    if (code.size() <= longestCode && std::all_of(code.begin(), code.end(), canBeCode)) {
        currentGame_ = hiveGameName(code);
        currentGameCode_ = std::move(code);
    }
}

void HiveSession::onDetectionFrame() {
    const std::lock_guard guard(lock_);
    joined_ = detectPending_ = awaitingReply_ = false;
    detectCountdown_ = replyCount_ = 0;
    currentGameCode_.clear();
    currentGame_.clear();
}

} // namespace velmor
