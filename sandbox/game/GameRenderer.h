#pragma once

#include "core/host/Render.h"
#include "sandbox/DrawList.h"
#include "sandbox/Fonts.h"
#include "sandbox/game/Materials.h"
#include "sandbox/game/Textures.h"
#include "sandbox/game/UiContext.h"
#include "sandbox/game/VertexBuilder.h"

namespace sandbox {

/// The game's drawing objects, and the list that they draw into.
class GameRenderer {
public:
    explicit GameRenderer(FontMode fontMode);

    Fonts fonts;
    Materials materials;
    Textures textures;
    DrawList list;
    /// The level is being drawn: operations go into DrawList::world.
    bool inLevelPass{};

    class Screen final : public velmor::ScreenContext {};
    Screen screen;
    velmor::MatrixStack matrices;
    velmor::ShaderColor shaderColor;
    VertexBuilder vertices;
    UiContext ui;

    /// Empties the list for the next frame.
    void beginFrame(Vec2 windowSize, Vec2 guiSize);
    /// Appends with the matrix on top of the stack.
    void add(DrawOp op);
    /// Into the interface, whatever is being drawn.
    void addToInterface(DrawOp op);

    /// A matrix on the stack for as long as this lives: the one before it, times `matrix`.
    class Pushed {
    public:
        Pushed(GameRenderer& renderer, const Matrix4& matrix);
        ~Pushed();
        Pushed(const Pushed&) = delete;
        Pushed& operator=(const Pushed&) = delete;

    private:
        GameRenderer& renderer_;
        std::size_t depth_;
    };

private:
    void setMatrix(DrawOp& op);
};

} // namespace sandbox
