#include "ui/TextModule.h"

#include "ui/Rainbow.h"
#include "ui/Shapes.h"
#include "ui/Text.h"

namespace velmor {

TextModule::TextModule(const std::string& description, std::uint32_t category)
    : FontHudModule(0, category, description) {
    const auto withBackground = [this] { return background; };
    const auto withOutline = [this] { return background && outline; };
    const auto withCorners = [this] { return background && roundCorners; };
    addBool("Shadow", "Displays a shadow behind the text", &shadow, true);
    addBool("Rainbow text", "", &rainbow, false);
    addColor("Text color", "", &color, color, [this] { return !rainbow; });
    addBool("Prefix", "Module name in front of what it does", &prefix, true);
    addBool("Background", "", &background, true);
    addColor("Background color", "", &backgroundColor, backgroundColor, withBackground);
    addBool("Outline", "", &outline, false, withBackground);
    addFloat("Outline size", "", &outlineSize, 2.0F, 1.0F, 4.0F, withOutline);
    addColor("Outline color", "", &outlineColor, outlineColor, withOutline);
    addBool("Round corners", "", &roundCorners, true, withBackground);
    addFloat("Roundness", "", &roundness, 10.0F, 0.5F, 45.0F, withCorners);
    addFloat("Radius", "", &radius, 4.2F, 0.1F, 15.0F, withCorners);
}

void TextModule::addSize() {
    addFloat("Size", "", &size, 1.0F, 0.5F, 2.0F);
}

void TextModule::addBrackets() {
    addBool("Brackets", "Place brackets around rendering stuff", &brackets, true);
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

void TextModule::drawBackground() const {
    if (!background) {
        return;
    }
    const Vec2 p = getPosition();
    const Vec2 s = getSize();
    if (roundCorners && outline) {
        drawRoundedRectOutlined(p.x, p.y, s.x, s.y, roundness, backgroundColor, outlineColor, size * outlineSize,
                                roundedRect::allCorners, size * radius);
    } else if (roundCorners) {
        drawRoundedRect(p.x, p.y, s.x, s.y, roundness, backgroundColor, roundedRect::allCorners, size * radius);
    } else if (outline) {
        drawPlainOutline(p, s);
    } else {
        const TriangleBatch batch;
        fillRectVerts({p.x, p.y, p.x + s.x, p.y + s.y}, backgroundColor, backgroundColor.a);
    }
}

void TextModule::drawPlainOutline(const Vec2& p, const Vec2& s) const {
    const float ow = size * outlineSize;
    const float right = p.x + s.x;
    const float bottom = p.y + s.y;
    const TriangleBatch batch;
    fillRectVerts({p.x, p.y, right, p.y + ow}, outlineColor, outlineColor.a);
    fillRectVerts({p.x, p.y + ow, p.x + ow, bottom}, outlineColor, outlineColor.a);
    fillRectVerts({right - ow, p.y + ow, right, bottom}, outlineColor, outlineColor.a);
    fillRectVerts({p.x + ow, bottom - ow, right - ow, bottom}, outlineColor, outlineColor.a);
    fillRectVerts({p.x + ow, p.y + ow, right - ow, bottom - ow}, backgroundColor, backgroundColor.a);
}

Color TextModule::textColor() const {
    static RainbowWalk walk;
    const Color walked = walk.next();
    return rainbow ? walked : color;
}

std::string TextModule::bracketedText() const {
    return brackets ? "[" + text() + "]" : text();
}

Vec2 TextModule::getSize() const {
    const float pad = backgroundPad();
    return {textWidth(bracketedText(), size, fontIndex()) + pad, textHeight(size, fontIndex()) + pad};
}

void TextModule::render() {
    const Vec2 position = getPosition();
    const float inset = textInset();
    drawBackground();
    drawText({position.x + inset, position.y + inset}, bracketedText(), textColor(), size, 1.0F, fontIndex(), shadow);
}

} // namespace velmor
