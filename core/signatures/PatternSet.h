#pragma once

#include "core/signatures/AnchorChoice.h"

#include <atomic>
#include <vector>

namespace velmor {

/// Many patterns that are searched for in the same code, in one pass for all of them.
///
/// Each pattern is looked for by its anchor. The filter finds the places where one may stand; what passes is compared
/// with the anchors of its bucket, and where one matches, with the whole pattern. Workers take the code block by block
/// in address order, and leave out the patterns that have a match below their block. Of the matches found for a
/// pattern the lowest counts. So every result is that of a scan for the pattern alone.
class PatternSet {
public:
    /// Refers to the code and the cells. Every pattern has at least anchorSize cells.
    PatternSet(std::span<const std::byte> code, std::vector<std::span<const Cell>> patterns);

    /// Searches on up to `threads` threads, the calling one among them; none of the others is left when it returns.
    void search(unsigned threads);

    /// The lowest match of pattern `index`; null if there is none. Valid after the search.
    [[nodiscard]] const std::byte* match(std::size_t index) const;

private:
    class Worker;

    [[nodiscard]] std::size_t placeCount() const;
    [[nodiscard]] bool isOpen(std::size_t pattern, std::size_t place) const;
    void verify(std::size_t pattern, std::size_t place);

    std::span<const std::byte> code_;
    std::vector<std::span<const Cell>> patterns_;
    std::vector<AnchorChoice> anchors_;

    static constexpr std::size_t noMatch = ~std::size_t{0} / 2; ///< Far from wrapping when an anchor's offset is added.
    std::vector<std::atomic<std::size_t>> matches_;             ///< The lowest so far, as an offset in the code.
    std::atomic<std::size_t> open_;                             ///< Patterns without a match so far.
    std::atomic<std::size_t> nextBlock_{0};
};

} // namespace velmor
