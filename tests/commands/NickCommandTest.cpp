#include "core/CurrentScreen.h"
#include "modules/ModuleManager.h"
#include "modules/gameplay/chat/Nick.h"
#include "modules/gameplay/world/Waypoints.h"
#include "tests/commands/CommandsFixture.h"

#include <gmock/gmock.h>

namespace velmor::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class NickCommandTest : public CommandsFixture {
protected:
    Nick& nick = *moduleManager().getModule<Nick>();

    std::string drawn(std::string text) {
        nick.rewriteText(text);
        return text;
    }
};

TEST_F(NickCommandTest, TheUserIsCalledByHisNickname) {
    EXPECT_EQ(drawn("<Steve> hi, Steven"), "<§oNicked§r> hi, §oNicked§rn");
    EXPECT_THAT(run(".nick"), ElementsAre("§c§lUsage: §r.nick <name>"));
    EXPECT_THAT(run(".nick §bBig§r $& Al"), ElementsAre("§aSuccessfully set nickname to §bBig§r $& Al",
                                                        "§eEnable the Nick module to nick yourself!"));
    nick.setEnabled(true);
    EXPECT_THAT(run(".nick §bBig§r $& Al"), testing::SizeIs(1));
    restart();
    EXPECT_EQ(drawn("Steve"), "§o§bBig§r§o $& Al§r");
    EXPECT_EQ(drawn("Alex"), "Alex");
}

// So many that moving the rest of the text for each would take longer than a test may.
constexpr std::size_t manyCodes = 8'000'000;

std::string manyTimes(std::string_view code) {
    std::string text;
    for (std::size_t i = 0; i < manyCodes; ++i) {
        text += code;
    }
    return text;
}

TEST_F(NickCommandTest, NeitherANicknameNorAPlaceTakesLongForItsCodes) {
    run(".nick " + manyTimes("§r"));
    EXPECT_TRUE(nick.nickname() == manyTimes("§r§o"));
    run(".wp add Ho" + manyTimes("§a") + "me§");
    EXPECT_NE(moduleManager().getModule<Waypoints>()->store->find("Home"), std::nullopt);
}

TEST_F(NickCommandTest, ANameThatIsCutShortIsKnownOnItsScreenAlone) {
    const struct {
        const char* screen;
        const char* text;
        const char* drawn;
    } rows[] = {
        {"start_screen", "Stev...", "Nicked"},
        {"start_screen", "Alex...", "Alex..."},
        {"start_screen", "Steve", "§oNicked§r"},
        {"hud_screen", "Stev...", "Stev..."},
    };
    for (const auto& row : rows) {
        currentScreen.name = row.screen;
        EXPECT_EQ(drawn(row.text), row.drawn) << row.screen << ": " << row.text;
    }
}

TEST_F(NickCommandTest, AnyNameCanBeLivedWith) {
    game.user.displayName = "a.c"; // a text, and no expression
    EXPECT_EQ(drawn("abc a.c"), "abc §oNicked§r");
    game.user.displayName = "((";
    EXPECT_EQ(drawn("(("), "§oNicked§r");
    game.game.user = nullptr;
    nick.setEnabled(true);
    EXPECT_THAT(takeChat(), ElementsAre(HasSubstr("§cAn internal error occurred and Nick cannot be used.")));
    EXPECT_TRUE(nick.isEnabled());
    EXPECT_EQ(drawn("Steve"), "Steve");
    game.user.displayName = "Steve";
    game.game.user = &game.user; // signs in later
    EXPECT_EQ(drawn("Steve"), "§oNicked§r");
}

} // namespace
} // namespace velmor::test
