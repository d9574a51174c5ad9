#include "tests/ui/UiFixture.h"

#include <cmath>

PlatformServices platformServices{};

namespace velmor {

UiFixture::UiFixture() {
    steadyMillisNow = 0;
    systemMillisNow = 0;
    platformServices.steadyNanoseconds = [] { return steadyMillisNow * 1'000'000; };
    platformServices.systemMilliseconds = [] { return systemMillisNow; };
    client.lastTickMark = 0;
    game.beginPass();
}

std::vector<DrawnVertex> UiFixture::takeVertices() {
    std::vector<DrawnVertex> vertices;
    for (DrawnBatch& batch : takeBatches()) {
        vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    }
    return vertices;
}

testing::AssertionResult near(const Points& found, const Points& wanted) {
    constexpr float tolerance = 1e-4F;
    if (found.size() != wanted.size()) {
        return testing::AssertionFailure() << found.size() << " points, not " << wanted.size();
    }
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (!(std::hypot(found[i].x - wanted[i].x, found[i].y - wanted[i].y) < tolerance)) {
            return testing::AssertionFailure() << "point " << i << " is (" << found[i].x << ", " << found[i].y
                                               << "), not (" << wanted[i].x << ", " << wanted[i].y << ")";
        }
    }
    return testing::AssertionSuccess();
}

} // namespace velmor
