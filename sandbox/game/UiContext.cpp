#include "sandbox/game/UiContext.h"

#include "sandbox/game/GameRenderer.h"

namespace sandbox {

void UiContext::drawText(velmor::Font* font, const velmor::TextRect& rect, const std::string& text, const Color& color,
                         float alpha, velmor::TextAlignment /*alignment*/, const velmor::TextMeasureData& measure,
                         const velmor::CaretMeasureData& /*caret*/) {
    texts_.push_back(
        {text, {rect.left, rect.top}, color, alpha, measure.scale, renderer_.fonts.indexOf(font), measure.shadow});
}

void UiContext::flushText(float alpha) {
    for (TextOp& text : texts_) {
        text.alpha *= alpha;
        renderer_.add({std::move(text), {}, DrawnBy::Client});
    }
    texts_.clear();
}

velmor::Texture UiContext::getTexture(const velmor::ResourceKey& key, bool forceReload) {
    return renderer_.textures.get(key, forceReload);
}

void UiContext::drawImage(const velmor::Texture& texture, Vec2 position, Vec2 size, Vec2 uvPosition, Vec2 uvSize,
                          int /*flag*/) {
    images_.push_back({texture == nullptr ? placeholderTexture : texture->path, position, size, uvPosition, uvSize});
}

void UiContext::flushImages(const Color& color, float alpha, const std::string& /*material*/) {
    for (ImageOp& image : images_) {
        image.color = color;
        image.alpha = alpha;
        renderer_.add({std::move(image), {}, DrawnBy::Client});
    }
    images_.clear();
}

} // namespace sandbox
