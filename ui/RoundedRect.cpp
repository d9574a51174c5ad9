#include "ui/RoundedRect.h"

#include "ui/Arc.h"
#include "ui/Shapes.h"
#include "ui/Vertices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace velmor {
namespace {

constexpr std::size_t cornerCount = 4;

/// In the order of drawing; corner i is the arc from 90 * i degrees on.
constexpr std::array<std::uint16_t, cornerCount> cornerFlags{roundedRect::bottomRight, roundedRect::bottomLeft,
                                                             roundedRect::topLeft, roundedRect::topRight};

/// The ends of all steps of the four corners. Most of what is drawn has one step in common, so sines and cosines are
/// worked out when the step changes.
class CornerArcs {
public:
    struct Segment {
        Vec2 a;
        Vec2 b;
    };
    using Corners = std::array<std::vector<Segment>, cornerCount>;

    const Corners& withStep(float stepDegrees) {
        const float step = usableStep(stepDegrees);
        if (step != step_) {
            step_ = step;
            for (std::size_t i = 0; i < cornerCount; ++i) {
                walk(corners_[i], static_cast<float>(i) * 90);
            }
        }
        return corners_;
    }

private:
    void walk(std::vector<Segment>& corner, float start) const {
        corner.clear();
        walkArc(start, start + 90, step_, [&](Vec2 a, Vec2 b) { corner.push_back({a, b}); });
    }

    float step_{};
    Corners corners_;
};

CornerArcs cornerArcs;

/// Calls `segment(center, a, b)` for every step of every corner that `flags` name; a and b are directions.
template <typename Segment>
void walkCorners(const RectF& rect, float radius, float stepDegrees, std::uint16_t flags, const Segment& segment) {
    const float left = rect.x0 + radius;
    const float right = rect.x1 - radius;
    const float top = rect.y0 + radius;
    const float bottom = rect.y1 - radius;
    const std::array<Vec2, cornerCount> centers{{{right, bottom}, {left, bottom}, {left, top}, {right, top}}};
    const CornerArcs::Corners& corners = cornerArcs.withStep(stepDegrees);
    for (std::size_t i = 0; i < cornerCount; ++i) {
        if ((flags & cornerFlags[i]) != 0) {
            for (const CornerArcs::Segment& step : corners[i]) {
                segment(centers[i], step.a, step.b);
            }
        }
    }
}

Vec2 onCircle(Vec2 center, Vec2 direction, float radius) {
    return {direction.x * radius + center.x, direction.y * radius + center.y};
}

void fanSegment(Vec2 center, Vec2 a, Vec2 b, float radius) {
    addTriangle(onCircle(center, b, radius), onCircle(center, a, radius), center);
}

void ringSegment(Vec2 center, Vec2 a, Vec2 b, float outer, float inner) {
    addTriangle(onCircle(center, b, outer), onCircle(center, a, outer), onCircle(center, a, inner));
    addTriangle(onCircle(center, a, inner), onCircle(center, b, inner), onCircle(center, b, outer));
}

void fillRect(float x0, float y0, float x1, float y1, const Color& color) {
    fillRectVerts({x0, y0, x1, y1}, color, color.a);
}

float fittingRadius(float w, float h, float radius) {
    return std::max(0.0F, std::min(h * 0.5F, std::min(radius, w * 0.5F)));
}

/// The flags of a plain shape that leaves out what `flags` leave out of an outlined one.
std::uint16_t plainFlags(std::uint16_t flags) {
    std::uint16_t plain = flags & roundedRect::allCorners;
    plain |= (flags & roundedRect::noOutlinedCenter) != 0 ? roundedRect::noMiddle : 0;
    plain |= (flags & roundedRect::noOutlinedTop) != 0 ? roundedRect::noTop : 0;
    plain |= (flags & roundedRect::noOutlinedBottom) != 0 ? roundedRect::noBottom : 0;
    return plain;
}

/// An outline that is wider than the corners are round: their circles are all outline, and the bands beside them end on
/// the right angles of what is filled. So no place is covered twice.
void wideOutlineVerts(const RectF& box, float stepDegrees, const Color& fill, const Color& outline, float outlineWidth,
                      std::uint16_t flags, float r) {
    const float width = std::min({outlineWidth, (box.x1 - box.x0) * 0.5F, (box.y1 - box.y0) * 0.5F});
    const auto inset = [&](std::uint16_t leftOut) { return (flags & leftOut) == 0 ? std::max(width, r) : r; };
    const RectF inner{box.x0 + inset(roundedRect::noOutlinedLeft), box.y0 + inset(roundedRect::noOutlinedTop),
                      box.x1 - inset(roundedRect::noOutlinedRight), box.y1 - inset(roundedRect::noOutlinedBottom)};
    if ((flags & roundedRect::noOutlinedLeft) == 0) {
        fillRect(box.x0, box.y0 + r, inner.x0, box.y1 - r, outline);
    }
    if ((flags & roundedRect::noOutlinedRight) == 0) {
        fillRect(inner.x1, box.y0 + r, box.x1, box.y1 - r, outline);
    }
    if ((flags & roundedRect::noOutlinedTop) == 0) {
        fillRect(box.x0 + r, box.y0, box.x1 - r, box.y0 + r, outline);
        fillRect(inner.x0, box.y0 + r, inner.x1, inner.y0, outline);
    }
    if ((flags & roundedRect::noOutlinedBottom) == 0) {
        fillRect(inner.x0, inner.y1, inner.x1, box.y1 - r, outline);
        fillRect(box.x0 + r, box.y1 - r, box.x1 - r, box.y1, outline);
    }
    if ((flags & roundedRect::noOutlinedCenter) == 0) {
        fillRect(inner.x0, inner.y0, inner.x1, inner.y1, fill);
    }
    setVertexColor(outline);
    walkCorners(box, r, stepDegrees, flags, [r](Vec2 center, Vec2 a, Vec2 b) { fanSegment(center, a, b, r); });
}

} // namespace

float cornerInset(float radius, float distance) {
    const float fromCenter = std::max(std::min(radius - distance, radius), 0.0F);
    return radius - std::sqrt(radius * radius - fromCenter * fromCenter);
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
    setVertexColor(color);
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
    if (r < ow) {
        wideOutlineVerts({x, y, x + w, y + h}, stepDegrees, fill, outline, ow, flags, r);
        return;
    }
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
        setVertexColor(outline);
        ringSegment(center, a, b, r, r - ow);
        setVertexColor(fill);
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
