#pragma once

#include "sandbox/DrawList.h"
#include "sandbox/present/Framebuffer.h"
#include "sandbox/present/ShaderProgram.h"
#include "sandbox/present/TextPainter.h"
#include "sandbox/present/TextureStore.h"
#include "sandbox/present/VertexMath.h"

#include <map>
#include <memory>
#include <vector>

namespace sandbox {

/// In the order in which they are drawn.
enum class WorldLayer { Sky, Things, Overlays, Hand };

/// Draws a list with OpenGL: the sky, the terrain, what stands on it, overlays, the water, the hand, and then the
/// interface. Needs a current OpenGL context for as long as it lives.
class GlRenderer {
public:
    GlRenderer(FontMode fonts, int samples);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void draw(const DrawList& list, int widthPixels, int heightPixels);

    [[nodiscard]] Framebuffer& picture() { return picture_; }
    [[nodiscard]] TextureStore& textures() { return textures_; }

private:
    /// Vertices that stay on the graphics card while the mesh lives.
    struct StoredMesh {
        std::weak_ptr<const ChunkMesh> mesh;
        unsigned vertexArray{};
        unsigned buffer{};
        int solidCount{};
        int translucentCount{};
    };

    void drawWorld(const DrawList& list);
    void drawWorldOps(const DrawList& list, WorldLayer layer);
    void drawTerrain(const DrawList& list, bool translucent);
    const StoredMesh& stored(const std::shared_ptr<const ChunkMesh>& mesh);
    void forgetMeshes();
    /// The corners of two triangles a quad, for all meshes alike.
    void bindQuadIndices(std::size_t quads);
    void drawInterface(const DrawList& list, float pixelsPerUnit);
    /// Collects what can be drawn in one call; flush() draws it. `pixelsPerUnit` is 0 in the world.
    void add(const DrawOp& op, float pixelsPerUnit);
    void addQuad(const Vec2& position, const Vec2& size, const Vec2& uvPosition, const Vec2& uvSize, const Color& color,
                 const std::optional<Matrix4>& matrix);
    void addItem(const ItemOp& item, const std::optional<Matrix4>& matrix);
    void use(unsigned texture, Topology topology, bool inverts = false);
    void flush();

    Framebuffer picture_;
    TextureStore textures_;
    TextPainter texts_;
    ShaderProgram shader_;
    unsigned atlasTexture_{};
    unsigned vertexArray_{};
    unsigned buffer_{};
    unsigned quadIndices_{};
    std::size_t indexedQuads_{};
    std::map<const ChunkMesh*, StoredMesh> meshes_;

    std::vector<Vertex> pending_;
    unsigned pendingTexture_{};
    Topology pendingTopology_{};
    bool pendingInverts_{};
};

} // namespace sandbox
