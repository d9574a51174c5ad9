#include "sandbox/game/GameRenderer.h"

#include "sandbox/world/Camera.h"

#include <algorithm>
#include <iterator>

namespace sandbox {

GameRenderer::GameRenderer(FontMode fontMode) : fonts(fontMode), vertices(*this), ui(*this) {
    screen.tessellator = &vertices;
    screen.shaderColor = &shaderColor;
    screen.matrices = &matrices;
    ui.screenContext = &screen;
}

void GameRenderer::beginFrame(Vec2 windowSize, Vec2 guiSize) {
    list = DrawList{};
    list.windowSize = windowSize;
    list.guiSize = guiSize;
}

void GameRenderer::setMatrix(DrawOp& op) {
    static constexpr Matrix4 identity;
    const Matrix4& top = matrices.top();
    if (std::equal(std::begin(top.m), std::end(top.m), std::begin(identity.m))) {
        return;
    }
    op.matrix = op.matrix ? multiply(top, *op.matrix) : top;
}

void GameRenderer::add(DrawOp op) {
    setMatrix(op);
    (inLevelPass ? list.world : list.ops).push_back(std::move(op));
}

void GameRenderer::addToInterface(DrawOp op) {
    setMatrix(op);
    list.ops.push_back(std::move(op));
}

GameRenderer::Pushed::Pushed(GameRenderer& renderer, const Matrix4& matrix)
    : renderer_(renderer), depth_(renderer.matrices.matrices.size()) {
    auto& stack = renderer.matrices;
    stack.matrices.push_back(multiply(stack.top(), matrix));
    stack.changed = true;
}

GameRenderer::Pushed::~Pushed() {
    // What somebody else pushed on top and left there goes as well.
    renderer_.matrices.matrices.resize(depth_);
    renderer_.matrices.changed = true;
}

} // namespace sandbox
