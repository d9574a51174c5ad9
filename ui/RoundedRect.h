#pragma once

#include "core/host/Geometry.h"

#include <cstdint>

/// Rectangles with round corners. `stepDegrees` is the step in which a corner is walked, so a smaller one is smoother;
/// `radius` is at most half of the shorter side, whatever is asked for. Render thread, within a pass (see
/// RenderFrame.h).
namespace velmor {

/// What a rounded rectangle consists of. A corner that is left out stays empty; nothing fills its square.
namespace roundedRect {
inline constexpr std::uint16_t bottomRight = 0x01;
inline constexpr std::uint16_t bottomLeft = 0x02;
inline constexpr std::uint16_t topRight = 0x04;
inline constexpr std::uint16_t topLeft = 0x08;
inline constexpr std::uint16_t allCorners = 0x0F;
// To leave bands out of a plain one.
inline constexpr std::uint16_t noMiddle = 0x10;
inline constexpr std::uint16_t noTop = 0x20;
inline constexpr std::uint16_t noBottom = 0x40;
// To leave bands out of an outlined one.
inline constexpr std::uint16_t noOutlinedLeft = 0x10;
inline constexpr std::uint16_t noOutlinedRight = 0x20;
inline constexpr std::uint16_t noOutlinedTop = 0x40;
inline constexpr std::uint16_t noOutlinedBottom = 0x80;
inline constexpr std::uint16_t noOutlinedCenter = 0x100;
} // namespace roundedRect

/// How far a corner of that radius reaches in from one of its edges, at `distance` from the other.
[[nodiscard]] float cornerInset(float radius, float distance);

// Into the batch of triangles that is open.

void roundedRectVerts(float x, float y, float w, float h, float stepDegrees, const Color& color, std::uint16_t flags,
                      float radius);
/// The outline lies inside the rectangle. With an `outlineWidth` of 0 the same as roundedRectVerts() in `fill`.
void roundedRectOutlinedVerts(float x, float y, float w, float h, float stepDegrees, const Color& fill,
                              const Color& outline, float outlineWidth, std::uint16_t flags, float radius);

// In a batch of their own.

void drawRoundedRect(float x, float y, float w, float h, float stepDegrees, const Color& color, std::uint16_t flags,
                     float radius);
void drawRoundedRectOutlined(float x, float y, float w, float h, float stepDegrees, const Color& fill,
                             const Color& outline, float outlineWidth, std::uint16_t flags, float radius);

} // namespace velmor
