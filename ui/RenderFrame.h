#pragma once

#include "core/host/Geometry.h"

namespace velmor {

class GameGui;
class Material;
class ScreenContext;
class Tessellator;
class UiRenderContext;
struct ShaderColor;

/// What the client draws with in the present frame. Filled on the render thread at the start of every pass of the
/// game's interface; all drawing happens on that thread, within the pass. Between two passes the fields keep their
/// values, so that sizes can be worked out from them, but nothing may be drawn.
struct RenderFrame {
    UiRenderContext* uiContext{};
    GameGui* gameGui{};
    ScreenContext* screenContext{};
    Tessellator* tessellator{};
    ShaderColor* shaderColor{};
    Matrix4 worldMatrix;
    Matrix4 viewMatrix;
    Vec2 guiSizeForProjection;
    /// The last known one while there is no level.
    Vec3 cameraPos;
    /// How far this frame lies between two game ticks, from 0 to 1.
    float frameAlpha{};

    // Each is found once, and looked for in every pass until then.

    /// For all untextured geometry of the interface.
    Material* materialFill{};
    /// For quads of the interface with a texture.
    Material* materialTextured{};
    Material* materialCrosshair{};
    /// For lines, areas and pictures in the world.
    Material* materialWorldLines{};
    Material* materialWorldFill{};
    Material* materialWorldTextured{};
    /// Nothing is drawn with it yet.
    Material* materialSpare{};
};

extern RenderFrame renderFrame;

/// The first thing in a pass of the game's interface.
void beginUiFrame(UiRenderContext* uiContext, GameGui* gameGui);
/// The first thing after the game has drawn the level, and in what is drawn while it does.
void beginWorldFrame(ScreenContext* screenContext);

[[nodiscard]] float getFrameAlpha();

/// Size of the window in UI units; zero before the first frame.
[[nodiscard]] Vec2 guiSize();

/// Tints what the game draws from here on. Does nothing before the first frame.
void setShaderColor(float r, float g, float b, float a);

} // namespace velmor
