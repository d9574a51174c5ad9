#include "sandbox/present/GlRenderer.h"

#include "sandbox/present/ItemIcons.h"
#include "sandbox/world/Camera.h"
#include "sandbox/world/Terrain.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace sandbox {

namespace {

/// Next to nothing: what cannot be seen does not cover what is behind it either.
constexpr float faintest = 0.004F;
/// Leaves and plants are cut out of their textures rather than blended.
constexpr float leafCutoff = 0.5F;

static_assert(sizeof(Vertex) == 9 * sizeof(float), "handed to OpenGL as it is");

unsigned makeVertexArray(unsigned& buffer) {
    unsigned vertexArray{};
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto attribute = [](GLuint index, GLint count, std::size_t offset) {
        glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
        glEnableVertexAttribArray(index);
    };
    attribute(0, 3, offsetof(Vertex, x));
    attribute(1, 4, offsetof(Vertex, color));
    attribute(2, 2, offsetof(Vertex, u));
    return vertexArray;
}

/// From UI units to clip space; depth plays no part.
Matrix4 interfaceProjection(Vec2 guiSize) {
    return {{2 / guiSize.x, 0, 0, 0, 0, -2 / guiSize.y, 0, 0, 0, 0, 0, 0, -1, 1, 0, 1}};
}

/// Whether any part of a box may be in view: not all of its corners are beyond the same side.
bool isInView(const Matrix4& projection, Vec3 corner, float height) {
    constexpr auto edge = static_cast<float>(chunkEdge);
    std::array<int, 5> beyond{};
    for (int i = 0; i < 8; ++i) {
        const float x = corner.x + (i & 1 ? edge : 0);
        const float y = corner.y + (i & 2 ? height : 0);
        const float z = corner.z + (i & 4 ? edge : 0);
        const float* m = projection.m;
        const auto row = [&](int r) { return m[r] * x + m[4 + r] * y + m[8 + r] * z + m[12 + r]; };
        const float w = row(3);
        const std::array<bool, 5> out{row(0) < -w, row(0) > w, row(1) < -w, row(1) > w, w < 0};
        std::transform(out.begin(), out.end(), beyond.begin(), beyond.begin(), [](bool o, int n) { return n + o; });
    }
    return std::find(beyond.begin(), beyond.end(), 8) == beyond.end();
}

WorldLayer layerOf(const DrawOp& op) {
    const auto* const batch = std::get_if<BatchOp>(&op.what);
    const std::string_view material = batch == nullptr ? std::string_view() : batch->material;
    if (material == worldMaterial::sky) {
        return WorldLayer::Sky;
    }
    if (material == worldMaterial::hand) {
        return WorldLayer::Hand;
    }
    return material.starts_with(worldMaterial::overlayPrefix) ? WorldLayer::Overlays : WorldLayer::Things;
}

} // namespace

GlRenderer::GlRenderer(FontMode fonts, int samples) : picture_(samples), texts_(fonts) {
    glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::edge, GlyphAtlas::edge, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    constexpr std::array<GLint, 4> whiteWithCoverage{GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, whiteWithCoverage.data());
    vertexArray_ = makeVertexArray(buffer_);
    glGenBuffers(1, &quadIndices_);
}

GlRenderer::~GlRenderer() {
    for (const auto& [key, mesh] : meshes_) {
        glDeleteVertexArrays(1, &mesh.vertexArray);
        glDeleteBuffers(1, &mesh.buffer);
    }
    glDeleteBuffers(1, &quadIndices_);
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteTextures(1, &atlasTexture_);
}

void GlRenderer::draw(const DrawList& list, int widthPixels, int heightPixels) {
    picture_.begin(widthPixels, heightPixels);
    glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    shader_.use();
    shader_.setOrigin({});
    drawWorld(list);
    drawInterface(list, list.windowSize.x / list.guiSize.x);
}

