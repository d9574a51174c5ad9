#include "core/signatures/AnchorChoice.h"

#include "core/signatures/AnchorFilter.h"
#include "core/signatures/ByteFrequencies.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace velmor {
namespace {

/// To weigh more than a pattern's rarest anchors takes longer than it saves.
constexpr std::size_t anchorsWeighed = 4;

struct RatedAnchor {
    float share;
    std::size_t offset;
    AnchorSets sets;
};

struct Bucket {
    AnchorSets sets{};
    float cost = 0;
    float anchors = 0;

    /// How many candidates there would be, times what it takes to compare one with each anchor.
    [[nodiscard]] float costWith(const AnchorSets& anchor, const ByteFrequencies& frequencies) const {
        constexpr float costOfCandidate = 8;
        return frequencies.share(sets | anchor) * (costOfCandidate + anchors + 1);
    }
};

/// Rarest first.
std::vector<RatedAnchor> rarestAnchors(std::span<const Cell> cells, const ByteFrequencies& frequencies) {
    std::vector<RatedAnchor> anchors;
    for (std::size_t offset = 0; offset + anchorSize <= cells.size(); ++offset) {
        const AnchorSets sets = anchorSets(Anchor(cells.subspan(offset, anchorSize)));
        anchors.push_back({frequencies.share(sets), offset, sets});
    }
    std::sort(anchors.begin(), anchors.end(), [](const auto& a, const auto& b) { return a.share < b.share; });
    anchors.resize(std::min(anchors.size(), anchorsWeighed));
    return anchors;
}

} // namespace

std::vector<AnchorChoice> chooseAnchors(std::span<const std::byte> code,
                                        const std::vector<std::span<const Cell>>& patterns) {
    const ByteFrequencies frequencies(code);
    std::vector<std::vector<RatedAnchor>> anchors;
    for (const std::span<const Cell> cells : patterns) {
        anchors.push_back(rarestAnchors(cells, frequencies));
    }
    // Those that have only common anchors come first: the others can still adapt to the buckets that these shape.
    std::vector<std::size_t> order(patterns.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return anchors[a].front().share > anchors[b].front().share; });

    std::array<Bucket, AnchorFilter::bucketCount> buckets;
    std::vector<AnchorChoice> choices(patterns.size());
    for (const std::size_t pattern : order) {
        float least = std::numeric_limits<float>::infinity();
        for (const RatedAnchor& anchor : anchors[pattern]) {
            for (std::size_t bucket = 0; bucket < buckets.size(); ++bucket) {
                const float increase = buckets[bucket].costWith(anchor.sets, frequencies) - buckets[bucket].cost;
                if (increase < least) {
                    least = increase;
                    choices[pattern] = {anchor.offset, bucket, anchor.sets};
                }
            }
        }
        Bucket& bucket = buckets[choices[pattern].bucket];
        bucket.sets = bucket.sets | choices[pattern].accepted;
        bucket.cost += least;
        ++bucket.anchors;
    }
    return choices;
}

} // namespace velmor
