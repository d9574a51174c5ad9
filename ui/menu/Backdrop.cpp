#include "ui/menu/Backdrop.h"

#include "core/Client.h"
#include "core/base/Relaxed.h"
#include "ui/Batch.h"
#include "ui/RenderFrame.h"
#include "ui/Vertices.h"
#include "ui/menu/ClickGuiMod.h"
#include "ui/menu/Theme.h"

#include <algorithm>

namespace velmor {
namespace {

void fadeIn(float& alpha, float target, float step) {
    alpha = std::min(alpha + step, target);
}

void addShade(Vec2 from, Vec2 to, Vec2 center, const Color& edge, const Color& middle) {
    setVertexColor(edge);
    addVertex(from);
    addVertex(to);
    setVertexColor(middle);
    addVertex(center);
}

} // namespace

void stepOpening(ClickGuiMod& menu) {
    // Without end in the client's first second, when nothing has been counted yet: then all is there at once.
    const float frameSeconds = 1.0F / static_cast<float>(readRelaxed(client.fps));
    fadeIn(menu.backdropAlphaDark, menu.darkBackdropColor.a, frameSeconds * 0.5F);
    fadeIn(menu.backdropAlphaLight, menu.lightBackdropColor.a, frameSeconds * 0.5F);
    fadeIn(menu.openScale, 1.0F, frameSeconds * 6.0F);
    if (!menu.openAnimation) {
        menu.openScale = 1.0F;
    }
}

void drawBackdrop(const ClickGuiMod& menu) {
    const Color edge = withAlpha(menu.darkBackdropColor, menu.backdropAlphaDark);
    const Color middle = withAlpha(menu.lightBackdropColor, menu.backdropAlphaLight);
    const Vec2 size = guiSize();
    const Vec2 center{size.x * 0.5F, size.y * 0.5F};
    // A strip of these would draw three of the four twice, and they are not opaque.
    const TriangleBatch batch;
    addShade({0, 0}, {0, size.y}, center, edge, middle);
    addShade({0, size.y}, size, center, edge, middle);
    addShade(size, {size.x, 0}, center, edge, middle);
    addShade({size.x, 0}, {0, 0}, center, edge, middle);
}

} // namespace velmor
