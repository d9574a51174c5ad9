#include "ui/menu/ConfigCard.h"

#include "ui/menu/ClickGuiMod.h"
#include "ui/menu/MenuWindow.h"
#include "ui/menu/PageClip.h"
#include "ui/menu/Widgets.h"

#include <algorithm>

namespace velmor {
namespace {

constexpr float nameScale = 0.9F;
/// Below that a name is shown as the tooltip as well.
constexpr float readableScale = 0.5F;
/// And below that as the tooltip only.
constexpr float smallestScale = 0.15F;
/// Nobody hits a button that is smaller.
constexpr float smallestButton = 4;

/// Where things are on a card. One that is too small for them has them smaller, and then without buttons.
struct CardLayout {
    RectF name;
    float nameScale{};
    RectF save;
    RectF remove;
    float buttonScale{};
    bool hasButtons{};
};

CardLayout placeParts(const RectF& card, bool isCurrent) {
    // Margin, button, gap, button, margin; and a gap, the name, a gap, the buttons with their margin.
    constexpr float widthOfAll = 5 + 19.5F + 1 + 19.5F + 5;
    const float nameHeight = labelHeight(nameScale);
    const float heightOfAll = 3 + nameHeight + 1 + 15;
    const float width = card.x1 - card.x0;
    const float height = card.y1 - card.y0;
    const float kx = std::min(1.0F, width / widthOfAll);
    const float ky = std::min(1.0F, height / heightOfAll);

    CardLayout layout;
    layout.buttonScale = std::min(kx, ky);
    layout.save = {card.x0 + 5 * kx, card.y1 - 15 * ky, isCurrent ? card.x1 - 10 * kx : card.x0 + 24.5F * kx,
                   card.y1 - 5 * ky};
    layout.remove = {card.x1 - 24.5F * kx, layout.save.y0, card.x1 - 5 * kx, layout.save.y1};
    layout.hasButtons = std::min(19.5F * kx, 10 * ky) >= smallestButton;
    layout.nameScale = nameScale * ky;
    layout.name = {card.x0 + 2 * kx, card.y0, card.x1 - 2 * kx, card.y1};
    if (layout.hasButtons) {
        layout.name.y0 += std::min(10.0F, height - (nameHeight + 16) * ky);
        layout.name.y1 = layout.name.y0 + nameHeight * ky;
    }
    return layout;
}

void drawCard(const RectF& card, const Color& fill) {
    drawBoxOnPage(card, fill, menuWindow.theme.configOutline, menuWindow.settings->configCornerRadius);
}

struct CardButton {
    std::string label;
    std::string hint;
    Color fill;
    Color hoverFill;
};

const CardButton& saveButton() {
    static const CardButton button{"SAVE", "Save current settings to this config", {0, 0.9F, 0, 1}, {0, 1, 0, 1}};
    return button;
}

const CardButton& removeButton() {
    static const CardButton button{"DEL", "Remove this config", {0.9F, 0, 0, 1}, {1, 0, 0, 1}};
    return button;
}

bool drawCardButton(const RectF& box, const CardButton& button, float scale) {
    const RectF shown = partOnPage(box);
    const bool hovered = isUnderMouse(shown);
    drawPlainBoxOnPage(box, hovered ? button.hoverFill : button.fill, menuWindow.settings->buttonCornerRadius);
    if (isWhollyOnPage(box)) {
        drawCenteredLabel({box.x0 + 1, box.y0, box.x1 - 1, box.y1}, button.label, scale, true);
    }
    if (hovered) {
        offerTooltip(button.hint);
    }
    return takeLeftClick(shown);
}

Color cardFill(bool hovered, bool isCurrent) {
    const Theme& theme = menuWindow.theme;
    if (hovered) {
        return theme.configHover;
    }
    return isCurrent ? litFill(theme.configFill, theme.configHover) : theme.configFill;
}

void drawName(const CardLayout& layout, const std::string& name, bool hovered) {
    const float scale = fittingScale(name, layout.nameScale, layout.name.x1 - layout.name.x0);
    if (scale >= smallestScale && isWhollyOnPage(layout.name)) {
        drawCenteredLabel(layout.name, name, layout.nameScale);
    }
    if (hovered && scale < readableScale) {
        offerTooltip(name);
    }
}

} // namespace

ConfigCardClick drawConfigCard(const RectF& card, const std::string& name, bool isCurrent) {
    if (!isOnPage(card, menuWindow.settings->configCornerRadius)) {
        return ConfigCardClick::None;
    }
    const CardLayout layout = placeParts(card, isCurrent);
    const bool canRemove = layout.hasButtons && !isCurrent;
    const bool onButton =
        (layout.hasButtons && isUnderMouse(layout.save)) || (canRemove && isUnderMouse(layout.remove));
    const bool hovered = isUnderMouse(partOnPage(card)) && !onButton;
    drawCard(card, cardFill(hovered, isCurrent));
    drawName(layout, name, hovered);
    if (layout.hasButtons && drawCardButton(layout.save, saveButton(), layout.buttonScale)) {
        return ConfigCardClick::Save;
    }
    if (canRemove && drawCardButton(layout.remove, removeButton(), layout.buttonScale)) {
        return ConfigCardClick::Remove;
    }
    return !onButton && takeLeftClick(partOnPage(card)) ? ConfigCardClick::Load : ConfigCardClick::None;
}

bool drawNewConfigCard(const RectF& card) {
    static const std::string plus = "+";
    const RectF shown = partOnPage(card);
    drawCard(card, cardFill(isUnderMouse(shown), false));
    const float scale = std::min(2.5F, (card.y1 - card.y0) / std::max(labelHeight(1), 1.0F));
    const float middle = (card.y0 + card.y1) * 0.5F;
    const float half = labelHeight(scale) * 0.5F;
    if (isWhollyOnPage({card.x0, middle - half, card.x1, middle + half})) {
        drawCenteredLabel(card, plus, scale);
    }
    return takeLeftClick(shown);
}

} // namespace velmor
