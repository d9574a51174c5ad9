#include "modules/Module.h"

#include "core/CurrentScreen.h"
#include "tests/modules/ModulesFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace velmor {
namespace {

using Json = nlohmann::json;
using test::ClickGuiMod;
using test::Notifications;
using test::RecordingModule;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Torch final : public RecordingModule {
public:
    static constexpr std::string_view className = "Torch";
    Torch() : RecordingModule("Torch", 71) {
        shapes.add("round", 0).add("square", 1);
        addFloat("Size", "How large", &size, 0.5F, 2.0F);
        addInt("Count", "", &count, 0, 9, [this] { return size > 1.0F; });
        addEnum("Shape", "", &shapes, 7);
        addColor("Text color", "", &color, alwaysFalse, true);
    }

    float size{1.0F};
    std::int32_t count{3};
    EnumChoices shapes{this};
    Color color{1, 1, 1, 1};
    std::string fuel{"wood"};

protected:
    void readOwn(const Json& stored) override { fuel = stored.value("fuel", "wood"); }
    void writeOwn(Json& stored) const override { stored["fuel"] = fuel; }
    void resetOwn() override { fuel = "wood"; }
};

/// On while its key is down.
class Glass final : public RecordingModule {
public:
    static constexpr std::string_view className = "Glass";
    Glass() : RecordingModule("Glass", 67) {}
    bool isHold() const override { return true; }
};

class ModuleTest : public ModulesFixture {
protected:
    ModuleTest() {
        moduleManager().initModules([](ModuleManager& manager) {
            manager.addModule<ClickGuiMod>();
            manager.addModule<Notifications>();
            manager.addModule<Torch>();
            manager.addModule<Glass>();
        });
        torch = moduleManager().getModule<Torch>().get();
        glass = moduleManager().getModule<Glass>().get();
    }

    Torch* torch{};
    Glass* glass{};
};

TEST_F(ModuleTest, AKeySwitchesOnItsPressOrForAsLongAsItIsHeld) {
    torch->setKey(67);
    for (const bool pressed : {true, false, true, false}) {
        moduleManager().fireKeybindKey(67, pressed);
        moduleManager().fireKeybindKey(72, pressed);
    }
    EXPECT_EQ(torch->switches, "+-");
    EXPECT_EQ(glass->switches, "+-+-");
}

TEST_F(ModuleTest, ASwitchIsLoggedAndShownUnlessSomethingSpeaksAgainst) {
    Module& menu = *moduleManager().getModule<ClickGuiMod>();
    Module& cards = *moduleManager().getModule<Notifications>();
    cards.setEnabled(true);
    torch->setEnabled(true);
    EXPECT_THAT(takeNotifications(), IsEmpty()) << "there is no player";
    EXPECT_THAT(log(), HasSubstr("Enabled Torch"));

    game.enterWorld();
    torch->setEnabled(true);
    EXPECT_THAT(takeNotifications(), IsEmpty()) << "it is on already";
    torch->toggle();
    torch->toggle();
    EXPECT_THAT(takeNotifications(), ElementsAre("Notification: Disabled Torch", "Notification: Enabled Torch"));

    currentScreen.name = screenName::start;
    torch->toggle();
    currentScreen.name = screenName::hud;
    glass->setEnabled(true);
    EXPECT_THAT(log(), Not(HasSubstr("Glass")));
    menu.setEnabled(true);
    takeNotifications();
    torch->toggle();
    menu.enabled.set(false);
    cards.enabled.set(false);
    torch->toggle();
    EXPECT_THAT(takeNotifications(), IsEmpty());
    EXPECT_EQ(torch->switches, "+-+-+-");
}

TEST_F(ModuleTest, AServerCanBlockAModule) {
    torch->addBlockedServer("hive");
    game.connection.serverAddress = "play.hive.example";
    EXPECT_FALSE(torch->isBlocked("")) << "nobody is there";
    EXPECT_TRUE(torch->isBlocked("hive")) << "an address counts without a player";
    EXPECT_FALSE(torch->isBlocked("hiv"));

    game.enterWorld();
    torch->setEnabled(true);
    EXPECT_FALSE(torch->isEnabled());
    EXPECT_EQ(torch->switches, "");
    torch->printMessage("lit {}");
    EXPECT_THAT(takeChat(), ElementsAre("§cTorch is blocked on this server!", "[Torch]: lit {}"));

    game.sender.connection = nullptr;
    EXPECT_FALSE(torch->isBlocked(""));
    game.sender.connection = &game.connection;
    game.connection.serverAddress = "elsewhere.example";
    torch->setEnabled(true);
    glass->setEnabled(true);
    game.connection.serverAddress = "play.hive.example";
    moduleManager().disableBlocked("");
    EXPECT_EQ(torch->switches, "+-");
    EXPECT_TRUE(glass->isEnabled());
    EXPECT_THAT(takeNotifications(), ElementsAre("Module blocked:Torch is blocked on this server!"));

    glass->addBlockedServer("");
    EXPECT_TRUE(glass->isBlocked("")) << "an empty text is in every address";
}

TEST_F(ModuleTest, SettingsGoOutAndComeBack) {
    EXPECT_EQ(torch->shapes.current().name, "round") << "no seventh entry to be the default";
    EXPECT_EQ(torch->getSetting("key"), nullptr);
    EXPECT_FALSE(torch->getSetting("Count")->isShown());
    torch->size = 1.5F;
    EXPECT_TRUE(torch->getSetting("Count")->isShown());
    torch->setEnabled(true);

    Json config = {{"Torch", {{"left over", 1}}}, {"other", 5}};
    torch->save(config);
    EXPECT_EQ(config.dump(), R"({"Torch":{"Count":3,"Shape":0,"Size":1.5,"Text color":{"alpha":1.0,"blue":1.0,)"
                             R"("green":1.0,"red":1.0},"Visible":true,"enabled":true,"favorite":false,"fuel":"wood",)"
                             R"("keybind":71},)"
                             R"("other":5})");

    torch->load(Json::object());
    EXPECT_EQ(torch->size, 1.0F);
    torch->load(config);
    EXPECT_EQ(torch->size, 1.5F);
    torch->load(config);
    EXPECT_EQ(torch->switches, "+-+") << "a load that changes nothing switches nothing";

    Module& menu = *moduleManager().getModule<ClickGuiMod>();
    menu.load(Json{{"ClickGui", {{"enabled", true}}}});
    EXPECT_FALSE(menu.isEnabled());
}

TEST_F(ModuleTest, AValueThatDoesNotReadLeavesDefaults) {
    torch->size = 2.0F;
    const Json config = Json::parse(R"({"Torch":{"enabled":true,"Size":1.7,"Count":"many"}})");
    EXPECT_THROW(torch->load(config), Json::type_error);
    EXPECT_EQ(torch->size, 1.0F);
    EXPECT_FALSE(torch->isEnabled());
    EXPECT_EQ(torch->switches, "");
}

TEST_F(ModuleTest, AnOwnValueThatDoesNotReadIsKnownBeforeTheSwitch) {
    torch->load(Json::parse(R"({"Torch":{"Size":1.7,"fuel":"oil"}})"));
    EXPECT_EQ(torch->fuel, "oil");
    EXPECT_THROW(torch->load(Json::parse(R"({"Torch":{"enabled":true,"Size":1.7,"fuel":5}})")), Json::type_error);
    EXPECT_EQ(torch->switches, "") << "it was never on";
    EXPECT_EQ(torch->size, 1.0F);
    EXPECT_EQ(torch->fuel, "wood");
}

} // namespace
} // namespace velmor
