#pragma once

#include "tests/support/TestHost.h"
#include "tests/ui/StandInGame.h"

#include <gtest/gtest.h>

namespace velmor {

/// Within a pass of the stand-in game, at a time that the test sets.
class UiFixture : public testing::Test {
protected:
    UiFixture();

    /// What was drawn since the last call, joined over all batches.
    std::vector<DrawnVertex> takeVertices();
    std::vector<DrawnBatch> takeBatches() { return std::exchange(game.tessellator.batches, {}); }
    std::vector<DrawnText> takeTexts() { return std::exchange(game.context.texts, {}); }

    static void setSteadyMillis(std::int64_t now) { steadyMillisNow = now; }
    static void setSystemMillis(std::int64_t now) { systemMillisNow = now; }

    StandInGame game;

private:
    static inline std::int64_t steadyMillisNow;
    static inline std::int64_t systemMillisNow;
};

using Points = std::vector<Vec2>;

[[nodiscard]] inline Points placesOf(const std::vector<DrawnVertex>& vertices) {
    Points places;
    for (const DrawnVertex& vertex : vertices) {
        places.push_back({vertex.x, vertex.y});
    }
    return places;
}

/// A tolerance that lets cosines through.
[[nodiscard]] testing::AssertionResult near(const Points& found, const Points& wanted);

} // namespace velmor
