#pragma once

#include "core/host/Geometry.h"
#include "ui/menu/Theme.h"

#include <cstdint>
#include <string>

namespace velmor {

class ClickGuiMod;
class Module;
enum class MenuPage : std::uint8_t;

/// The window that the menu is: what its parts and pages share. A frame of it is drawn at once, from top to bottom:
/// each part works out its rectangle, looks at the mouse and at the clicks that nobody has taken yet (ui/Pointer.h),
/// acts, and adds itself to the batch of triangles that is open. Places and sizes are in UI units. Render thread.
struct MenuWindow {
    // Made anew at the start of every frame.

    /// The menu's settings; null before the first frame.
    ClickGuiMod* settings{};
    Theme theme;
    /// (0, 0) while a setting waits for its key: then nothing is under the mouse.
    float mouseX{};
    float mouseY{};
    float panelX{};
    float panelY{};
    float panelW{};
    float panelH{};
    /// The part of the panel that is the page's: right of the tabs and below the header, up to the panel's edges. A
    /// page of cards may end a bit higher (see CardGrid.h).
    float sectionX{};
    float sectionY{};
    float sectionW{};
    float sectionH{};
    float sectionBottom{};
    /// What is under the mouse asks for this text at the end of the frame. Those who set it look at "Show Tooltips"
    /// before.
    std::string tooltip;

    // Outlives a frame.

    /// Whose settings the settings page shows; null before one was chosen. Written by the HUD editor's input as well.
    Module* settingsTarget{};

    [[nodiscard]] float panelRight() const { return panelX + panelW; }
    [[nodiscard]] float panelBottom() const { return panelY + panelH; }
    [[nodiscard]] Vec2 mouse() const { return {mouseX, mouseY}; }
    /// Has the page end at that height.
    void endSection(float bottom) {
        sectionBottom = bottom;
        sectionH = bottom - sectionY;
    }
    /// Of the corners, as far as it fits.
    [[nodiscard]] float panelRadius() const;
    /// In the header's right corner.
    [[nodiscard]] RectF exitButton() const;
};

extern MenuWindow menuWindow;

/// The menu's whole frame. For the frame pass alone, while the menu is open.
void renderClickGui();

/// Ends what is under way on the present page: a drag, an open list of choices, the wait for a key, typing.
void leavePage();
/// Leaves the present page and goes to `page`.
void showPage(MenuPage page);
/// The same for the settings of `module`.
void showSettingsOf(Module& module);

} // namespace velmor
