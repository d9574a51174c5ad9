#include "tests/sandbox/script/Script.h"

#include "core/host/Components.h"
#include "core/host/EntityAccess.h"
#include "sandbox/game/Game.h"

namespace sandbox {
namespace {

TEST(Entities, AStaleIdFindsNothingAndPlacesAreUsedAgain) {
    Entities entities;
    // As the client goes about it.
    const auto find = [&](velmor::EntityId id) { return velmor::getComponent<velmor::FuseComponent>(entities, id); };
    std::vector<velmor::EntityId> ids;
    for (int i = 0; i < 5000; ++i) {
        ids.push_back(entities.create());
        entities.ensure<velmor::FuseComponent>(ids.back()).ticks = i;
    }
    EXPECT_EQ(find(ids[4999])->ticks, 4999);
    EXPECT_EQ(find(entities.create()), nullptr);
    entities.destroy(ids[300]);
    EXPECT_EQ(find(ids[300]), nullptr);
    const velmor::EntityId next = entities.create();
    EXPECT_EQ(next & velmor::entityIndexMask, ids[300] & velmor::entityIndexMask);
    EXPECT_EQ(find(next), nullptr);
}

TEST(Game, ActorsAreRenderedEachWithWhatIsItsOwn) {
    Script script;
    script("world enter");
    const int zombie = script("spawn zombie 8 70 20 nameTag=\"Bob\"")["id"];
    script("spawn tnt 9 70 20");
    script("spawn item 7 70 20 item=\"stone\"");
    const auto actors = [&] { return script.view("actors"); };
    EXPECT_EQ(actors()[0]["nameTag"], "Bob");
    script("packet 27 event=2 actorId=" + std::to_string(zombie));
    EXPECT_EQ(actors()[0]["overlay"][0], 1);
    EXPECT_NE(actors()[2]["spin"], actors()[2]["spin"]);
    script("run 240");
    EXPECT_EQ(actors().size(), 2U) << "the fuse is 80 ticks long";
}

TEST(Game, AFigureHasNoHoles) {
    Script script;
    script("world enter");
    script("set options.3 1");
    for (const char* const type : {"zombie", "cow", "chicken", "slime", "somebody"}) {
        script(std::string("spawn ") + type + " 8 70 20");
    }
    script("run 1");
    std::size_t figures = 0;
    const auto frame = script("query frame");
    for (const auto& op : frame["world"]) {
        if (op["material"] == "entity") {
            ++figures;
            for (const auto& vertex : op["vertices"]) {
                EXPECT_GT(vertex[6], 0) << "alpha of figure " << figures;
            }
        }
    }
    EXPECT_EQ(figures, 6U) << "the player is seen from behind";
}

TEST(Game, TheInventoryShowsWhatItHasAndLosesNothing) {
    Script script;
    for (const char* const line : {"world enter", "give 0 stone count=7", "give 9 dirt", "give 39 iron_leggings",
                                   "screen inventory_screen", "mouse 440 356"}) {
        script(line);
    }
    EXPECT_EQ(script.view("hoveredSlot"), "armor_items:2");
    std::string shown;
    const auto frame = script("query frame");
    for (const auto& op : frame["ops"]) {
        if (op["op"] == "item") {
            shown += op["item"].get<std::string>() + ' ' + op["x"].dump() + ' ' + op["y"].dump() + '\n';
        }
    }
    EXPECT_EQ(shown, "dirt 240.0 134.0\nstone 240.0 188.0\niron_leggings 212.0 170.0\n");
    InventoryController& inventory = game().inventory;
    inventory.take({"armor_items", 2});
    inventory.take({"hotbar_items", 0});
    inventory.place({"inventory_items", 0});
    script("screen close");
    EXPECT_EQ(script("get slot.0")["value"]["count"], 7);
    EXPECT_EQ(script("get slot.1")["value"]["item"], "iron_leggings") << "in the first free slot";
}

} // namespace
} // namespace sandbox
