#pragma once

namespace velmor {

/// The modules page: a card for every module whose name holds the search text, favourites first. Into the batch of
/// triangles that is open.
void drawModuleGrid();

} // namespace velmor
