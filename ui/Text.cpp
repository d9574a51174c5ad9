#include "ui/Text.h"

#include "core/Client.h"
#include "core/host/FontNames.h"
#include "core/host/Game.h"
#include "core/host/Render.h"
#include "ui/RenderFrame.h"

#include <array>

namespace velmor {
namespace {

using FontTable = std::array<Font*, fontNames.size()>;

FontTable findFonts() {
    FontTable table{};
    for (std::size_t i = 0; client.gameMain->fonts != nullptr && i < table.size(); ++i) {
        table[i] = client.gameMain->fonts->find(std::string(fontNames[i]));
    }
    return table;
}

} // namespace

Font* getFont(int index) {
    static const FontTable fonts = findFonts();
    return fonts[static_cast<std::size_t>(index)];
}

void drawText(Vec2 position, const std::string& text, const Color& color, float scale, float alpha, int font,
              bool shadow) {
    Font* const handle = getFont(font);
    if (handle == nullptr) {
        return;
    }
    static const CaretMeasureData caret;
    // The game's lines have a unit of room above their letters.
    const TextRect rect{position.x, 0, position.y - 1.0F, 0};
    const TextMeasureData measure{scale, 0, shadow};
    renderFrame.uiContext->drawText(handle, rect, text, color, alpha, TextAlignment::Left, measure, caret);
}

void flushText() {
    renderFrame.uiContext->flushText(1.0F);
}

float textWidth(const std::string& text, float scale, int font) {
    Font* const handle = getFont(font);
    return handle == nullptr ? 0 : handle->getLineLength(text, scale, false);
}

float textHeight(float scale, int font) {
    Font* const handle = getFont(font);
    return handle == nullptr ? 0 : handle->getLineHeight() * scale;
}

} // namespace velmor
