#include "modules/gameplay/world/ChunkBorders.h"

#include "core/Client.h"
#include "core/host/Actor.h"
#include "core/host/World.h"
#include "ui/RenderFrame.h"
#include "ui/WorldBatch.h"

#include <array>

namespace velmor {

/// Lines by their places in a chunk, along x and z from its corner, and by heights of the world.
class ChunkBorders::Lines {
public:
    Lines(const ChunkPosition& chunk, const Dimension& dimension, const Color& connector)
        : lower(dimension.lowerHeight), upper(dimension.upperHeight), corner_(fromCamera(chunk)),
          connector_(connector) {}

    /// From the bottom of the world to its top.
    void column(int x, int z, const Color& color) {
        batch_.stroke(std::array{place(x, lower, z), place(x, upper, z)}, color, connector_);
    }
    /// Around the chunk.
    void ring(int height, const Color& color) {
        batch_.stroke(std::array{place(0, height, 0), place(chunkEdge, height, 0), place(chunkEdge, height, chunkEdge),
                                 place(0, height, chunkEdge), place(0, height, 0)},
                      color, connector_);
    }

    const int lower;
    const int upper;

private:
    [[nodiscard]] Vec3 place(int x, int height, int z) const {
        return {corner_.x + static_cast<float>(x), static_cast<float>(height) - renderFrame.cameraPos.y,
                corner_.z + static_cast<float>(z)};
    }

    Vec3 corner_;
    Color connector_;
    WorldBatch batch_{Primitive::Lines, renderFrame.materialWorldLines};
};

ChunkBorders::ChunkBorders() : Module(0, 0, "Displays chunk borders") {
    addBool("Show grid", "", &showGrid);
    addColor("Grid color", "", &gridColor, [this] { return showGrid; });
    addBool("Show cell borders", "Displays the cell borders (every 4th block)", &showCellBorders);
    addColor("Cell border color", "", &cellBorderColor, [this] { return showCellBorders; });
    addColor("Cell side color", "", &cellSideColor);
    addColor("Cube outline color", "", &cubeOutlineColor);
}

void ChunkBorders::onRenderWorld() {
    const LocalPlayer* const player = readLocalPlayer();
    const Dimension* const dimension = player == nullptr ? nullptr : player->dimension;
    if (dimension == nullptr) {
        return;
    }
    setShaderColor(1, 1, 1, 1);
    Lines lines(chunkAt(player->state.position), *dimension, gridColor);
    addNeighbours(lines);
    addColumns(lines);
    addRings(lines);
    addCubes(lines);
}

std::optional<Color> ChunkBorders::lineColor(bool isCellBorder, const Color& borderColor) const {
    if (showCellBorders && isCellBorder) {
        return borderColor;
    }
    return showGrid ? std::optional(gridColor) : std::nullopt;
}

void ChunkBorders::addNeighbours(Lines& lines) const {
    const auto isOwn = [](int place) { return place == 0 || place == chunkEdge; };
    for (int x = -chunkEdge; x <= 2 * chunkEdge; x += chunkEdge) {
        for (int z = -chunkEdge; z <= 2 * chunkEdge; z += chunkEdge) {
            if (!isOwn(x) || !isOwn(z)) {
                lines.column(x, z, cellSideColor);
            }
        }
    }
}

void ChunkBorders::addColumns(Lines& lines) const {
    constexpr float borderAlpha = 0.60784316F;
    const Color border{cellBorderColor.r, cellBorderColor.g, cellBorderColor.b, borderAlpha};
    for (int place = 2; place < chunkEdge; place += 2) {
        if (const auto color = lineColor(place % 4 == 0, border)) {
            lines.column(place, 0, *color);
            lines.column(place, chunkEdge, *color);
            lines.column(0, place, *color);
            lines.column(chunkEdge, place, *color);
        }
    }
}

void ChunkBorders::addRings(Lines& lines) const {
    for (int height = lines.lower; height <= lines.upper; height += 2) {
        if (const auto color = lineColor(height % 8 == 0, cellBorderColor)) {
            lines.ring(height, *color);
        }
    }
}

void ChunkBorders::addCubes(Lines& lines) const {
    for (const int x : {0, chunkEdge}) {
        for (const int z : {0, chunkEdge}) {
            lines.column(x, z, cubeOutlineColor);
        }
    }
    for (int height = lines.lower; height <= lines.upper; height += chunkEdge) {
        lines.ring(height, cubeOutlineColor);
    }
}

} // namespace velmor
