#include "sandbox/entries/Entries.h"
#include "sandbox/game/Game.h"
#include "tests/client/ClientFixture.h"

namespace velmor::test {
namespace {

using nlohmann::json;

/// Slots are numbered as for `give`; the window is 1280 by 720, at two pixels a unit.
class JavaInventoryTest : public ClientTest {
protected:
    /// The inventory of a new world, with these in the first slot of the hotbar and in another one.
    void open(const std::string& inHotbar, int slot, const std::string& inSlot) {
        play("world enter\nrun 2");
        if (!inSlot.empty()) {
            run("give " + std::to_string(slot) + ' ' + inSlot);
        }
        if (!inHotbar.empty()) {
            run("give 0 " + inHotbar);
        }
        play("screen inventory_screen\nrun 1");
        hover(slot);
    }
    void hover(int slot) {
        const bool isArmor = slot >= 37;
        const int column = isArmor ? 0 : slot % 9;
        const int row = isArmor ? slot - 37 : slot < 9 ? 3 : slot / 9 - 1;
        run("mouse " + std::to_string((isArmor ? 440 : 496) + 36 * column) + ' ' + std::to_string(284 + 36 * row));
    }
    std::string at(int slot) {
        const json value = run("get slot." + std::to_string(slot)).at("value");
        return value.is_null() ? "" : value.at("item").get<std::string>();
    }
    /// Long enough for an update of the screen to see it.
    void pressOne() { play("key 49 down\nrun 4\nkey 49 up\nrun 4"); }
};

TEST_F(JavaInventoryTest, TheKeyOfASlotChangesItsItemForTheHoveredOne) {
    const struct {
        const char* name;
        int slot;
        std::string inSlot;
        std::string inHotbar;
        bool moves;
    } rows[] = {
        {"out of the inventory", 13, "stone", "", true},
        {"into the inventory", 35, "", "stone", true},
        {"within the hotbar", 5, "dirt", "", true},
        {"its own slot", 0, "stone", "stone", false},
        {"a swap", 9, "dirt", "stone", true},
        {"nothing at all", 13, "", "", false},
        {"put on", 37, "", "iron_helmet", true},
        {"taken off", 40, "iron_boots", "", true},
        {"another one put on", 38, "iron_chestplate", "golden_chestplate", true},
        {"the head is no place for boots", 37, "", "iron_boots", false},
        {"leggings are not changed for a stone", 39, "iron_leggings", "stone", false},
    };
    start({{"JavaInventory", on({{"Animation", true}})}});
    int animations = 0;
    for (const auto& row : rows) {
        open(row.inHotbar, row.slot, row.inSlot);
        pressOne();
        EXPECT_EQ(at(0), row.moves ? row.inSlot : row.inHotbar) << row.name;
        EXPECT_EQ(at(row.slot), row.moves ? row.inHotbar : row.inSlot) << row.name;
        animations += row.moves && (row.inSlot.empty() || row.inHotbar.empty()) ? 1 : 0;
        EXPECT_EQ(view().at("slotAnimations"), animations) << row.name;
    }
}

TEST_F(JavaInventoryTest, TheKeysAreThoseOfTheGamesHotbar) {
    const struct {
        const char* binds;
        const char* down;
        const char* up;
        bool moves;
    } rows[] = {
        {"keyboard.key.hotbar.1 [70]", "key 70 down", "key 70 up", true},
        {"keyboard.key.hotbar.1 [70]", "key 49 down", "key 49 up", false},
        {"keyboard.key.hotbar.1 [-98]", "mouse down 2", "mouse up 2", true},
        {"gamepad.key.hotbar.1 [5]", "pad button 5 down", "pad button 5 up", true},
        {"gamepad.key.hotbar.1 [-99]", "pad trigger 1 1", "pad trigger 1 0", true},
        {"gamepad.key.hotbar.1 [5]", "pad button 5 down\nset input.mode 1", "pad button 5 up", false},
        {"keyboard.key.hotbar.1 [2147483647]", "key 49 down", "key 49 up", false},
        {"keyboard.key.hotbar.1 [-2147483648]", "key 49 down", "key 49 up", false},
        {"gamepad.key.hotbar.1 [-2147483648]", "pad button 5 down", "pad button 5 up", false},
        {"keyboard.key.hotbar.1 [0]", "key 49 down", "key 49 up", false},
        {"keyboard.key.hotbar.1 [-100]", "mouse down 2", "mouse up 2", false},
        {"keyboard.key.hotbar.1 []", "key 49 down", "key 49 up", false},
    };
    start({{"JavaInventory", on()}});
    for (const auto& row : rows) {
        open("", 13, "stone");
        play(std::string("set ") + row.binds + '\n' + row.down + "\nrun 4\n" + row.up + "\nrun 4");
        EXPECT_EQ(at(row.moves ? 0 : 13), "stone") << row.binds << ", " << row.down;
    }
    writeConfig({{"JavaInventory", on({{"Custom binds", false}})}});
    run("chat .config load default");
    open("", 13, "stone");
    pressOne();
    EXPECT_EQ(at(0), "stone") << "1 to 9, whatever the game has";
}

TEST_F(JavaInventoryTest, AHeldKeyMovesOnceAndNothingBackInPlay) {
    start({{"JavaInventory", on()}});
    for (const char* const hudIsHidden : {"false", "true"}) {
        open("", 13, "stone");
        play("give 14 dirt\nkey 49 down\nrun 30");
        EXPECT_EQ(at(0), "stone");
        hover(14);
        play("run 30\nkey 50 down\nrun 4\nkey 50 up");
        EXPECT_EQ(at(0), "stone");
        EXPECT_EQ(at(1), "dirt") << "each key has a turn of its own";
        play("key 49 up\nrun 4\nmouse 10 10");
        pressOne();
        EXPECT_EQ(at(14), "stone") << "the game doesn't tell that the pointer has left the slot";
        play(std::string("set options.444 ") + hudIsHidden + "\nscreen close\nrun 2\nscreen inventory_screen\nrun 2");
        pressOne();
        EXPECT_EQ(at(14), "stone") << "no slot is hovered";
    }
}

TEST_F(JavaInventoryTest, WhatASlotRefusesStaysWhereItWas) {
    start({{"JavaInventory", on()}});
    open("stone", 13, "");
    const std::string container = "result_items";
    for (const std::int32_t slot : {0, -2147483647 - 1, 2147483647}) {
        game_hoverContainerSlot(&sandbox::game().inventory, &container, slot);
        pressOne();
        EXPECT_EQ(at(0), "stone");
        EXPECT_EQ(sandbox::game().inventory.onPointer.name, "");
    }
}

} // namespace
} // namespace velmor::test
