#pragma once

namespace velmor {

/// The page with the settings of `menuWindow.settingsTarget`, a row each; without one, the way to the modules page.
/// Into the batch of triangles that is open.
void drawSettingsPage();
/// Ends what is under way on the page: a drag, an open list of choices, the wait for a key.
void leaveSettingsPage();

} // namespace velmor
