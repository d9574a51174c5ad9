#include "ui/menu/ModuleCard.h"

#include "modules/Module.h"
#include "ui/Star.h"
#include "ui/menu/ClickGuiMod.h"
#include "ui/menu/MenuWindow.h"
#include "ui/menu/PageClip.h"
#include "ui/menu/Widgets.h"

#include <algorithm>

namespace velmor {
namespace {

// From the card's edges.
constexpr float nameTop = 15;
constexpr float nameMargin = 2.5F;
constexpr float toggleTop = 15;
constexpr float toggleBottom = 5;
constexpr float toggleWidth = 25;
constexpr float starNear = 2.5F;
constexpr float starFar = 12.5F;

/// In how much of its size everything on `card` is drawn, so that it finds room there: 1 on all but tiny cards.
float fittingSize(const RectF& card) {
    const float needed = nameTop + labelHeight(1) + toggleTop;
    return std::min({1.0F, (card.x1 - card.x0) / toggleWidth, (card.y1 - card.y0) / needed});
}

/// The corners shrink with what the card holds, but leave the outline its room.
float cornerRadius(float size) {
    const ClickGuiMod& settings = *menuWindow.settings;
    return std::max(settings.moduleCornerRadius * size,
                    std::min(settings.moduleCornerRadius, settings.roundingOutlineSize));
}

float middleOf(const RectF& card) {
    return (card.x0 + card.x1) * 0.5F;
}

RectF toggleOn(const RectF& card, float size) {
    const float half = toggleWidth * 0.5F * size;
    return {middleOf(card) - half, card.y1 - toggleTop * size, middleOf(card) + half, card.y1 - toggleBottom * size};
}

void drawToggle(Module& module, const RectF& toggle) {
    const Theme& theme = menuWindow.theme;
    const float radius = menuWindow.settings->buttonCornerRadius;
    if (!isOnPage(toggle, radius)) {
        return;
    }
    const RectF part = partOnPage(toggle);
    if (takeLeftClick(part)) {
        module.toggle();
    }
    const bool lit = isUnderMouse(part);
    Color fill = lit ? theme.disabledHover : theme.disabledCol;
    if (module.isBlocked("")) {
        fill = lit ? theme.blockedHover : theme.blockedCol;
    } else if (module.isEnabled()) {
        fill = lit ? theme.enabledHover : theme.enabledCol;
    }
    drawPlainBoxOnPage(toggle, fill, radius);
}

void drawStar(Module& module, const RectF& card, float size) {
    const RectF star{card.x1 - starFar * size, card.y0 + starNear * size, card.x1 - starNear * size,
                     card.y0 + starFar * size};
    if (!isWhollyOnPage(star)) {
        return;
    }
    if (takeLeftClick(star)) {
        module.toggleFavorite();
    }
    const Vec2 center{(star.x0 + star.x1) * 0.5F, (star.y0 + star.y1) * 0.5F};
    const float half = (star.x1 - star.x0) * 0.5F;
    const bool lit = isUnderMouse(star);
    drawStarOutline(center, half, withAlpha(white, 0.35F));
    if (module.isFavorite()) {
        fillStar(center, half, lit ? Color{0.75F, 0.75F, 0, 1} : Color{0.9F, 0.9F, 0.2F, 1});
    } else if (lit) {
        fillStar(center, half, {0.85F, 0.85F, 0.5F, 1});
    }
}

RectF nameOn(const RectF& card, float size) {
    const float top = card.y0 + nameTop * size;
    return {card.x0 + nameMargin * size, top, card.x1 - nameMargin * size, top + labelHeight(size)};
}

void drawName(const Module& module, const RectF& name, float size) {
    if (isWhollyOnPage(name)) {
        drawCenteredLabel(name, module.shownName, size);
    }
}

/// Over the name, and left out where the star needs the room.
void markAsNew(const RectF& card, const RectF& name, float size) {
    const float scale = 0.8F * size;
    const Vec2 mark = newMarkSize(scale);
    const float left = middleOf(card) - mark.x * 0.5F;
    const float bottom = name.y0 - 1 * size;
    const RectF box{left, bottom - mark.y, left + mark.x, bottom};
    if (box.x1 <= card.x1 - starFar * size && isWhollyOnPage(box)) {
        drawNewMark({box.x0, box.y0}, scale);
    }
}

} // namespace

void drawModuleCard(Module& module, const RectF& card) {
    const MenuWindow& window = menuWindow;
    const RectF part = partOnPage(card);
    const bool lit = isUnderMouse(part);
    const float size = fittingSize(card);
    drawBoxOnPage(card, lit ? window.theme.moduleHover : window.theme.moduleFill, window.theme.moduleOutline,
                  cornerRadius(size));
    if (lit) {
        offerTooltip(module.getDescription());
    }
    if (size > 0) {
        drawToggle(module, toggleOn(card, size));
        drawStar(module, card, size);
        const RectF name = nameOn(card, size);
        drawName(module, name, size);
        if (module.isNew && window.settings->displayNew) {
            markAsNew(card, name, size);
        }
    }
    // Whoever lies on the card has taken its click by now.
    if (takeLeftClick(part)) {
        showSettingsOf(module);
    }
}

} // namespace velmor
