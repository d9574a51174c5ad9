#pragma once

#include "core/host/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// The game's drawing objects. All of them are the game's own and live on its render thread; a pointer to one is good
/// for the call in which it was handed over.
namespace velmor {

/// What a batch of vertices is drawn with. Owned by the game, found by name once.
class Material {
public:
    std::string name;
    /// Switches of its shader that are set, beside those that belong to it.
    std::vector<std::string> defines;

protected:
    ~Material() = default;
};

class MaterialRegistry {
public:
    /// Null if the game has no such material (yet). `hash` is materialHash() of the name.
    virtual Material* find(std::uint64_t hash, const std::string& name) = 0;

protected:
    ~MaterialRegistry() = default;
};

/// A colour that tints everything drawn through the screen context. The game looks at it only while `dirty` is 1.
struct ShaderColor {
    Color color{1, 1, 1, 1};
    std::uint8_t dirty{};
};

/// The game's stack of render matrices; the last entry is in force.
class MatrixStack {
public:
    std::vector<Matrix4> matrices{Matrix4{}};
    /// To be set by whoever changes the stack.
    bool changed{};

    [[nodiscard]] Matrix4& top() { return matrices.back(); }
};

/// The primitives that Tessellator::begin takes, by the game's numbers. Lines are a strip as well: many of them go into
/// one batch since what leads from one to the next has ends of alpha 0 and so isn't seen.
enum class Primitive : std::int32_t { Quads = 1, Triangles = 2, TriangleStrip = 3, Lines = 4, LineStrip = 5 };

class ScreenContext;
struct TextureData;

/// The game's builder of vertex batches.
class Tessellator {
public:
    virtual void begin(Primitive primitive, std::int32_t reserve, std::int32_t flags) = 0;
    /// The colour of all vertices that follow.
    virtual void color(float r, float g, float b, float a) = 0;
    virtual void vertex(float x, float y, float z) = 0;
    virtual void vertexUv(float x, float y, float z, float u, float v) = 0;
    /// Draws the batch above everything that was drawn before, and empties it.
    virtual void flush(ScreenContext* context, Material* material) = 0;
    /// The same with a texture on the batch.
    virtual void flushTextured(ScreenContext* context, Material* material,
                               const std::shared_ptr<TextureData>& texture) = 0;

protected:
    ~Tessellator() = default;
};

class ScreenContext {
public:
    Tessellator* tessellator{};
    ShaderColor* shaderColor{};
    MatrixStack* matrices{};
    /// Raised while a batch is to take what its material's defines say into account.
    bool usesDefines{};

protected:
    ~ScreenContext() = default;
};

class Font {
public:
    /// Width of `text` in UI units. Colour codes take no room.
    virtual float getLineLength(const std::string& text, float scale, bool showColorCodes) = 0;
    /// Height of a line at scale 1.0, in UI units.
    virtual float getLineHeight() = 0;

protected:
    ~Font() = default;
};

class FontRepository {
public:
    /// Null if the game has no font of that name.
    virtual Font* find(const std::string& name) = 0;

protected:
    ~FontRepository() = default;
};

/// The place of a text. Only `left` and `top` count; the others are 0.
struct TextRect {
    float left{};
    float right{};
    float top{};
    float bottom{};
};

struct TextMeasureData {
    float scale{1.0F};
    float padding{};
    bool shadow{};
};

struct CaretMeasureData {
    std::int32_t position{-1};
    bool shown{};
};

enum class TextAlignment : std::int32_t { Left = 0 };

/// Names a picture to the game's texture store.
struct ResourceKey {
    std::string path;
    /// 2: a file on disk; 0: a picture of the game's own packs.
    std::int32_t fileSystem{};
    std::uint64_t pathHash{};
    std::uint64_t combinedHash{};
};

/// A texture of the game's store. Shared with the store; empty if it has none.
struct TextureData {
    std::string path;
    std::int32_t fileSystem{};
    Vec2 sizePixels;
};
using Texture = std::shared_ptr<TextureData>;

/// A picture out of the game's decoder: rows from the top, `channels` bytes a pixel.
struct DecodedImage {
    std::int32_t width{};
    std::int32_t height{};
    std::int32_t channels{};
    std::vector<std::uint8_t> pixels;
};

/// A text with its fnv1a64().
struct HashedName {
    std::uint64_t hash{};
    std::string text;
};

/// All pictures that the game has loaded. Render thread.
class TextureStore {
public:
    /// Loads the picture if it isn't there yet, or anew. One that can't be loaded is the game's placeholder.
    virtual Texture get(const ResourceKey& key, bool forceReload) = 0;

    // Pictures that somebody made and gave a name.

    [[nodiscard]] virtual bool isLoaded(const HashedName& name) = 0;
    /// Loaded, and fit to be drawn.
    [[nodiscard]] virtual bool isValid(const HashedName& name) = 0;
    /// Takes the place of what has the name by now.
    virtual void upload(const HashedName& name, const DecodedImage& image) = 0;
    virtual void unload(const HashedName& name) = 0;
    /// Empty for a name that isn't loaded.
    [[nodiscard]] virtual Texture find(const HashedName& name) = 0;

protected:
    ~TextureStore() = default;
};

/// UI drawing of one screen, handed over by the game for the length of one call.
class UiRenderContext {
public:
    ScreenContext* screenContext{};

    /// Queues a text; flushText() draws the queue.
    virtual void drawText(Font* font, const TextRect& rect, const std::string& text, const Color& color, float alpha,
                          TextAlignment alignment, const TextMeasureData& measure, const CaretMeasureData& caret) = 0;
    virtual void flushText(float alpha) = 0;
    virtual Texture getTexture(const ResourceKey& key, bool forceReload) = 0;
    /// Queues a picture; flushImages() draws the queue in a tint.
    virtual void drawImage(const Texture& texture, Vec2 position, Vec2 size, Vec2 uvPosition, Vec2 uvSize,
                           int flag) = 0;
    virtual void flushImages(const Color& color, float alpha, const std::string& material) = 0;

protected:
    ~UiRenderContext() = default;
};

} // namespace velmor
