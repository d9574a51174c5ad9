#include "sandbox/present/MousePointer.h"

#include "core/host/Render.h"

#include <array>
#include <utility>

namespace sandbox {
namespace {

/// Triangles of an arrow 12 pixels wide and 18 high, from its tip.
constexpr std::array<Vec2, 9> arrow{
    {{0, 0}, {0, 16}, {12, 11.5F}, {3, 11}, {7, 18.5F}, {9.5F, 17}, {3, 11}, {9.5F, 17}, {6, 10}}};

} // namespace

void addMousePointer(DrawList& list, Vec2 tipPixels) {
    const Vec2 pixel{list.guiSize.x / list.windowSize.x, list.guiSize.y / list.windowSize.y};
    BatchOp batch{static_cast<int>(velmor::Primitive::Triangles), "ui_fill", {}, {}};
    const auto add = [&](Vec2 offset, const Color& color) {
        for (const Vec2& corner : arrow) {
            batch.vertices.push_back({(tipPixels.x + offset.x + corner.x) * pixel.x,
                                      (tipPixels.y + offset.y + corner.y) * pixel.y, 0, color});
        }
    };
    for (const Vec2 shift : {Vec2{-1.5F, 0}, Vec2{1.5F, 0}, Vec2{0, -1.5F}, Vec2{0, 1.5F}}) {
        add(shift, {0, 0, 0, 1});
    }
    add({}, {1, 1, 1, 1});
    list.ops.push_back({std::move(batch), {}, DrawnBy::Game});
}

} // namespace sandbox
