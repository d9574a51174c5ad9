#include "tests/client/ClientFixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <gmock/gmock.h>
#include <map>
#include <random>
#include <set>
#include <utility>

namespace velmor::test {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

using Place = std::array<double, 3>;
/// Red, green, blue and alpha.
using Colour = std::array<double, 4>;

double rounded(double value) {
    return std::round(value * 100) / 100 + 0.0;
}

struct Corner {
    Place place;
    Colour colour;
};

using Line = std::pair<Place, Place>;

/// What the modules draw into the world, in its own coordinates, of a player who floats where the test puts him.
class WorldOverlaysTest : public ClientTest {
protected:
    void start(const json& modules) {
        writeConfig(modules);
        startInWorld();
    }

    /// Puts the player there, and draws the frame that all of the following is about.
    void drawFrom(const std::string& place) { play("set player.position " + place + "\nrun 1"); }

    std::vector<json> batches() {
        std::vector<json> found;
        json frame = run("query frame");
        for (auto& op : frame.at("world")) {
            if (op.at("by") == "client") {
                found.push_back(std::move(op));
            }
        }
        return found;
    }

    std::vector<Corner> corners(const json& batch) {
        const auto camera = run("query view").at("cameraPosition").get<Place>();
        std::vector<Corner> all;
        for (const json& v : batch.at("vertices")) {
            all.push_back({{}, {v[3], v[4], v[5], rounded(v[6])}});
            for (std::size_t axis = 0; axis < 3; ++axis) {
                all.back().place[axis] = rounded(v[axis].get<double>() + camera[axis]);
            }
        }
        return all;
    }

    /// Of the only batch: what is seen of it, by colours.
    std::map<Colour, std::vector<Line>> lines() {
        const auto all = batches();
        EXPECT_EQ(all.size(), 1U);
        EXPECT_EQ(all.at(0).at("primitive"), 4);
        EXPECT_EQ(all.at(0).at("material"), "world_overlay_lines");
        const auto ends = corners(all.at(0));
        std::map<Colour, std::vector<Line>> seen;
        for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
            const auto& [from, to] = std::pair(ends[i], ends[i + 1]);
            if (from.colour[3] > 0 && to.colour[3] > 0) {
                EXPECT_EQ(from.colour, to.colour);
                seen[from.colour].emplace_back(from.place, to.place);
            } else if (from.colour[3] != to.colour[3]) {
                EXPECT_EQ(from.place, to.place) << "nothing fades between two lines";
            }
        }
        return seen;
    }
};

json colour(double red, double green, double blue, double alpha) {
    return {{"red", red}, {"green", green}, {"blue", blue}, {"alpha", alpha}};
}

