#include "ui/PushedMatrix.h"

#include "core/host/MatrixMath.h"
#include "core/host/Render.h"
#include "ui/RenderFrame.h"

namespace velmor {

const Matrix4& currentMatrix() {
    return renderFrame.screenContext->matrices->top();
}

namespace {

Matrix4 movedBy(Vec2 offset) {
    Matrix4 matrix = currentMatrix();
    translate(matrix, {offset.x, offset.y, 0});
    return matrix;
}

Matrix4 scaledAndMoved(float factor, Vec2 offset) {
    Matrix4 matrix = movedBy(offset);
    scale(matrix, {factor, factor, 1});
    return matrix;
}

} // namespace

PushedMatrix::PushedMatrix(const Matrix4& matrix) {
    MatrixStack& stack = *renderFrame.screenContext->matrices;
    stack.matrices.push_back(matrix);
    stack.changed = true;
}

PushedMatrix::PushedMatrix(float scale, Vec2 offset) : PushedMatrix(scaledAndMoved(scale, offset)) {}

PushedMatrix PushedMatrix::turned(float degrees, Vec2 origin) {
    Matrix4 matrix = movedBy(origin);
    // The screen's y leads down, so that from the tip of z this turn goes with the clock.
    rotate(matrix, degrees * radiansPerDegree, {0, 0, 1});
    return PushedMatrix(matrix);
}

PushedMatrix::~PushedMatrix() {
    MatrixStack& stack = *renderFrame.screenContext->matrices;
    stack.matrices.pop_back();
    stack.changed = true;
}

} // namespace velmor
