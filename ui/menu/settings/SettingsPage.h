#pragma once

namespace velmor {

/// The page with the settings of `menuWindow.settingsTarget`, a row each. Into the batch of triangles that is open.
void drawSettingsPage();
/// Ends what is under way on the page: a drag, an open list of choices.
void leaveSettingsPage();

} // namespace velmor
