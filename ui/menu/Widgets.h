#pragma once

#include "core/host/Geometry.h"
#include "ui/RoundedRect.h"

#include <cstdint>
#include <string>

/// What the parts of the menu have in common. Shapes go into the batch of triangles that is open. Render thread, within
/// a frame of the menu (see MenuWindow.h).
namespace velmor {

// Behaviour.

/// The right and the bottom edge are not part of a box.
[[nodiscard]] bool isInBox(const RectF& box, Vec2 place);
[[nodiscard]] bool isUnderMouse(const RectF& box);
/// True if the mouse was just pressed on `box` and nobody has taken that click yet; it is taken then.
[[nodiscard]] bool takeLeftClick(const RectF& box);
[[nodiscard]] bool takeRightClick(const RectF& box);
/// Wherever the mouse is.
[[nodiscard]] bool takeAnyLeftClick();
[[nodiscard]] bool isLeftHeld();
[[nodiscard]] bool isRightHeld();
/// Where `position` lies between `start` and `end`, from 0 to 1; beyond them the nearer end. 0 if they are one place.
[[nodiscard]] float fractionBetween(float position, float start, float end);
/// Shows `description` as the tooltip if the user wants tooltips and there is something to show.
void offerTooltip(const std::string& description);

// Drawing. Everything round has the theme's smoothness, everything outlined its width of outlines.

/// A button; tells whether it was clicked.
bool drawButton(const RectF& box);
/// The same without a word about the mouse, in another radius or another fill.
void drawBox(const RectF& box, const Color& fill, const Color& outline, float radius,
             std::uint16_t flags = roundedRect::allCorners);
/// Without an outline.
void drawPlainBox(const RectF& box, const Color& fill, float radius, std::uint16_t flags = roundedRect::allCorners);

/// A plain dark rectangle with a border one unit wide outside of it: the ground of tooltips and colour swatches.
void drawBorderedRect(const RectF& box);

/// White text in the menu's font, without a shadow, with its top left corner at `position`.
void drawLabel(Vec2 position, const std::string& text, float scale);
/// The same for a text that may be at most `width` wide: one that is wider is drawn smaller, in the middle of the
/// height that it would have had. The answer is how wide it is.
float drawFittingLabel(Vec2 position, const std::string& text, float scale, float width);
/// In the middle of `box`, white. A text that is wider than the box is drawn smaller.
void drawCenteredLabel(const RectF& box, const std::string& text, float scale, bool shadow = false);
/// The mark of what was added lately, with its top left corner at `position`.
void drawNewMark(Vec2 position, float scale);
[[nodiscard]] Vec2 newMarkSize(float scale);
/// The largest scale up to `scale` in which `text` is at most `width` wide.
[[nodiscard]] float fittingScale(const std::string& text, float scale, float width);

/// The largest scale up to `scale` in which the letters of a line are at most `height` high.
[[nodiscard]] float scaleInHeight(float scale, float height);

/// The upper edge of a label in the middle of the height of `box`; and its corner in the middle of all of it.
[[nodiscard]] float centeredTop(const RectF& box, float scale);
[[nodiscard]] Vec2 centeredPlace(const RectF& box, const std::string& text, float scale);

/// In the menu's font.
[[nodiscard]] float labelWidth(const std::string& text, float scale);
[[nodiscard]] float labelHeight(float scale);

} // namespace velmor
