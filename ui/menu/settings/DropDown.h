#pragma once

namespace velmor {

/// The open list of choices of the settings page, if one is open, over everything else on the page. In a batch of its
/// own; its texts are queued.
void drawOpenDropDown();

} // namespace velmor
