#pragma once

#include "core/host/Geometry.h"

#include <cstdint>

namespace velmor {

/// The grid of cards that fills a page of the menu: rows from left to right, one below the other. What doesn't fit on
/// the page runs on below it.
class CardGrid {
public:
    /// For the page as it is now. A padding so large that it leaves cards no room gives way. With one so small that
    /// cards would lie over the panel's round corner, the page ends above that (`menuWindow.sectionBottom`).
    [[nodiscard]] static CardGrid onPage(std::int32_t columns, std::int32_t rows, float padding);

    /// Where the card number `index` is when the page is scrolled down by `scroll`.
    [[nodiscard]] RectF card(std::int32_t index, float scroll) const;
    /// From one row to the next.
    [[nodiscard]] float rowHeight() const { return cardHeight_ + paddingY_; }

private:
    CardGrid(std::int32_t columns, std::int32_t rows, float padding);

    std::int32_t columns_;
    float paddingX_;
    float paddingY_;
    float cardWidth_;
    float cardHeight_;
};

} // namespace velmor
