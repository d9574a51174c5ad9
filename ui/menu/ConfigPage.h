#pragma once

namespace velmor {

/// The config manager page: a card for every config of the user, and one that makes a new one. Into the batch of
/// triangles that is open.
void drawConfigPage();

} // namespace velmor
