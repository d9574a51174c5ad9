#include "ui/Batch.h"

#include "core/host/Render.h"
#include "ui/RenderFrame.h"

namespace velmor {

Batch::Batch(Primitive primitive) {
    renderFrame.tessellator->begin(primitive, 0, 0);
}

Batch::~Batch() {
    renderFrame.tessellator->flush(renderFrame.screenContext, renderFrame.materialFill);
}

TriangleBatch::TriangleBatch() : Batch(Primitive::Triangles) {}

} // namespace velmor
