#pragma once

#include "tests/support/GameObjects.h"
#include "tests/support/RecordingContext.h"
#include "ui/RenderFrame.h"

namespace velmor {

/// A game that writes down what is drawn, with a window of 640 by 360 units at two pixels each.
class StandInGame : public GameObjects {
public:
    StandInGame() {
        screen.tessellator = &tessellator;
        screen.shaderColor = &shaderColor;
        screen.matrices = &matrices;
        context.screenContext = &screen;
        main.fonts = &fonts;
        game.materials = &materials;
        game.itemRenderer = &items;
    }
    ~StandInGame() { renderFrame = {}; }
    StandInGame(const StandInGame&) = delete;
    StandInGame& operator=(const StandInGame&) = delete;

    void beginPass() { beginUiFrame(&context, &gui); }

    struct Screen final : ScreenContext {};

    RecordingTessellator tessellator;
    ShaderColor shaderColor;
    MatrixStack matrices;
    Screen screen;
    RecordingContext context;
    RecordingItems items;
    StandInMaterials materials;
    StandInFonts fonts;
};

} // namespace velmor
