#pragma once

#include "core/host/Geometry.h"
#include "modules/Module.h"

#include <optional>
#include <string_view>

namespace velmor {

/// Lines around the chunk that the player is in, from the bottom of the world to its top.
class ChunkBorders final : public Module {
public:
    static constexpr std::string_view className = "ChunkBorders";

    ChunkBorders();

    [[nodiscard]] std::string_view getName() const override { return "ChunkBorders"; }
    void onRenderWorld() override;

    bool showGrid{true};
    Color gridColor{1, 1, 0, 1};
    bool showCellBorders{};
    Color cellBorderColor{1, 0, 0.60784316F, 0.60784316F};
    /// Of the corners of the chunks around.
    Color cellSideColor{1, 0, 0, 1};
    /// Of the cubes, as high as they are wide, that the chunk is made of.
    Color cubeOutlineColor{0.25F, 0.25F, 1, 1};

private:
    class Lines;

    /// Of a line of the grid, which may be the border of a cell; none if it is left out.
    [[nodiscard]] std::optional<Color> lineColor(bool isCellBorder, const Color& borderColor) const;
    void addNeighbours(Lines& lines) const;
    void addColumns(Lines& lines) const;
    void addRings(Lines& lines) const;
    void addCubes(Lines& lines) const;
};

} // namespace velmor
