#pragma once

#include "core/Log.h"
#include "core/Notification.h"
#include "tests/support/GameFixture.h"

namespace velmor {
namespace test {

/// A module that tells what happens to it.
class RecordingModule : public Module {
public:
    RecordingModule(std::string name, std::int32_t key) : Module(key, 0, "Records"), name(std::move(name)) {}

    std::string_view getName() const override { return name; }
    void onEnable() override { switches += '+'; }
    void onDisable() override { switches += '-'; }

    std::string name;
    /// A plus for each onEnable(), a minus for each onDisable().
    std::string switches;
};

/// In the role of the menu, under its id.
class ClickGuiMod final : public RecordingModule {
public:
    static constexpr std::string_view className = "ClickGuiMod";
    ClickGuiMod() : RecordingModule("ClickGui", 76) {}
    bool isListed() const override { return false; }
};

class Notifications final : public RecordingModule {
public:
    static constexpr std::string_view className = "Notifications";
    Notifications() : RecordingModule("Notifications", 0) {}
};

} // namespace test

class ModulesFixture : public GameFixture {
protected:
    ModulesFixture() { startLog((ClientPaths::root() / "logs.txt").string()); }
    ~ModulesFixture() override { stopLog(); }

    static std::string log() { return test::readFile(ClientPaths::root() / "logs.txt"); }

    static std::vector<std::string> takeNotifications() {
        std::vector<std::string> texts;
        for (const auto& card : std::exchange(client.notifications, {})) {
            texts.push_back(card->title + ":" + card->message);
        }
        return texts;
    }
};

} // namespace velmor
