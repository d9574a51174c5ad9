#include "ui/TextModule.h"

#include "ui/LineBuffer.h"
#include "ui/Rainbow.h"
#include "ui/RoundedRect.h"
#include "ui/Shapes.h"
#include "ui/Text.h"

#include <cstddef>
#include <utility>

namespace velmor {

TextModule::TextModule(const std::string& description, std::string label, std::uint32_t category)
    : FontHudModule(0, category, description), label_(std::move(label)) {
    const auto withBackground = [this] { return background; };
    const auto withOutline = [this] { return background && outline; };
    const auto withCorners = [this] { return background && roundCorners; };
    addBool("Shadow", "Displays a shadow behind the text", &shadow);
    addBool("Rainbow text", "", &rainbow);
    addColor("Text color", "", &color, [this] { return !rainbow; });
    addBool("Prefix", "Module name in front of what it does", &prefix);
    addBool("Background", "", &background);
    addColor("Background color", "", &backgroundColor, withBackground);
    addBool("Outline", "", &outline, withBackground);
    addFloat("Outline size", "", &outlineSize, 1.0F, 4.0F, withOutline);
    addColor("Outline color", "", &outlineColor, withOutline);
    addBool("Round corners", "", &roundCorners, withBackground);
    addFloat("Roundness", "", &roundness, 0.5F, 45.0F, withCorners);
    addFloat("Radius", "", &radius, 0.1F, 15.0F, withCorners);
}

void TextModule::addSize() {
    addFloat("Size", "", &size, 0.5F, 2.0F);
}

void TextModule::addBrackets() {
    addBool("Brackets", "Place brackets around rendering stuff", &brackets);
}

float TextModule::backgroundPad() const {
    if (!background) {
        return 0;
    }
    return size * 4 + (outline ? 2 * outlineSize * size : 0);
}

float TextModule::textInset() const {
    if (!background) {
        return 0;
    }
    return size + (outline ? size * outlineSize : 0);
}

Vec2 TextModule::sizeAround(float width) const {
    const float pad = backgroundPad();
    return {width + pad, textHeight(size, fontIndex()) + pad};
}

Vec2 TextModule::drawBackground(Vec2 extent) const {
    const Vec2 p = getPosition();
    const RectF rect{p.x, p.y, p.x + extent.x, p.y + extent.y};
    if (background && roundCorners && outline) {
        drawRoundedRectOutlined(p.x, p.y, extent.x, extent.y, roundness, backgroundColor, outlineColor,
                                size * outlineSize, roundedRect::allCorners, size * radius);
    } else if (background && roundCorners) {
        drawRoundedRect(p.x, p.y, extent.x, extent.y, roundness, backgroundColor, roundedRect::allCorners,
                        size * radius);
    } else if (background && outline) {
        drawPlainOutline(rect);
    } else if (background) {
        const TriangleBatch batch;
        fillRectVerts(rect, backgroundColor, backgroundColor.a);
    }
    return {p.x + textInset(), p.y + textInset()};
}

void TextModule::drawPlainOutline(const RectF& rect) const {
    const float ow = size * outlineSize;
    const auto [x0, y0, x1, y1] = rect;
    const TriangleBatch batch;
    fillRectVerts({x0, y0, x1, y0 + ow}, outlineColor, outlineColor.a);
    fillRectVerts({x0, y0 + ow, x0 + ow, y1}, outlineColor, outlineColor.a);
    fillRectVerts({x1 - ow, y0 + ow, x1, y1}, outlineColor, outlineColor.a);
    fillRectVerts({x0 + ow, y1 - ow, x1 - ow, y1}, outlineColor, outlineColor.a);
    fillRectVerts({x0 + ow, y0 + ow, x1 - ow, y1 - ow}, backgroundColor, backgroundColor.a);
}

Color TextModule::textColor() const {
    static RainbowWalk walk;
    const Color walked = walk.next();
    return rainbow ? walked : color;
}

void TextModule::appendLine(std::string& line) const {
    if (brackets) {
        line += '[';
    }
    if (showsLabel()) {
        line += label_;
    }
    const std::size_t valueStart = line.size();
    appendValue(line);
    if (line.size() == valueStart) {
        line.clear();
    } else if (brackets) {
        line += ']';
    }
}

Vec2 TextModule::getSize() const {
    const LineBuffer line;
    appendLine(line.text);
    return sizeAround(textWidth(line.text, size, fontIndex()));
}

void TextModule::render() {
    const LineBuffer line;
    appendLine(line.text);
    if (line.text.empty()) {
        return;
    }
    const Vec2 place = drawBackground(sizeAround(textWidth(line.text, size, fontIndex())));
    drawText(place, line.text, textColor(), size, 1.0F, fontIndex(), shadow);
}

} // namespace velmor
