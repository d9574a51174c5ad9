#pragma once

#include "core/host/Geometry.h"
#include "core/host/Items.h"
#include "core/host/Render.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

/// What the game draws with: each writes down what it is given.
namespace velmor {

struct DrawnVertex {
    float x{};
    float y{};
    float z{};
    Color color;
};

struct DrawnBatch {
    Primitive primitive{};
    std::string material;
    Color tint;
    std::vector<DrawnVertex> vertices;
};

struct DrawnText {
    std::string text;
    Vec2 place;
    Color color;
    float scale{};
    bool shadow{};
};

struct DrawnImage {
    ResourceKey key;
    Vec2 position;
    Vec2 size;
    Vec2 uvPosition;
    Vec2 uvSize;
    Color tint;
    float alpha{};
    std::string flushedBy;
};

struct DrawnItem {
    std::string name;
    bool enchant{};
    float scale{};
    float alpha{};
    ActorRenderContext context;
};

struct StandInMaterial final : Material {};

/// Materials live as long as the process, as a game's do.
class StandInMaterials final : public MaterialRegistry {
public:
    Material* find(std::uint64_t hash, const std::string& name) override {
        asked.emplace_back(hash, name);
        if (empty) {
            return nullptr;
        }
        static std::deque<StandInMaterial> all;
        all.emplace_back().name = name;
        return &all.back();
    }

    bool empty{};
    std::vector<std::pair<std::uint64_t, std::string>> asked;
};

class RecordingTessellator final : public Tessellator {
public:
    void begin(Primitive primitive, std::int32_t /*reserve*/, std::int32_t /*flags*/) override {
        open = {primitive, {}, {}, {}};
    }
    void color(float r, float g, float b, float a) override { present = {r, g, b, a}; }
    void vertex(float x, float y, float z) override { open.vertices.push_back({x, y, z, present}); }
    void vertexUv(float x, float y, float z, float /*u*/, float /*v*/) override { vertex(x, y, z); }
    void flush(ScreenContext* context, Material* material) override {
        open.material = material == nullptr ? "" : material->name;
        open.tint = context->shaderColor->color;
        batches.push_back(std::move(open));
        open = {};
    }
    void flushTextured(ScreenContext* context, Material* material, const Texture& /*texture*/) override {
        flush(context, material);
    }

    DrawnBatch open;
    Color present;
    std::vector<DrawnBatch> batches;
};

/// Every byte of a text is 6 units wide and every line 10 high at scale 1.
class StandInFont final : public Font {
public:
    float getLineLength(const std::string& text, float scale, bool /*showColorCodes*/) override {
        return 6 * scale * static_cast<float>(text.size());
    }
    float getLineHeight() override { return 10; }
};

class StandInFonts final : public FontRepository {
public:
    Font* find(const std::string& name) override {
        static std::map<std::string, StandInFont> all;
        return &all[name];
    }
};

class RecordingContext final : public UiRenderContext {
public:
    void drawText(Font* /*font*/, const TextRect& rect, const std::string& text, const Color& color, float /*alpha*/,
                  TextAlignment /*alignment*/, const TextMeasureData& measure,
                  const CaretMeasureData& /*caret*/) override {
        texts.push_back({text, {rect.left, rect.top}, color, measure.scale, measure.shadow});
    }
    void flushText(float /*alpha*/) override {}
    Texture getTexture(const ResourceKey& key, bool /*forceReload*/) override {
        images.push_back({key, {}, {}, {}, {}, {}, 0, {}});
        return nullptr;
    }
    void drawImage(const Texture& /*texture*/, Vec2 position, Vec2 size, Vec2 uvPosition, Vec2 uvSize,
                   int /*flag*/) override {
        DrawnImage& image = images.back();
        image.position = position;
        image.size = size;
        image.uvPosition = uvPosition;
        image.uvSize = uvSize;
    }
    void flushImages(const Color& color, float alpha, const std::string& material) override {
        images.back().tint = color;
        images.back().alpha = alpha;
        images.back().flushedBy = material;
    }

    std::vector<DrawnText> texts;
    std::vector<DrawnImage> images;
};

class RecordingItems final : public ItemRenderer {
public:
    void renderGuiItem(ActorRenderContext& context, const ItemStack& item, float /*x*/, float /*y*/, bool showEnchant,
                       float scale, float alpha) override {
        items.push_back({item.name, showEnchant, scale, alpha, context});
    }

    std::vector<DrawnItem> items;
};

} // namespace velmor
