#include "ui/Shapes.h"

#include "core/host/Render.h"
#include "ui/RenderFrame.h"

#include <algorithm>
#include <cmath>

namespace velmor {
namespace {

constexpr float radiansPerDegree = 0.017453292F;

// Below this step an arc would take thousands of triangles, and at 0 it would never end.
constexpr float smallestStep = 0.1F;

void vertex(float x, float y) {
    renderFrame.tessellator->vertex(x, y, 0.0F);
}

void setColor(const Color& color) {
    renderFrame.tessellator->color(color.r, color.g, color.b, color.a);
}

void fillRect(float x0, float y0, float x1, float y1, const Color& color) {
    fillRectVerts({x0, y0, x1, y1}, color, color.a);
}

struct Corner {
    std::uint16_t flag;
    float startDegrees;
    Vec2 center;
};

/// Calls `segment(center, a, b)` for every step of every corner that `flags` name; a and b are directions.
template <typename Segment>
void walkCorners(const RectF& rect, float radius, float stepDegrees, std::uint16_t flags, Segment segment) {
    const Corner corners[]{
        {roundedRect::bottomRight, 0, {rect.x1 - radius, rect.y1 - radius}},
        {roundedRect::bottomLeft, 90, {rect.x0 + radius, rect.y1 - radius}},
        {roundedRect::topLeft, 180, {rect.x0 + radius, rect.y0 + radius}},
        {roundedRect::topRight, 270, {rect.x1 - radius, rect.y0 + radius}},
    };
    const float step = stepDegrees > smallestStep ? stepDegrees : smallestStep;
    const auto direction = [](float degrees) {
        return Vec2{std::cos(degrees * radiansPerDegree), std::sin(degrees * radiansPerDegree)};
    };
    for (const Corner& corner : corners) {
        if ((flags & corner.flag) == 0) {
            continue;
        }
        const float end = corner.startDegrees + 90;
        for (float a = corner.startDegrees; a < end; a += step) {
            segment(corner.center, direction(a), direction(std::min(a + step, end)));
        }
    }
}

void onCircle(Vec2 center, Vec2 direction, float radius) {
    vertex(direction.x * radius + center.x, direction.y * radius + center.y);
}

void fanSegment(Vec2 center, Vec2 a, Vec2 b, float radius) {
    onCircle(center, b, radius);
    onCircle(center, a, radius);
    vertex(center.x, center.y);
}

void ringSegment(Vec2 center, Vec2 a, Vec2 b, float outer, float inner) {
    onCircle(center, b, outer);
    onCircle(center, a, outer);
    onCircle(center, a, inner);
    onCircle(center, a, inner);
    onCircle(center, b, inner);
    onCircle(center, b, outer);
}

float fittingRadius(float w, float h, float radius) {
    return std::min(h * 0.5F, std::min(radius, w * 0.5F));
}

/// The flags of a plain shape that leaves out what `flags` leave out of an outlined one.
std::uint16_t plainFlags(std::uint16_t flags) {
    std::uint16_t plain = flags & roundedRect::allCorners;
    plain |= (flags & roundedRect::noOutlinedCenter) != 0 ? roundedRect::noMiddle : 0;
    plain |= (flags & roundedRect::noOutlinedTop) != 0 ? roundedRect::noTop : 0;
    plain |= (flags & roundedRect::noOutlinedBottom) != 0 ? roundedRect::noBottom : 0;
    return plain;
}

} // namespace

TriangleBatch::TriangleBatch() {
    renderFrame.tessellator->begin(Primitive::Triangles, 0, 0);
}

TriangleBatch::~TriangleBatch() {
    renderFrame.tessellator->flush(renderFrame.screenContext, renderFrame.materialFill);
}

void fillRectVerts(const RectF& rect, const Color& color, float alpha) {
    setColor({color.r, color.g, color.b, alpha});
    vertex(rect.x0, rect.y1);
    vertex(rect.x1, rect.y1);
    vertex(rect.x1, rect.y0);
    vertex(rect.x1, rect.y0);
    vertex(rect.x0, rect.y0);
    vertex(rect.x0, rect.y1);
}

void roundedRectVerts(float x, float y, float w, float h, float stepDegrees, const Color& color, std::uint16_t flags,
                      float radius) {
    const float r = fittingRadius(w, h, radius);
    if ((flags & roundedRect::noMiddle) == 0) {
        fillRect(x, y + r, x + w, y + h - r, color);
    }
    if ((flags & roundedRect::noTop) == 0) {
        fillRect(x + r, y, x + w - r, y + r, color);
    }
    if ((flags & roundedRect::noBottom) == 0) {
        fillRect(x + r, y + h - r, x + w - r, y + h, color);
    }
    setColor(color);
    walkCorners({x, y, x + w, y + h}, r, stepDegrees, flags,
                [r](Vec2 center, Vec2 a, Vec2 b) { fanSegment(center, a, b, r); });
}

void roundedRectOutlinedVerts(float x, float y, float w, float h, float stepDegrees, const Color& fill,
                              const Color& outline, float outlineWidth, std::uint16_t flags, float radius) {
    if (outlineWidth == 0.0F) {
        roundedRectVerts(x, y, w, h, stepDegrees, fill, plainFlags(flags), radius);
        return;
    }
    const float r = fittingRadius(w, h, radius);
    const float ow = outlineWidth;
    const float right = x + w;
    const float bottom = y + h;
    if ((flags & roundedRect::noOutlinedLeft) == 0) {
        fillRect(x, y + r, x + ow, bottom - r, outline);
        fillRect(x + ow, y + r, x + r, bottom - r, fill);
    }
    if ((flags & roundedRect::noOutlinedRight) == 0) {
        fillRect(right - ow, y + r, right, bottom - r, outline);
        fillRect(right - r, y + r, right - ow, bottom - r, fill);
    }
    if ((flags & roundedRect::noOutlinedTop) == 0) {
        fillRect(x + r, y, right - r, y + ow, outline);
        fillRect(x + r, y + ow, right - r, y + r, fill);
    }
    if ((flags & roundedRect::noOutlinedBottom) == 0) {
        fillRect(x + r, bottom - ow, right - r, bottom, outline);
        fillRect(x + r, bottom - r, right - r, bottom - ow, fill);
    }
    if ((flags & roundedRect::noOutlinedCenter) == 0) {
        fillRect(x + r, y + r, right - r, bottom - r, fill);
    }
    walkCorners({x, y, right, bottom}, r, stepDegrees, flags, [&](Vec2 center, Vec2 a, Vec2 b) {
        setColor(outline);
        ringSegment(center, a, b, r, r - ow);
        setColor(fill);
        fanSegment(center, a, b, r - ow);
    });
}

void drawRoundedRect(float x, float y, float w, float h, float stepDegrees, const Color& color, std::uint16_t flags,
                     float radius) {
    const TriangleBatch batch;
    roundedRectVerts(x, y, w, h, stepDegrees, color, flags, radius);
}

void drawRoundedRectOutlined(float x, float y, float w, float h, float stepDegrees, const Color& fill,
                             const Color& outline, float outlineWidth, std::uint16_t flags, float radius) {
    const TriangleBatch batch;
    roundedRectOutlinedVerts(x, y, w, h, stepDegrees, fill, outline, outlineWidth, flags, radius);
}

} // namespace velmor
