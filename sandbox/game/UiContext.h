#pragma once

#include "core/host/Render.h"
#include "sandbox/DrawList.h"

#include <map>
#include <utility>

namespace sandbox {

class GameRenderer;

/// What the client draws texts and pictures with. The texture store lies behind it.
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
    /// By path and file system.
    std::map<std::pair<std::string, std::int32_t>, velmor::Texture> store_;
};

} // namespace sandbox
