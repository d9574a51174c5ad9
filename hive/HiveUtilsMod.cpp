#include "hive/HiveUtilsMod.h"

#include "core/Chat.h"
#include "core/Client.h"
#include "core/CurrentScreen.h"
#include "core/ServerChat.h"
#include "core/base/Scrambled.h"
#include "core/host/Actor.h"
#include "core/host/Packets.h"
#include "core/platform/LoadedCode.h"
#include "hive/DodgeList.h"
#include "hive/HiveHub.h"
#include "hive/HiveSession.h"
#include "hive/LineText.h"
#include "hive/ServerLine.h"

#include <fmt/format.h>

namespace velmor {
namespace {

/// Between two scans that the line above the hotbar leads to.
constexpr std::int32_t ticksBetweenLatchedScans = 30;
/// From here on the line alone decides where both ways are allowed.
constexpr std::int32_t longestCountdown = 5;

} // namespace

HiveUtilsMod::HiveUtilsMod() : Module(0, 3, "Different utilities for TheHive"), infoStart_("§6[§e!§6]") {
    ggMessage.add("gg", 0).add("GG", 1).add("Bingo!", 2).add("Good game!", 3).add("Good match!", 4);
    dodgeMode.add("Delay", Delay).add("ActionBar", ActionBar).add("Both", Both);
    for (std::uint8_t id = 0; id < queueGames.size(); ++id) {
        game.add(std::string(queueGames[id].name), id);
    }
    for (std::uint8_t id = 0; id < queueTeamSizes.size(); ++id) {
        teamSize.add(std::string(queueTeamSizes[id].name), id, [this, id] { return chosenGame().teamSizes[id]; });
    }

    const auto dodges = [this] { return autoDodge; };
    const auto queues = [this] { return autoRequeue || autoDodge; };
    const auto choosesGame = [this] { return (autoRequeue || autoDodge) && !detectGame; };
    addBool("AutoGG", "Automatically sends GG in chat when a match ended", &autoGg);
    addBool("Hide info", "Hides Hive's information texts", &hideInfo);
    addBool("AutoRQ", "Automatically requeues when a match ended", &autoRequeue);
    addBool("AutoDodge", "Requeues when a specific player is in the lobby", &autoDodge);
    addEnum("AutoGG message", "The message sent when AutoGG is enabled", &ggMessage, 0, [this] { return autoGg; });
    addBool("Warn", "Only displays a warning if a dodged player is in the lobby instead of requeueing", &warn, dodges);
    addBool("Support", "Requeues/Warns when nobody in the dodge list is in the lobby", &support, dodges);
    addEnum("DodgeMode", "", &dodgeMode, Delay, dodges);
    addInt("DodgeDelay", "The delay between searching for people to dodge", &dodgeDelay, 1, 120,
           [this] { return autoDodge && dodgeMode.current().id != ActionBar; });
    addBool("Detect game", "Detects the current game", &detectGame, queues);
    addEnum("Game", "The game to play", &game, 0, choosesGame);
    addEnum("TeamSize", "The size of the team", &teamSize, 0, choosesGame);

    for (std::size_t i = 0; i < queueGames.size(); ++i) {
        for (std::size_t size = 0; size < queueTeamSizes.size(); ++size) {
            names_[i][size] = queueGames[i].takesTeamSize
                                  ? fmt::format(fmt::runtime(scrambled<"HiveUtils: {} {}">()), queueGames[i].name,
                                                queueTeamSizes[size].name)
                                  : fmt::format(fmt::runtime(scrambled<"HiveUtils: {}">()), queueGames[i].name);
        }
    }
}

const QueueGame& HiveUtilsMod::chosenGame() const {
    return queueGames[game.current().id];
}

std::string_view HiveUtilsMod::getName() const {
    const bool queues = readRelaxed(autoRequeue) || readRelaxed(autoDodge);
    return isEnabled() && queues && !readRelaxed(detectGame) ? names_[game.current().id][teamSize.current().id]
                                                             : getDisplayName();
}

void HiveUtilsMod::readOwn(const nlohmann::json& /*stored*/) {
    dodgeList().load();
}

void HiveUtilsMod::resetOwn() {
    dodgeList().load();
}

void HiveUtilsMod::onEnable() {
    retry_.stop();
    // Where the game is connected to can only be asked on its own threads.
    if (isLibraryThread()) {
        serverUnchecked_ = true;
    } else {
        leaveOtherServer();
    }
}

void HiveUtilsMod::leaveOtherServer() {
    serverUnchecked_ = false;
    if (!isOnTheHive()) {
        printChat(fmt::format("{}This module can only be used on TheHive!", chatColor::error));
        setEnabled(false);
    }
}

void HiveUtilsMod::onRender(UiRenderContext* /*context*/) {
    followScreen();
}

void HiveUtilsMod::onFrameEnd(UiRenderContext* /*context*/) {
    followScreen();
}

void HiveUtilsMod::followScreen() {
    if (serverUnchecked_) {
        leaveOtherServer();
    }
    const bool between = currentScreen.name == screenName::start || isBetweenDimensions();
    if (between != betweenLobbies_) {
        betweenLobbies_ = between;
        lobby_.forgetWarnings();
    }
}

// --- What the server says ---

void HiveUtilsMod::onPacketReceive(Packet* packet, bool* cancel) {
    switch (packet->getId()) {
    case changeDimensionPacketId:
        retry_.forget();
        break;
    case SetTitlePacket::id:
        readTitle(static_cast<const SetTitlePacket&>(*packet));
        break;
    case TextPacket::id:
        if (const TextPacket* const line = asServerLine(*packet)) {
            readLine(line->message, cancel);
        }
        break;
    default:
        break;
    }
}

void HiveUtilsMod::readTitle(const SetTitlePacket& title) {
    if (title.type != SetTitlePacket::actionBar) {
        return;
    }
    if (readRelaxed(autoDodge) && dodgeMode.current().id != Delay) {
        countdown_.read(title.text);
    } else {
        countdown_.clear();
    }
}

void HiveUtilsMod::readLine(std::string_view line, bool* cancel) {
    if ((readRelaxed(hideInfo) && line.starts_with(infoStart_)) || retry_.takesLine(line)) {
        *cancel = true;
        return;
    }
    if (!contains(line, "Game OVER!")) {
        return;
    }
    if (readRelaxed(autoGg)) {
        sendChatMessage(ggMessage.current().name);
    }
    if (readRelaxed(autoRequeue)) {
        requeue(true);
    }
}

// --- The queue ---

void HiveUtilsMod::requeue(bool useDetected) {
    if (useDetected && readRelaxed(detectGame)) {
        requeueDetected();
    } else {
        requeueChosen();
    }
}

void HiveUtilsMod::requeueDetected() {
    retry_.expectReply();
    sendQueueCommand("/q " + hiveSession().currentGameCode());
    printChat(fmt::format("{}Queuing: {}", chatColor::success, hiveSession().currentGame()));
}

void HiveUtilsMod::requeueChosen() {
    if (!teamSize.current().condition()) {
        writeRelaxed(teamSize.currentIndex, 0);
    }
    const QueueGame& wanted = chosenGame();
    std::string command = fmt::format("/q {}", wanted.code);
    std::string message = fmt::format("{}Queuing: {}", chatColor::success, wanted.name);
    if (wanted.takesTeamSize) {
        const QueueTeamSize& size = queueTeamSizes[teamSize.current().id];
        command += size.codeEnd;
        message += fmt::format(", team size: {}", size.name);
    }
    printChat(message);
    sendQueueCommand(command);
}

void HiveUtilsMod::sendQueueCommand(const std::string& command) {
    sendServerCommand(command);
    scanTicks_ = 0;
}

void HiveUtilsMod::retryRefused() {
    if (readRelaxed(detectGame) && hiveSession().currentGame().empty()) {
        retry_.stop();
    } else if (retry_.countDown()) {
        requeue(true);
    }
}

// --- The lobby ---

void HiveUtilsMod::onTick(GameMode* /*gameMode*/) {
    const LocalPlayer* const player = readLocalPlayer();
    if (player == nullptr) {
        return;
    }
    if (retry_.isPending()) {
        retryRefused();
    }
    const std::int32_t ticks = ++scanTicks_;
    // On the way the game still has the players of the lobby that was left.
    if (!readRelaxed(autoDodge) || betweenLobbies_ || !isScanDue(ticks)) {
        return;
    }
    countdown_.release();
    scanTicks_ = 0;
    if (player->level != nullptr && !isInHiveHub(*player) &&
        lobby_.shouldLeave(*player->level, readRelaxed(warn), readRelaxed(support))) {
        requeue(true);
    }
}

bool HiveUtilsMod::isScanDue(std::int32_t ticks) const {
    if (readRelaxed(warn)) {
        return !readRelaxed(support) || !lobby_.hasWarnedOfNobody();
    }
    const auto mode = dodgeMode.current().id;
    const std::int32_t number = countdown_.number();
    const bool isNear = number != LobbyCountdown::unknown && number <= longestCountdown;
    if (mode == ActionBar || (mode == Both && isNear)) {
        return countdown_.isLatched() && ticks >= ticksBetweenLatchedScans;
    }
    return ticks >= readRelaxed(dodgeDelay);
}

} // namespace velmor