void GlRenderer::drawWorld(const DrawList& list) {
    shader_.setProjection(list.worldProjection);
    shader_.setCutoff(faintest);
    shader_.setLight(1);
    shader_.setNoFog();
    glDisable(GL_DEPTH_TEST);
    drawWorldOps(list, WorldLayer::Sky);

    glEnable(GL_DEPTH_TEST);
    // What lies on a face, such as the fringe of grass, is drawn after it in the very same place.
    glDepthFunc(GL_LEQUAL);
    shader_.setLight(list.brightness);
    shader_.setFog(list.fogColor, list.fogStart, list.fogEnd);
    drawTerrain(list, false);
    drawWorldOps(list, WorldLayer::Things);
    shader_.setLight(1);
    drawWorldOps(list, WorldLayer::Overlays);
    shader_.setLight(list.brightness);
    drawTerrain(list, true);

    glClear(GL_DEPTH_BUFFER_BIT);
    shader_.setProjection(list.handProjection);
    shader_.setNoFog();
    drawWorldOps(list, WorldLayer::Hand);
}

void GlRenderer::drawWorldOps(const DrawList& list, WorldLayer layer) {
    for (const DrawOp& op : list.world) {
        if (layerOf(op) == layer) {
            add(op, 0);
        }
    }
    flush();
}

void GlRenderer::drawTerrain(const DrawList& list, bool translucent) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.find("blocks"));
    shader_.setCutoff(translucent ? faintest : leafCutoff);
    // A hair farther away than it is, so that lines which lie on a face are seen whole.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 1);
    forgetMeshes();
    const auto drawOne = [&](const TerrainOp& op) {
        if (!op.mesh || !isInView(list.worldProjection, op.corner, op.mesh->height)) {
            return;
        }
        const StoredMesh& mesh = stored(op.mesh);
        const int quads = (translucent ? mesh.translucentCount : mesh.solidCount) / 4;
        if (quads > 0) {
            shader_.setOrigin(op.corner);
            glBindVertexArray(mesh.vertexArray);
            bindQuadIndices(static_cast<std::size_t>(quads));
            glDrawElementsBaseVertex(GL_TRIANGLES, quads * 6, GL_UNSIGNED_INT, nullptr,
                                     translucent ? mesh.solidCount : 0);
        }
    };
    // What hides much goes first, what shines through goes last.
    if (translucent) {
        std::for_each(list.terrain.rbegin(), list.terrain.rend(), drawOne);
    } else {
        std::for_each(list.terrain.begin(), list.terrain.end(), drawOne);
    }
    shader_.setOrigin({});
    shader_.setCutoff(faintest);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlRenderer::bindQuadIndices(std::size_t quads) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices_);
    if (quads <= indexedQuads_) {
        return;
    }
    indexedQuads_ = std::max(2 * quads, std::size_t{4096});
    std::vector<unsigned> indices;
    indices.reserve(indexedQuads_ * 6);
    for (unsigned i = 0; i < indexedQuads_ * 4; i += 4) {
        indices.insert(indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned)), indices.data(),
                 GL_STATIC_DRAW);
}

const GlRenderer::StoredMesh& GlRenderer::stored(const std::shared_ptr<const ChunkMesh>& mesh) {
    StoredMesh& stored = meshes_[mesh.get()];
    if (stored.vertexArray != 0) {
        return stored;
    }
    stored.mesh = mesh;
    stored.solidCount = static_cast<int>(mesh->solid.size());
    stored.translucentCount = static_cast<int>(mesh->translucent.size());
    stored.vertexArray = makeVertexArray(stored.buffer);
    const auto solidBytes = static_cast<GLsizeiptr>(mesh->solid.size() * sizeof(Vertex));
    const auto translucentBytes = static_cast<GLsizeiptr>(mesh->translucent.size() * sizeof(Vertex));
    glBufferData(GL_ARRAY_BUFFER, solidBytes + translucentBytes, nullptr, GL_STATIC_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, solidBytes, mesh->solid.data());
    glBufferSubData(GL_ARRAY_BUFFER, solidBytes, translucentBytes, mesh->translucent.data());
    return stored;
}

