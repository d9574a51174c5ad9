#include "ui/menu/CardGrid.h"

#include "ui/RoundedRect.h"
#include "ui/menu/MenuWindow.h"

#include <algorithm>

namespace velmor {
namespace {

/// A card is at least that wide and high, if the page has as much.
constexpr float smallestCard = 4;

float usablePadding(float padding, std::int32_t cards, float length) {
    const auto count = static_cast<float>(cards);
    return std::clamp((length - count * smallestCard) / (count + 1), 0.0F, padding);
}

float cardLength(float padding, std::int32_t cards, float length) {
    const auto count = static_cast<float>(cards);
    return (length - (count + 1) * padding) / count;
}

} // namespace

CardGrid CardGrid::onPage(std::int32_t columns, std::int32_t rows, float padding) {
    const float fromEdge = usablePadding(padding, columns, menuWindow.sectionW);
    menuWindow.endSection(menuWindow.panelBottom() - cornerInset(menuWindow.panelRadius(), fromEdge));
    return {columns, rows, padding};
}

CardGrid::CardGrid(std::int32_t columns, std::int32_t rows, float padding)
    : columns_(columns), paddingX_(usablePadding(padding, columns, menuWindow.sectionW)),
      paddingY_(usablePadding(padding, rows, menuWindow.sectionH)),
      cardWidth_(cardLength(paddingX_, columns, menuWindow.sectionW)),
      cardHeight_(cardLength(paddingY_, rows, menuWindow.sectionH)) {}

RectF CardGrid::card(std::int32_t index, float scroll) const {
    const auto column = static_cast<float>(index % columns_);
    const auto row = static_cast<float>(index / columns_);
    const float x = column * (cardWidth_ + paddingX_) + paddingX_ + menuWindow.sectionX;
    const float y = row * rowHeight() + paddingY_ + menuWindow.sectionY - scroll;
    return {x, y, x + cardWidth_, y + cardHeight_};
}

} // namespace velmor
