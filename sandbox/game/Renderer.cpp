#include "sandbox/game/Renderer.h"

#include "sandbox/world/Camera.h"

#include <algorithm>
#include <iterator>

namespace sandbox {

Renderer::Renderer(FontMode fontMode) : fonts(fontMode), vertices(*this), ui(*this) {
    screen.tessellator = &vertices;
    screen.shaderColor = &shaderColor;
    screen.matrices = &matrices;
    ui.screenContext = &screen;
}

void Renderer::beginFrame(Vec2 windowSize, Vec2 guiSize) {
    list = DrawList{};
    list.windowSize = windowSize;
    list.guiSize = guiSize;
}

void Renderer::setMatrix(DrawOp& op) {
    const Matrix4& top = matrices.top();
    if (std::equal(std::begin(top.m), std::end(top.m), std::begin(Matrix4{}.m))) {
        return;
    }
    op.matrix = op.matrix ? multiply(top, *op.matrix) : top;
}

void Renderer::add(DrawOp op) {
    setMatrix(op);
    (inLevelPass ? list.world : list.ops).push_back(std::move(op));
}

void Renderer::addToInterface(DrawOp op) {
    setMatrix(op);
    list.ops.push_back(std::move(op));
}

Renderer::Pushed::Pushed(Renderer& renderer, const Matrix4& matrix)
    : renderer_(renderer), depth_(renderer.matrices.matrices.size()) {
    auto& stack = renderer.matrices;
    stack.matrices.push_back(multiply(stack.top(), matrix));
    stack.changed = true;
}

Renderer::Pushed::~Pushed() {
    // What somebody else pushed on top and left there goes as well.
    renderer_.matrices.matrices.resize(depth_);
    renderer_.matrices.changed = true;
}

} // namespace sandbox
