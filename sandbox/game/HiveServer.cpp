#include "sandbox/game/HiveServer.h"

#include "core/host/Packets.h"
#include "sandbox/game/Game.h"
#include "sandbox/game/Packets.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sandbox {
namespace {

constexpr std::int64_t ticksBetweenCommands = 20;
/// Longer than that, so that one can give a command on arrival.
constexpr int journeyTicks = 25;
constexpr int ticksInSecond = 20;

constexpr std::int32_t hubDimension = 0;
constexpr std::int32_t gameDimension = 2;

constexpr const char* petEgg = "hub_pet_egg";
constexpr const char* travelScreen = "dimension_change_screen";
constexpr std::size_t petEggSlot = 8;
/// Nobody but players has one.
constexpr const char* ownXuid = "2535400000000001";

const HiveGame* findGame(std::string_view command) {
    constexpr std::string_view start = "/q ";
    const auto* const found = std::find_if(hiveGames.begin(), hiveGames.end(), [&](const HiveGame& game) {
        return command.starts_with(start) && command.substr(start.size()) == game.code;
    });
    return found == hiveGames.end() ? nullptr : found;
}

/// The row of the answers that a command is meant by.
std::string_view formOf(const std::string& command) {
    for (const std::string_view plain : {hiveCommand::connection, hiveCommand::hub, hiveCommand::warp}) {
        if (command == plain) {
            return plain;
        }
    }
    return findGame(command) != nullptr ? hiveCommand::queue : hiveCommand::unknown;
}

} // namespace

std::string HiveServer::Server::name() const {
    std::string text(game == nullptr ? "hub-" : game->code);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return text + std::to_string(number);
}

void HiveServer::join() {
    leave();
    isJoined_ = true;
    lastCommandTick_ = -ticksBetweenCommands;
    fillHotbar();
}

void HiveServer::leave() {
    HiveServer fresh;
    fresh.silent = silent;
    *this = std::move(fresh);
}

void HiveServer::receive(const velmor::Packet& packet) {
    if (!isJoined_ || silent) {
        return;
    }
    if (packet.getId() == velmor::CommandRequestPacket::id) {
        answer(static_cast<const velmor::CommandRequestPacket&>(packet).command);
    } else if (packet.getId() == velmor::TextPacket::id) {
        echo(packet);
    }
}

void HiveServer::answer(const std::string& command) {
    command_ = command;
    std::string_view form = formOf(command);
    if (form != hiveCommand::unknown) {
        // Only those that are let through count: who waits a little gets through in the end.
        if (ticks_ - lastCommandTick_ < ticksBetweenCommands) {
            form = hiveCommand::tooSoon;
        } else {
            lastCommandTick_ = ticks_;
        }
    }
    if (form == hiveCommand::queue || form == hiveCommand::hub) {
        setOff(findGame(command));
    }
    for (const HiveAnswer& row : hiveAnswers) {
        if (row.sent == form) {
            say(row.text);
        }
    }
}

void HiveServer::echo(const velmor::Packet& packet) {
    const auto& said = static_cast<const velmor::TextPacket&>(packet);
    auto line = makePacket(velmor::TextPacket::id);
    auto& text = static_cast<velmor::TextPacket&>(*line);
    text.type = velmor::textType::chat;
    text.sourceName = said.sourceName;
    text.message = said.message;
    text.xuid = ownXuid;
    outgoing_.push_back(std::move(line));
}

void HiveServer::setOff(const HiveGame* to) {
    destination_ = {to, to == nullptr ? ++hubs_ : ++games_};
    journeyTicksLeft_ = journeyTicks;
    // Nobody is in the lobby with him any more: who left it for one of them has no reason to leave it again.
    auto& players = game().level->playerList;
    players.resize(std::min<std::size_t>(players.size(), 1));
}

void HiveServer::tick() {
    if (!isJoined_ || silent) {
        outgoing_.clear();
        return;
    }
    ++ticks_;
    if (journeyTicksLeft_ == 0) {
        takeSteps();
    } else {
        travel();
    }
    // What arrives may make the player send something, or leave.
    for (const auto& packet : std::exchange(outgoing_, {})) {
        if (isJoined_) {
            game().receive(packet);
        }
    }
}

