#include "sandbox/game/UiContext.h"

#include "sandbox/game/GameRenderer.h"
#include "sandbox/present/PngFile.h"

namespace sandbox {
namespace {

constexpr std::int32_t fileOnDisk = 2;
constexpr const char* placeholderTexture = "textures/misc/missing";

velmor::Texture loadTexture(const velmor::ResourceKey& key) {
    auto texture = std::make_shared<velmor::TextureData>();
    texture->path = key.path;
    texture->fileSystem = key.fileSystem;
    texture->sizePixels = {16, 16};
    if (key.fileSystem == fileOnDisk) {
        if (const auto image = readPng(key.path)) {
            texture->sizePixels = {static_cast<float>(image->width), static_cast<float>(image->height)};
        } else {
            texture->path = placeholderTexture;
        }
    }
    return texture;
}

} // namespace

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
    velmor::Texture& texture = store_[{key.path, key.fileSystem}];
    if (texture == nullptr || forceReload) {
        texture = loadTexture(key);
    }
    return texture;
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
