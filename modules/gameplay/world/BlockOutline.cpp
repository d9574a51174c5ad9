#include "modules/gameplay/world/BlockOutline.h"

#include "ui/Rainbow.h"
#include "ui/RenderFrame.h"
#include "ui/WorldBatch.h"

namespace velmor {
namespace {

/// How far outside the block its faces are covered, so that it doesn't hide them.
constexpr float overlayMargin = 0.005F;
constexpr float outlineMargin = 0.01F;

void addOverlay(WorldBatch& batch, const Box& shape, float inset) {
    const Box outside = grown(shape, overlayMargin);
    for (const Face face : allFaces) {
        // Measured from the edges of the block.
        batch.face(insetFace(outside, face, inset + overlayMargin), face);
    }
}

/// From `low` on if it is the lower edge, otherwise up to `high`.
struct Bar {
    float low;
    float high;
};
Bar barAt(bool isHigh, float low, float high, float width) {
    return isHigh ? Bar{high - width, high} : Bar{low, low + width};
}

/// A bar along each edge: four for each axis.
void addOutline(WorldBatch& batch, const Box& shape, float width) {
    const auto& [low, high] = grown(shape, outlineMargin);
    for (const bool first : {false, true}) {
        for (const bool second : {false, true}) {
            const Bar x = barAt(first, low.x, high.x, width);
            const Bar yFirst = barAt(first, low.y, high.y, width);
            const Bar ySecond = barAt(second, low.y, high.y, width);
            const Bar z = barAt(second, low.z, high.z, width);
            batch.box({{low.x, yFirst.low, z.low}, {high.x, yFirst.high, z.high}});
            batch.box({{x.low, low.y, z.low}, {x.high, high.y, z.high}});
            batch.box({{x.low, ySecond.low, low.z}, {x.high, ySecond.high, high.z}});
        }
    }
}

} // namespace

BlockOutline::BlockOutline() : Module(0, 0, "Replaces the block outline color") {
    addBool("Rainbow", "Rainbow colors", &rainbow);
    addBool("Outline", "", &outline);
    addColor("Outline color", "", &outlineColor, [this] { return outline && !rainbow; });
    addFloat("Outline opacity", "", &outlineOpacity, 0, 1, [this] { return outline; });
    addFloat("Outline size", "", &thickness, 0, 0.25F, [this] { return outline; });
    addBool("Overlay", "", &overlay);
    addColor("Overlay color", "", &overlayColor, [this] { return overlay && !rainbow; });
    addFloat("Overlay opacity", "", &overlayOpacity, 0, 1, [this] { return overlay; });
}

void BlockOutline::draw(const Box& shape) const {
    const auto withOpacity = [](const Color& color, float alpha) { return Color{color.r, color.g, color.b, alpha}; };
    setShaderColor(1, 1, 1, 1);
    WorldBatch batch(Primitive::Triangles, renderFrame.materialWorldFill);
    if (overlay) {
        batch.color(withOpacity(rainbow ? worldRainbow() : overlayColor, overlayOpacity));
        addOverlay(batch, shape, outline ? thickness : 0);
    }
    if (outline && thickness > 0) {
        batch.color(withOpacity(rainbow ? worldRainbow() : outlineColor, outlineOpacity));
        addOutline(batch, shape, thickness);
    }
}

} // namespace velmor
