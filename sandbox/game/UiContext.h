#pragma once

#include "core/host/Render.h"
#include "sandbox/DrawList.h"

#include <vector>

namespace sandbox {

class GameRenderer;

/// What the client draws texts and pictures with.
class UiContext final : public velmor::UiRenderContext {
public:
    explicit UiContext(GameRenderer& renderer) : renderer_(renderer) {}

    void drawText(velmor::Font* font, const velmor::TextRect& rect, const std::string& text, const Color& color,
                  float alpha, velmor::TextAlignment alignment, const velmor::TextMeasureData& measure,
                  const velmor::CaretMeasureData& caret) override;
    void flushText(float alpha) override;
    velmor::Texture getTexture(const velmor::ResourceKey& key, bool forceReload) override;
    void drawImage(const velmor::Texture& texture, Vec2 position, Vec2 size, Vec2 uvPosition, Vec2 uvSize,
                   int flag) override;
    void flushImages(const Color& color, float alpha, const std::string& material) override;

private:
    GameRenderer& renderer_;
    std::vector<TextOp> texts_;
    std::vector<ImageOp> images_;
};

} // namespace sandbox