TEST_F(WorldOverlaysTest, LinesStandAroundTheChunkAndShowItsCubes) {
    constexpr Colour yellow{1, 1, 0, 1};
    constexpr Colour red{1, 0, 0, 1};
    constexpr Colour blue{0.25, 0.25, 1, 1};
    constexpr Colour border{0, 0, 0, 1};
    constexpr Colour pale{0, 0, 0, 0.61};
    const json black = colour(0, 0, 0, 1);
    const struct {
        const char* name;
        int dimension;
        json settings;
        std::map<Colour, std::size_t> wanted;
    } rows[] = {
        {"as it comes", 0, {}, {{yellow, 28 + 193 * 4}, {red, 12}, {blue, 4 + 25 * 4}}},
        {"a lower world", 1, {}, {{yellow, 28 + 65 * 4}, {red, 12}, {blue, 4 + 9 * 4}}},
        {"with cells",
         2,
         {{"Show cell borders", true}, {"Cell border color", black}},
         {{yellow, 16 + 96 * 4}, {pale, 12}, {border, 33 * 4}, {red, 12}, {blue, 4 + 17 * 4}}},
        {"cells alone",
         0,
         {{"Show cell borders", true}, {"Show grid", false}, {"Cell border color", black}},
         {{pale, 12}, {border, 49 * 4}, {red, 12}, {blue, 4 + 25 * 4}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        json settings = row.settings;
        settings["enabled"] = true;
        start({{"ChunkBorders", settings}});
        run("dimension " + std::to_string(row.dimension));
        drawFrom("[-5.5,250.3,20.5]");
        auto seen = lines();
        std::map<Colour, std::size_t> counts;
        for (const auto& [shade, all] : seen) {
            counts[shade] = all.size();
        }
        EXPECT_EQ(counts, row.wanted);
        if (row.dimension == 0) {
            EXPECT_THAT(seen[red], testing::Contains(Line{{-32, -64, 0}, {-32, 320, 0}}));
            EXPECT_THAT(seen[blue], testing::Contains(Line{{-16, -64, 16}, {-16, 320, 16}}));
            EXPECT_THAT(seen[blue], testing::Contains(Line{{-16, 64, 16}, {0, 64, 16}}));
            EXPECT_THAT(seen[blue], testing::Contains(Line{{-16, 320, 32}, {-16, 320, 16}}));
        }
        eject();
        run("run 1");
        EXPECT_THAT(batches(), IsEmpty());
        run("world leave");
    }
}

using Chunk = std::pair<std::int32_t, std::int32_t>;

/// By the generator of the standard library.
std::set<Chunk> slimeChunksAround(Chunk middle, std::int32_t radius) {
    std::set<Chunk> found;
    for (std::int32_t x = middle.first - radius; x <= middle.first + radius; ++x) {
        for (std::int32_t z = middle.second - radius; z <= middle.second + radius; ++z) {
            std::mt19937 generator(static_cast<std::uint32_t>(x) * 0x1F1F1F1FU ^ static_cast<std::uint32_t>(z));
            if (generator() % 10 == 0) {
                found.emplace(x, z);
            }
        }
    }
    return found;
}

TEST_F(WorldOverlaysTest, AreasShowWhereSlimesComeUp) {
    constexpr std::size_t trianglesOfAChunk = 10;
    const struct {
        const char* name;
        json radius;
        std::int32_t wantedRadius;
        double offset;
    } rows[] = {
        {"below", 5, 5, -64},
        {"level with the eyes", 5, 5, 0},
        {"above", 2, 2, 10},
        {"a radius that is too small", -7, 1, -64},
        {"one that is too large", 99999, 32, -64},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        start({{"SlimeChunk",
                {{"enabled", true},
                 {"Radius", row.radius},
                 {"Vertical camera offset", row.offset},
                 {"Color", colour(0, 1, 0, 0.25)},
                 {"Outline thickness", 0.75}}}});
        // A step into the next chunk, and far away; what is known of the places before is of use or none.
        for (const Chunk& middle : {Chunk{0, 0}, Chunk{-1, 1}, Chunk{-1, 2}, Chunk{6000, -70}}) {
            drawFrom("[" + std::to_string(middle.first * 16 + 3) + ",250," + std::to_string(middle.second * 16) + "]");
            const auto wanted = slimeChunksAround(middle, row.wantedRadius);
            const auto all = batches();
            ASSERT_EQ(all.size(), wanted.empty() ? 0U : 1U);
            if (wanted.empty()) {
                continue;
            }
            EXPECT_EQ(all[0].at("primitive"), 2);
            const auto ends = corners(all[0]);
            ASSERT_EQ(ends.size(), wanted.size() * trianglesOfAChunk * 3);
            std::map<Chunk, double> areas;
            for (std::size_t i = 0; i < ends.size(); i += 3) {
                const auto& [a, b, c] = std::tuple(ends[i].place, ends[i + 1].place, ends[i + 2].place);
                const double upwards = (b[2] - a[2]) * (c[0] - a[0]) - (b[0] - a[0]) * (c[2] - a[2]);
                EXPECT_EQ(upwards<0, row.offset> 0) << "it faces the camera";
                const auto chunkAt = [&](std::size_t axis) {
                    return static_cast<std::int32_t>(std::floor((a[axis] + b[axis] + c[axis]) / 48));
                };
                const bool isInner = ends[i].colour == Colour{0, 1, 0, 0.25};
                areas[{chunkAt(0), chunkAt(2)}] += isInner ? std::abs(upwards) / 2 : 0;
            }
            for (const Chunk& chunk : wanted) {
                EXPECT_NEAR(areas[chunk], 14.5 * 14.5, 0.6) << chunk.first << ", " << chunk.second;
            }
            EXPECT_EQ(areas.size(), wanted.size());
        }
        eject();
        run("run 1");
        EXPECT_THAT(batches(), IsEmpty());
        run("world leave");
    }
}

TEST_F(WorldOverlaysTest, WhoeverCanBeSeenStandsInABox) {
    constexpr Colour boxes{0.5, 0, 1, 0.75};
    constexpr Colour red{1, 0, 0, 1};
    constexpr Colour blue{0, 0, 1, 1};
    const struct {
        const char* name;
        json settings;
        const char* commands;
        /// Where along x the boxes stand.
        std::vector<double> wanted;
    } rows[] = {
        {"as it comes", {}, "", {3, 5, 17}},
        {"no mobs", {{"Mobs", false}}, "", {5}},
        {"with what was shot", {{"Projectiles", true}}, "", {3, 5, 7, 17}},
        {"players and what was shot", {{"Mobs", false}, {"Projectiles", true}}, "", {5, 7}},
        {"the player himself, from behind", {{"Mobs", false}}, "set options.3 1", {0.5, 5}},
        {"nobody of another world", {}, "world leave\nworld enter", {}},
        {"nor of another dimension", {}, "dimension 2", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        json settings = row.settings;
        settings.update({{"enabled", true},
                         {"Rainbow", false},
                         {"Color", colour(0.5, 0, 1, 0.25)},
                         {"Opacity", 0.75},
                         {"View length", 4.0}});
        start({{"Hitbox", settings}});
        play("spawn zombie 3 250 8 yaw=90 pitch=30\nspawn player 5 250 8 nameTag=\"Bob\" abilities=[5]\n"
             "spawn arrow 7 250 8\nspawn zombie 9 250 8 effects=[14]\nspawn player 11 250 8 abilities=[6]\n"
             "spawn zombie 13 20 8\nspawn player 15 250 8 effects=[14]\nspawn cow 17 250 8 width=2 height=0.5");
        EXPECT_THAT(run("get level.players").at("value"), testing::Contains("Bob"));
        play(std::string("run 1\n") + row.commands);
        drawFrom("[0.5,250,-8]");
        if (row.wanted.empty()) {
            EXPECT_THAT(batches(), IsEmpty());
        } else {
            auto seen = lines();
            std::set<double> middles;
            for (const auto& [from, to] : seen[blue]) {
                middles.insert(from[0]);
            }
            EXPECT_EQ(std::vector<double>(middles.begin(), middles.end()), row.wanted);
            EXPECT_EQ(seen[boxes].size(), 12 * row.wanted.size());
            EXPECT_EQ(seen[red].size(), 12 * row.wanted.size());
            if (row.wanted.front() == 3) {
                // Around the zombie, at its eyes, and where it looks; and around the cow.
                EXPECT_THAT(seen[boxes], testing::Contains(Line{{2.7, 248.38, 7.7}, {3.3, 248.38, 7.7}}));
                EXPECT_THAT(seen[boxes], testing::Contains(Line{{3.3, 248.38, 7.7}, {3.3, 250.18, 7.7}}));
                EXPECT_THAT(seen[red], testing::Contains(Line{{2.7, 250.01, 7.7}, {3.3, 250.01, 7.7}}));
                EXPECT_THAT(seen[red], testing::Contains(Line{{3.3, 250.01, 7.7}, {3.3, 250.03, 7.7}}));
                EXPECT_THAT(seen[blue], testing::Contains(Line{{3, 250, 8}, {-0.46, 248, 8}}));
                EXPECT_THAT(seen[boxes], testing::Contains(Line{{18, 248.97, 7}, {18, 249.47, 7}}));
            }
        }
        eject();
        run("run 1");
        EXPECT_THAT(batches(), IsEmpty());
        play("set options.3 0\nworld leave");
    }
}

TEST_F(WorldOverlaysTest, ABoxGoesWithItsFigureAndWithItsOwner) {
    start({{"Hitbox", {{"enabled", true}, {"keybind", 72}, {"Eye", false}, {"View dir", false}}}});
    play("set options.3 1\nset options.38 false\nkey 87 down\nrun 20\nrun 1 17");
    for (int frame = 0; frame < 6; ++frame) {
        run("run 1 17");
        const auto all = batches();
        ASSERT_EQ(all.size(), 1U);
        // The first corner is the lowest one.
        const json& low = all[0].at("vertices")[0];
        const json figure = run("query view").at("actors").at(0).at("matrix");
        EXPECT_NEAR(low[0].get<double>() + 0.3, figure[12].get<double>(), 0.001);
        EXPECT_NEAR(low[1].get<double>(), figure[13].get<double>(), 0.001);
        EXPECT_NEAR(low[2].get<double>() + 0.3, figure[14].get<double>(), 0.001);
    }
    const auto shade = [&] { return lines().begin()->first; };
    const Colour before = shade();
    run("run 1");
    EXPECT_NE(shade(), before) << "a rainbow";
    play("key 87 up\nset options.3 0\nset player.position [0.5,250,0.5]\nspawn tnt 0.5 250 4\nrun 1");
    EXPECT_EQ(batches().size(), 1U);
    play("set player.position [0.5,250,0.5]\nrun 300");
    EXPECT_THAT(batches(), IsEmpty()) << "it has gone off";
    play("spawn zombie 29999990 250 29999990\nset player.position [29999990,250,29999980]\nrun 1");
    EXPECT_EQ(batches().size(), 1U);
    play("key 72 tap\nrun 1");
    EXPECT_THAT(batches(), IsEmpty()) << "switched off";
}

TEST_F(WorldOverlaysTest, NothingIsKeptOfAWorldThatWasLeft) {
    json modules;
    for (const char* const name : {"ChunkBorders", "SlimeChunk", "Hitbox"}) {
        modules[name] = {{"enabled", true}, {"Radius", 1e300}, {"View length", -1e300}, {"Outline thickness", 1e300}};
    }
    start(modules);
    for (const char* const change :
         {"world leave\nworld enter", "dimension 1", "server play.example.net", "dimension 0",
          "set player.position [3e7,320,-3e7]", "set player.position [-3e7,-3e7,3e7]"}) {
        SCOPED_TRACE(change);
        play(std::string("spawn zombie 3 250 8\nspawn arrow 3 250 9\n") + change + "\nrun 2");
        EXPECT_GE(batches().size(), 2U);
    }
    play("world leave\nrun 2");
    EXPECT_THAT(batches(), IsEmpty());
    eject();
    EXPECT_EQ(codeState().at("text"), true);
}

} // namespace
} // namespace velmor::test
