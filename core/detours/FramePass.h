#pragma once

#include "core/detours/PlayerRoster.h"

#include <cstdint>
#include <string>
#include <utility>

namespace velmor {

class ClickGuiMod;
class LocalPlayer;
class ScreenView;
class UiRenderContext;

/// The client's share of a frame.
///
/// The game calls its render function for one screen after the other, from the lowest to the topmost. Each call is a
/// pass: before() comes ahead of the game's own drawing, after() behind it. One screen is on top of every frame, in a
/// world or not; its pass is the one in which the client draws. Render thread.
class FramePass {
public:
    FramePass();

    void before(ScreenView* view, UiRenderContext* context);
    void after(ScreenView* view, UiRenderContext* context);

private:
    void noteScreen(ScreenView* view);
    void fixMousePosition(bool inPlayScreen);
    void writePresence(bool withPlayer);
    /// True if the game's UI is hidden and the client has to stay away as well.
    bool yieldToHiddenUi(UiRenderContext* context);
    void drawTopLayer(UiRenderContext* context, LocalPlayer* player);
    void drawOverScreen(LocalPlayer* player);
    void drawPlayerList(const LocalPlayer* player);
    const std::string& watermark();
    void measureFrame();

    /// Null only if the client was already on its way out at the first frame.
    ClickGuiMod* const clickGui_;

    // Built once: they are kept scrambled in the library.
    const std::string topLayerName_;
    const std::string overlayLayerNameA_;
    const std::string overlayLayerNameB_;
    const std::string chatScreenName_;
    const std::string localWorldLabel_;

    /// The start screen's text, and the keys that it names: the menu's and that for the eject.
    std::string watermark_;
    std::pair<std::int32_t, std::int32_t> watermarkKeys_;

    PlayerRoster playerRoster_;

    bool sawScreen_{};
    /// isMouseGrabbed() at the last screen.
    bool lastMouseGrabbed_{};
    /// Whether the last frame had no local player; -1 before the first frame.
    std::int32_t lastNoPlayer_{-1};
    /// By steadyMillis(); 0 before the first frame.
    std::int64_t lastFrameMillis_{};
};

} // namespace velmor
