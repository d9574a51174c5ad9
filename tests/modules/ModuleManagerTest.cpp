#include "modules/ModuleManager.h"

#include "tests/modules/AllocationCount.h"
#include "tests/modules/ModulesFixture.h"

#include <atomic>
#include <functional>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <thread>

namespace velmor {
namespace {

using test::ClickGuiMod;
using test::RecordingModule;
using testing::ElementsAre;
using testing::IsEmpty;

/// What reached whom, in order.
std::vector<std::string> seen;

/// Overrides all that the tests walk; what it does besides is the test's.
class Listener : public RecordingModule {
public:
    using RecordingModule::RecordingModule;

    void onTick(GameMode* /*gameMode*/) override { note("tick"); }
    void onKeybindKey(std::int32_t /*pressedKey*/, bool /*pressed*/) override { note("keybind"); }
    void onKey(std::int32_t /*pressedKey*/, bool /*pressed*/, bool* cancel) override {
        *cancel = *cancel || cancels;
        note("key");
    }
    void onKeybindMouse(std::int32_t button, bool pressed) override {
        note("keybind mouse");
        Module::onKeybindMouse(button, pressed);
    }
    void onMouse(std::int32_t /*button*/, bool /*pressed*/) override { note("mouse"); }
    void onChatLine(std::string& line) override { line += name; }

    bool cancels{};
    std::function<void()> onNote;

private:
    void note(const char* event) {
        seen.push_back(name + " " + event);
        if (onNote) {
            onNote();
        }
    }
};

constexpr const char* firstNames[] = {"beta", "Alpha", "alpha", "Alpha"};

template <std::size_t number>
class Numbered final : public Listener {
    static constexpr char digits[] = {'N', 'o', static_cast<char>('0' + number / 10),
                                      static_cast<char>('0' + number % 10)};

public:
    static constexpr std::string_view className{digits, sizeof digits};
    Numbered() : Listener(number < 4 ? firstNames[number] : std::string(className), 0) {}
};

template <std::size_t... numbers>
void addNumbered(ModuleManager& manager, std::index_sequence<numbers...> /*numbers*/) {
    (manager.addModule<Numbered<numbers>>(), ...);
}

/// Nothing but a name.
class Plain final : public RecordingModule {
public:
    static constexpr std::string_view className = "Plain";
    Plain() : RecordingModule("Plain", 0) {}
};

/// Has events while it is off, by an override that nobody outside can name.
class Restless final : public Listener {
public:
    static constexpr std::string_view className = "Restless";
    Restless() : Listener("Restless", 0) {}

private:
    bool runsWhenDisabled() const override { return true; }
    void onTick(GameMode* /*gameMode*/) override { seen.push_back("Restless tick"); }
};

std::vector<std::string> takeSeen() {
    return std::exchange(seen, {});
}

class ModuleManagerTest : public ModulesFixture {
protected:
    static void registerAll(ModuleManager& manager) {
        addNumbered(manager, std::make_index_sequence<4>());
        manager.addModule<Plain>();
        manager.addModule<ClickGuiMod>();
    }

    /// The listeners in the order of their ids.
    std::vector<Listener*> start() {
        manager.initModules(registerAll);
        std::vector<Listener*> listeners;
        for (Module* module : manager.getModules()) {
            if (auto* listener = dynamic_cast<Listener*>(module)) {
                listener->name = std::to_string(listeners.size());
                listeners.push_back(listener);
            }
        }
        return listeners;
    }

