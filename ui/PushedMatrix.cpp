#include "ui/PushedMatrix.h"

#include "core/host/Render.h"
#include "ui/RenderFrame.h"

namespace velmor {

PushedMatrix::PushedMatrix(float scale, Vec2 offset) {
    MatrixStack& stack = *renderFrame.screenContext->matrices;
    Matrix4 matrix = stack.top();
    float* const xAxis = matrix.m;
    float* const yAxis = matrix.m + 4;
    float* const translation = matrix.m + 12;
    for (int i = 0; i < 4; ++i) {
        translation[i] += xAxis[i] * offset.x + yAxis[i] * offset.y;
        xAxis[i] *= scale;
        yAxis[i] *= scale;
    }
    stack.matrices.push_back(matrix);
    stack.changed = true;
}

PushedMatrix::~PushedMatrix() {
    MatrixStack& stack = *renderFrame.screenContext->matrices;
    stack.matrices.pop_back();
    stack.changed = true;
}

} // namespace velmor