void HiveServer::travel() {
    // What a game shows while there is no world to be seen yet. A player who looks at another screen keeps that.
    if (game().topScreen == nullptr) {
        game().openScreen(travelScreen);
    }
    if (--journeyTicksLeft_ == 0) {
        arrive();
    }
}

void HiveServer::arrive() {
    here_ = destination_;
    ticksHere_ = 0;
    if (game().topScreen != nullptr && game().topScreen->name == travelScreen) {
        game().closeScreen();
    }
    game().receive(makePacket(velmor::changeDimensionPacketId));
    if (isJoined_) {
        game().changeDimension(here_.game == nullptr ? hubDimension : gameDimension);
        fillHotbar();
        takeSteps();
    }
}

void HiveServer::fillHotbar() const {
    if (silent) {
        return;
    }
    auto& slots = game().client.player->carried.slots;
    for (velmor::ItemStack& slot : slots) {
        slot = slot.name == petEgg ? velmor::ItemStack{} : slot;
    }
    if (here_.game == nullptr) {
        slots[petEggSlot] = {petEgg, 1, 0, 0, false};
    }
}

void HiveServer::takeSteps() {
    const std::string_view place = here_.game == nullptr ? hivePlace::hub : hivePlace::game;
    for (const HiveStep& step : hiveSteps) {
        const int late = ticksHere_ - step.ticks;
        const bool counts = step.event == HiveEvent::Countdown && late % ticksInSecond == 0 &&
                            late < hiveCountdownSeconds * ticksInSecond;
        if (step.where == place && (late == 0 || (late > 0 && counts))) {
            seconds_ = hiveCountdownSeconds - late / ticksInSecond;
            take(step);
        }
    }
    ++ticksHere_;
}

void HiveServer::take(const HiveStep& step) {
    switch (step.event) {
    case HiveEvent::Line:
        return say(step.text);
    case HiveEvent::Title:
        return show(velmor::SetTitlePacket::title, step.text);
    case HiveEvent::ActionBar:
    case HiveEvent::Countdown:
        return show(velmor::SetTitlePacket::actionBar, step.text);
    case HiveEvent::Player:
        return bringIn(step.text);
    }
}

void HiveServer::bringIn(std::string_view name) const {
    // Around the local player, whom they look at.
    constexpr float distance = 4;
    constexpr float radiansApart = 0.9F;
    constexpr float degrees = 57.29578F;
    const Vec3 middle = game().client.player->state.position;
    const float angle = radiansApart * static_cast<float>(game().level->playerList.size());
    Vec3 place{middle.x + distance * std::cos(angle), 0, middle.z + distance * std::sin(angle)};
    place.y = static_cast<float>(game().world->surfaceHeight(static_cast<int>(std::floor(place.x)),
                                                             static_cast<int>(std::floor(place.z)))) +
              Player::eyeHeight;
    Mob& player = *game().spawn("player", place);
    player.nameTag = name;
    player.rotation.yaw = std::atan2(std::cos(angle), -std::sin(angle)) * degrees;
    game().listPlayer(player);
}

void HiveServer::say(std::string_view text) {
    auto line = makePacket(velmor::TextPacket::id);
    static_cast<velmor::TextPacket&>(*line).message = filled(text);
    outgoing_.push_back(std::move(line));
}

void HiveServer::show(std::int32_t type, std::string_view text) {
    auto packet = makePacket(velmor::SetTitlePacket::id);
    auto& title = static_cast<velmor::SetTitlePacket&>(*packet);
    title.type = type;
    title.text = filled(text);
    outgoing_.push_back(std::move(packet));
}

std::string HiveServer::filled(std::string_view text) const {
    const auto map = [&]() -> std::string_view {
        return here_.game == nullptr ? "" : here_.game->maps[static_cast<std::size_t>(here_.number - 1) % 2];
    };
    const std::pair<std::string_view, std::string> values[] = {{"{server}", here_.name()},
                                                               {"{destination}", destination_.name()},
                                                               {"{map}", std::string(map())},
                                                               {"{seconds}", std::to_string(seconds_)},
                                                               {"{command}", command_}};
    std::string result(text);
    for (const auto& [name, value] : values) {
        if (const std::size_t at = result.find(name); at != std::string::npos) {
            return result.replace(at, name.size(), value);
        }
    }
    return result;
}

} // namespace sandbox