void GlRenderer::forgetMeshes() {
    std::erase_if(meshes_, [](const auto& each) {
        const StoredMesh& mesh = each.second;
        if (!mesh.mesh.expired()) {
            return false;
        }
        glDeleteVertexArrays(1, &mesh.vertexArray);
        glDeleteBuffers(1, &mesh.buffer);
        return true;
    });
}

void GlRenderer::drawInterface(const DrawList& list, float pixelsPerUnit) {
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) {
        return;
    }
    glDisable(GL_DEPTH_TEST);
    shader_.setProjection(interfaceProjection(list.guiSize));
    shader_.setLight(1);
    shader_.setNoFog();
    for (const DrawOp& op : list.ops) {
        add(op, pixelsPerUnit);
    }
    flush();
}

void GlRenderer::add(const DrawOp& op, float pixelsPerUnit) {
    if (const auto* text = std::get_if<TextOp>(&op.what)) {
        use(atlasTexture_, Topology::Triangles);
        texts_.append(pending_, *text, op.matrix, pixelsPerUnit, [this] { flush(); });
    } else if (const auto* batch = std::get_if<BatchOp>(&op.what)) {
        use(textures_.find(batch->texture), topologyOf(batch->primitive), batch->inverts);
        appendPrimitives(pending_, batch->primitive, batch->vertices, op.matrix);
    } else if (const auto* image = std::get_if<ImageOp>(&op.what)) {
        use(textures_.find(image->path), Topology::Triangles);
        Color color = image->color;
        color.a *= image->alpha;
        addQuad(image->position, image->size, image->uvPosition, image->uvSize, color, op.matrix);
    } else {
        addItem(std::get<ItemOp>(op.what), op.matrix);
    }
}

void GlRenderer::addItem(const ItemOp& item, const std::optional<Matrix4>& matrix) {
    use(textures_.find("item:" + item.item), Topology::Triangles);
    const Vec2 size{iconEdge * item.scale, iconEdge * item.scale};
    addQuad(item.position, size, {}, {1, 1}, {1, 1, 1, 1}, matrix);
    if (item.enchanted) {
        use(textures_.find("glint:" + item.item), Topology::Triangles);
        const Color& light = item.glint;
        addQuad(item.position, size, {}, {1, 1}, {light.r, light.g, light.b, item.alpha}, matrix);
    }
}

void GlRenderer::addQuad(const Vec2& position, const Vec2& size, const Vec2& uvPosition, const Vec2& uvSize,
                         const Color& color, const std::optional<Matrix4>& matrix) {
    const auto corner = [&](float right, float down) {
        return Vertex{position.x + right * size.x,     position.y + down * size.y,    0, color,
                      uvPosition.x + right * uvSize.x, uvPosition.y + down * uvSize.y};
    };
    appendPrimitives(pending_, 1, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}, matrix);
}

void GlRenderer::use(unsigned texture, Topology topology, bool inverts) {
    if (texture != pendingTexture_ || topology != pendingTopology_ || inverts != pendingInverts_) {
        flush();
        pendingTexture_ = texture;
        pendingTopology_ = topology;
        pendingInverts_ = inverts;
    }
}

void GlRenderer::flush() {
    if (pending_.empty()) {
        return;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, pendingTexture_);
    if (pendingTexture_ == atlasTexture_ && texts_.atlas().takeChanged()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphAtlas::edge, GlyphAtlas::edge, GL_RED, GL_UNSIGNED_BYTE,
                        texts_.atlas().pixels().data());
    }
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pending_.size() * sizeof(Vertex)), pending_.data(),
                 GL_STREAM_DRAW);
    if (pendingInverts_) {
        glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ONE_MINUS_SRC_COLOR);
    }
    glDrawArrays(pendingTopology_ == Topology::Lines ? GL_LINES : GL_TRIANGLES, 0,
                 static_cast<GLsizei>(pending_.size()));
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    pending_.clear();
}

} // namespace sandbox
