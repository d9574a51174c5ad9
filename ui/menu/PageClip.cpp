#include "ui/menu/PageClip.h"

#include "ui/RoundedRect.h"
#include "ui/menu/ClickGuiMod.h"
#include "ui/menu/MenuWindow.h"
#include "ui/menu/Widgets.h"

#include <algorithm>

namespace velmor {
namespace {

constexpr std::uint16_t upperCorners = roundedRect::topLeft | roundedRect::topRight;
constexpr std::uint16_t lowerCorners = roundedRect::bottomLeft | roundedRect::bottomRight;

float usableRadius(const RectF& box, float radius) {
    return std::min({radius, (box.x1 - box.x0) * 0.5F, (box.y1 - box.y0) * 0.5F});
}

/// A box as it is to be drawn: cut off one radius behind the page's edge, and the band that would lie there left out.
struct ClippedBox {
    RectF box;
    std::uint16_t flags{roundedRect::allCorners};
};

ClippedBox clip(RectF box, float radius, float margin, std::uint16_t noTop, std::uint16_t noBottom) {
    ClippedBox clipped{box};
    if (box.y0 < menuWindow.sectionY) {
        clipped.box.y0 = menuWindow.sectionY - radius;
        clipped.flags = (clipped.flags & ~upperCorners) | noTop;
    }
    // A page that ends above the panel's outline has no need of the margin, and its last cards are whole.
    constexpr float roundingError = 0.01F;
    if (box.y1 > std::min(menuWindow.sectionBottom + roundingError, menuWindow.panelBottom() - margin)) {
        clipped.box.y1 = menuWindow.sectionBottom + radius;
        clipped.flags = (clipped.flags & ~lowerCorners) | noBottom;
    }
    return clipped;
}

} // namespace

bool isOnPage(const RectF& box, float radius) {
    const float r = usableRadius(box, radius);
    return box.y0 + r < menuWindow.sectionBottom && box.y1 - r > menuWindow.sectionY;
}

bool isWhollyOnPage(const RectF& box) {
    return box.y0 >= menuWindow.sectionY && box.y1 <= menuWindow.sectionBottom;
}

RectF partOnPage(const RectF& box) {
    return {box.x0, std::max(box.y0, menuWindow.sectionY), box.x1, std::min(box.y1, menuWindow.sectionBottom)};
}

void drawBoxOnPage(const RectF& box, const Color& fill, const Color& outline, float radius) {
    const float outlineWidth = menuWindow.settings->roundingOutlineSize;
    // The outline at a box's end may reach further into it than its corners do.
    if (isOnPage(box, std::max(radius, outlineWidth))) {
        const float r = usableRadius(box, radius);
        const ClippedBox clipped =
            clip(box, r, outlineWidth, roundedRect::noOutlinedTop, roundedRect::noOutlinedBottom);
        drawBox(clipped.box, fill, outline, r, clipped.flags);
    }
}

void drawPlainBoxOnPage(const RectF& box, const Color& fill, float radius) {
    if (isOnPage(box, radius)) {
        const float r = usableRadius(box, radius);
        const ClippedBox clipped = clip(box, r, 0, roundedRect::noTop, roundedRect::noBottom);
        drawPlainBox(clipped.box, fill, r, clipped.flags);
    }
}

} // namespace velmor
