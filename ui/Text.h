#pragma once

#include "core/host/Geometry.h"

#include <string>

/// Text in the game's fonts, which are named by their index. Render thread, within a pass (see RenderFrame.h), but for
/// the measures, which need no more than the fonts.
namespace velmor {

class Font;

/// The two fonts that a player can choose from.
namespace fontIndex {
inline constexpr int notoSans = 3;
inline constexpr int mojangles = 6;
} // namespace fontIndex

/// `index` from 0 to 9. Null if the game lacks that font.
[[nodiscard]] Font* getFont(int index);

/// Queues a text with its top left corner at `position`; flushText() draws it. Colour codes are the game's to read.
void drawText(Vec2 position, const std::string& text, const Color& color, float scale, float alpha, int font,
              bool shadow);
/// Draws what is queued.
void flushText();

/// In UI units.
[[nodiscard]] float textWidth(const std::string& text, float scale, int font);
[[nodiscard]] float textHeight(float scale, int font);

} // namespace velmor
