#include "core/signatures/PatternSet.h"

#include "core/signatures/AnchorFilter.h"
#include "core/signatures/AnchorGroup.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <future>

namespace velmor {
namespace {

constexpr std::size_t blockSize = 256 * 1024;

} // namespace

/// What one thread does, with a filter of its own for the patterns that are still open.
class PatternSet::Worker {
public:
    explicit Worker(PatternSet& set) : set_(set) {}

    /// Blocks are taken in order, and one that is begun is searched to its end. So when every pattern has a match, no
    /// lower one can be left in the blocks that nobody has taken.
    void run() {
        std::size_t openBefore = 0;
        while (const std::size_t open = set_.open_.load(std::memory_order_relaxed)) {
            const std::size_t begin = set_.nextBlock_.fetch_add(1, std::memory_order_relaxed) * blockSize;
            if (begin >= set_.placeCount()) {
                return;
            }
            if (open != openBefore) {
                collectAnchors(begin);
                openBefore = open;
            }
            searchBlock(begin, std::min(begin + blockSize, set_.placeCount()));
        }
    }

private:
    /// Of the patterns that are open at the place `begin`.
    void collectAnchors(std::size_t begin) {
        std::array<AnchorSets, AnchorFilter::bucketCount> accepted{};
        for (auto& groups : buckets_) {
            groups.clear();
        }
        for (std::size_t pattern = 0; pattern < set_.patterns_.size(); ++pattern) {
            if (!set_.isOpen(pattern, begin)) {
                continue;
            }
            const AnchorChoice& choice = set_.anchors_[pattern];
            accepted[choice.bucket] = accepted[choice.bucket] | choice.accepted;
            std::vector<AnchorGroup>& groups = buckets_[choice.bucket];
            if (groups.empty() || groups.back().isFull()) {
                groups.emplace_back();
            }
            groups.back().add(pattern, Anchor(set_.patterns_[pattern].subspan(choice.offset, anchorSize)));
        }
        filter_ = AnchorFilter(accepted);
    }

    void searchBlock(std::size_t begin, std::size_t end) {
        for (; begin < end; begin += AnchorFilter::chunkSize) {
            filter_.find(set_.code_.data() + begin, std::min(AnchorFilter::chunkSize, end - begin), candidates_);
            for (std::size_t i = 0; i < candidates_.count; ++i) {
                const std::size_t offset = candidates_.offsets[i];
                compareAnchors(begin + offset, candidates_.bucketsAt(offset));
            }
        }
    }

    void compareAnchors(std::size_t place, unsigned buckets) {
        std::uint32_t bytes;
        static_assert(sizeof bytes == anchorSize);
        std::memcpy(&bytes, set_.code_.data() + place, sizeof bytes);
        for (; buckets != 0; buckets &= buckets - 1) {
            for (const AnchorGroup& group : buckets_[static_cast<std::size_t>(std::countr_zero(buckets))]) {
                for (unsigned matches = group.matches(bytes); matches != 0; matches &= matches - 1) {
                    set_.verify(group.pattern(std::countr_zero(matches)), place);
                }
            }
        }
    }

    PatternSet& set_;
    AnchorFilter filter_;
    std::array<std::vector<AnchorGroup>, AnchorFilter::bucketCount> buckets_;
    AnchorFilter::Candidates candidates_;
};

PatternSet::PatternSet(std::span<const std::byte> code, std::vector<std::span<const Cell>> patterns)
    : code_(code), patterns_(std::move(patterns)), anchors_(chooseAnchors(code_, patterns_)),
      matches_(patterns_.size()), open_(patterns_.size()) {
    for (std::atomic<std::size_t>& match : matches_) {
        match.store(noMatch, std::memory_order_relaxed);
    }
}

void PatternSet::search(unsigned threads) {
    const auto work = [this] { Worker(*this).run(); };
    const std::size_t blocks = (placeCount() + blockSize - 1) / blockSize;
    std::vector<std::future<void>> others;
    while (others.size() + 1 < std::min<std::size_t>(threads, blocks)) {
        // Without a launch policy: where the system has no thread left, the task runs in get().
        others.push_back(std::async(work));
    }
    work();
    for (std::future<void>& other : others) {
        other.get();
    }
}

const std::byte* PatternSet::match(std::size_t index) const {
    const std::size_t lowest = matches_[index].load(std::memory_order_relaxed);
    return lowest == noMatch ? nullptr : code_.data() + lowest;
}

/// The places of the code that leave room for an anchor.
std::size_t PatternSet::placeCount() const {
    return code_.size() - std::min(code_.size(), anchorSize - 1);
}

/// Whether the pattern's anchor at or behind `place` could belong to a lower match than the known one.
bool PatternSet::isOpen(std::size_t pattern, std::size_t place) const {
    return place < matches_[pattern].load(std::memory_order_relaxed) + anchors_[pattern].offset;
}

/// Compares the whole pattern, of which the anchor matches at `place`, and keeps the match if it is the lowest so far.
void PatternSet::verify(std::size_t pattern, std::size_t place) {
    const std::span<const Cell> cells = patterns_[pattern];
    const std::size_t start = place - anchors_[pattern].offset; // In front of the code it wraps, beyond noMatch.
    std::atomic<std::size_t>& lowest = matches_[pattern];
    std::size_t known = lowest.load(std::memory_order_relaxed);
    if (start >= known || cells.size() > code_.size() - start || !matchesAt(code_.data() + start, cells)) {
        return;
    }
    while (start < known && !lowest.compare_exchange_weak(known, start, std::memory_order_relaxed)) {
    }
    if (known == noMatch) {
        open_.fetch_sub(1, std::memory_order_relaxed);
    }
}

} // namespace velmor
