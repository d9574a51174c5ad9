#pragma once

namespace velmor {

/// The box in the header that narrows down the modules page; its text is typed through ClickGuiInput. Into the batch
/// of triangles that is open.
void drawSearchBox();

} // namespace velmor
