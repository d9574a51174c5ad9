#pragma once

#include "core/signatures/Anchor.h"

#include <vector>

namespace velmor {

/// The anchor by which a pattern is looked for.
struct AnchorChoice {
    std::size_t offset;  ///< In the pattern.
    std::size_t bucket;  ///< Of the filter.
    AnchorSets accepted; ///< What its filtered cells accept.
};

/// Chooses an anchor for each pattern, so that as few places of `code` as possible pass the filter. Patterns have at
/// least anchorSize cells.
[[nodiscard]] std::vector<AnchorChoice> chooseAnchors(std::span<const std::byte> code,
                                                      const std::vector<std::span<const Cell>>& patterns);

} // namespace velmor