    ModuleManager& manager{moduleManager()};
};

TEST_F(ModuleManagerTest, WalksGoByIdAndPassThoseThatAreOff) {
    manager.fireTick(nullptr);
    EXPECT_THAT(takeSeen(), IsEmpty()) << "there are no modules yet";

    const auto listeners = start();
    const auto modules = manager.getModules();
    ASSERT_EQ(modules.size(), 6U);
    EXPECT_EQ(manager.getModule<Plain>()->getName(), "Plain");
    EXPECT_EQ(manager.getModule(1), nullptr);

    manager.fireTick(nullptr);
    EXPECT_THAT(takeSeen(), IsEmpty()) << "all are off";
    manager.fireKeybindKey(65, true);
    EXPECT_THAT(takeSeen(), ElementsAre("0 keybind", "1 keybind", "2 keybind", "3 keybind"));

    for (Module* module : modules) {
        module->setEnabled(true);
    }
    bool cancel = false;
    listeners[1]->cancels = true;
    manager.fireKey(65, true, &cancel);
    EXPECT_TRUE(cancel);
    EXPECT_THAT(takeSeen(), ElementsAre("0 key", "1 key", "2 key", "3 key"));

    std::string line = "line ";
    listeners[2]->setEnabled(false);
    manager.fireChatLine(line);
    EXPECT_EQ(line, "line 013");
}

TEST_F(ModuleManagerTest, SwitchesDuringAWalkCountForThoseThatAreStillToCome) {
    const auto listeners = start();
    listeners[1]->setEnabled(true);
    listeners[3]->setEnabled(true);
    listeners[1]->onNote = [&] {
        listeners[0]->setEnabled(true);
        listeners[2]->setEnabled(true);
        listeners[3]->setEnabled(false);
    };
    manager.fireTick(nullptr);
    EXPECT_THAT(takeSeen(), ElementsAre("1 tick", "2 tick"));

    bool nested = false;
    listeners[1]->onNote = [&] {
        if (!std::exchange(nested, true)) {
            manager.fireTick(nullptr);
        }
    };
    manager.fireTick(nullptr);
    EXPECT_THAT(takeSeen(), ElementsAre("0 tick", "1 tick", "0 tick", "1 tick", "2 tick", "2 tick"));
}

TEST_F(ModuleManagerTest, TheMouseWalkIsOne) {
    const auto listeners = start();
    listeners[0]->setKey(-99);
    listeners[2]->setEnabled(true);
    manager.fireMouse(1, true);
    EXPECT_THAT(takeSeen(), ElementsAre("0 keybind mouse", "0 mouse", "1 keybind mouse", "2 keybind mouse", "2 mouse",
                                        "3 keybind mouse"));
}

TEST_F(ModuleManagerTest, AModuleMayAnswerForItsGate) {
    manager.initModules([](ModuleManager& filling) {
        filling.addModule<Restless>();
        filling.addModule<Plain>();
    });
    manager.fireTick(nullptr);
    EXPECT_THAT(takeSeen(), ElementsAre("Restless tick"));
    EXPECT_TRUE(overriddenSlots<Plain>().none());
}

TEST_F(ModuleManagerTest, AnyNumberOfModulesIsWalkedWithoutAllocation) {
    manager.initModules([](ModuleManager& filling) { addNumbered(filling, std::make_index_sequence<99>()); });
    const auto modules = manager.getModules();
    ASSERT_EQ(modules.size(), 99U);
    for (std::size_t i = 0; i < modules.size(); i += 2) {
        modules[i]->setEnabled(true);
    }
    std::string expected;
    for (std::size_t i = 0; i < modules.size(); i += 2) {
        expected += modules[i]->getName();
    }

    std::string line;
    line.reserve(1000);
    const std::size_t before = test::allocationCount();
    manager.fireChatLine(line);
    manager.fireRender(nullptr);
    manager.fireKeybindGamepad(3, true);
    EXPECT_EQ(test::allocationCount(), before);
    EXPECT_EQ(line, expected);
}

TEST_F(ModuleManagerTest, ModulesAreFoundByNameAndCounted) {
    manager.initModules(registerAll);
    EXPECT_EQ(manager.getModuleByName("BETA"), manager.getModule<Numbered<0>>());
    EXPECT_EQ(manager.getModuleByName("bet"), nullptr);
    EXPECT_EQ(manager.countMatching("alp"), 3U);
    EXPECT_EQ(manager.countMatching("Alp"), 0U);

    std::vector<std::string> names;
    for (const auto& module : manager.getSorted()) {
        names.emplace_back(module->getName());
    }
    EXPECT_THAT(names, ElementsAre("Alpha", "ClickGui", "Plain", "alpha", "beta"));
    EXPECT_EQ(manager.getSorted().front(), manager.getModule<Numbered<1>>()) << "the first of a name stays";
}

TEST_F(ModuleManagerTest, RemovedModulesLiveOnUntilTheyAreReleased) {
    const auto listeners = start();
    Listener* held = listeners[0];
    held->setEnabled(true);
    const std::weak_ptr<Module> owned = manager.getModule<Numbered<0>>();
    const std::shared_ptr<Module> kept = manager.getModule<Plain>();
    kept->setEnabled(true);

    manager.removeAll();
    EXPECT_EQ(held->switches, "+-");
    EXPECT_FALSE(manager.isInitialized());
    EXPECT_EQ(manager.getModule<Numbered<0>>(), nullptr);
    EXPECT_TRUE(manager.getSorted().empty());
    nlohmann::json config;
    manager.saveAll(config);
    EXPECT_TRUE(config.is_null());
    manager.fireKeybindKey(65, true);
    manager.fireTick(nullptr);
    EXPECT_THAT(takeSeen(), IsEmpty());
    EXPECT_FALSE(owned.expired());

    manager.releaseRetired();
    EXPECT_TRUE(owned.expired());
    kept->setEnabled(true);
    EXPECT_TRUE(kept->isEnabled()) << "its switch outlives the manager's list";
}

/// Counts on several threads at once.
class Counter final : public Module {
public:
    static constexpr std::string_view className = "Counter";
    Counter() : Module(65, 0, "") {}
    std::string_view getName() const override { return "Counter"; }
    void onEnable() override { ++switchedOn; }
    void onDisable() override { ++switchedOff; }
    void onTick(GameMode* /*gameMode*/) override { ++ticks; }

    std::atomic<int> switchedOn{};
    std::atomic<int> switchedOff{};
    std::atomic<int> ticks{};
};

TEST_F(ModuleManagerTest, ThreadsWalkSwitchAndRemoveAtOnce) {
    manager.initModules([](ModuleManager& filling) {
        filling.addModule<Counter>();
        filling.addModule<ClickGuiMod>();
    });
    Counter& counter = *manager.getModule<Counter>();
    counter.setEnabled(true);
    std::atomic<bool> stop{};
    std::vector<std::thread> threads;
    for (int i = 0; i < 2; ++i) {
        threads.emplace_back([&] {
            while (!stop) {
                manager.fireTick(nullptr);
                manager.fireKeybindKey(65, true);
                EXPECT_EQ(manager.countMatching("clock"), 0U);
            }
        });
    }
    while (counter.ticks < 200 || counter.switchedOff < 200) {
        std::this_thread::yield();
    }
    manager.removeAll();
    stop = true;
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(counter.switchedOn - counter.switchedOff, counter.isEnabled() ? 1 : 0);
}

} // namespace
} // namespace velmor
