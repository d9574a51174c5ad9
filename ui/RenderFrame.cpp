#include "ui/RenderFrame.h"

#include "core/Client.h"
#include "core/base/Relaxed.h"
#include "core/base/Scrambled.h"
#include "core/host/Game.h"
#include "core/host/GameGui.h"
#include "core/host/Render.h"
#include "core/host/World.h"
#include "core/platform/Clock.h"
#include "ui/ResourceHash.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace velmor {

RenderFrame renderFrame;

namespace {

struct MaterialName {
    Material* RenderFrame::*slot;
    std::string (*name)();
};

constexpr std::array materialNames{
    MaterialName{&RenderFrame::materialFill, scrambled<"ui_fill_color">},
    MaterialName{&RenderFrame::materialTextured, scrambled<"ui_textured_color">},
    MaterialName{&RenderFrame::materialCrosshair, scrambled<"ui_crosshair_blend">},
    MaterialName{&RenderFrame::materialWorldLines, scrambled<"world_overlay_lines">},
    MaterialName{&RenderFrame::materialWorldFill, scrambled<"world_overlay_fill">},
    MaterialName{&RenderFrame::materialWorldTextured, scrambled<"world_overlay_textured">},
    MaterialName{&RenderFrame::materialSpare, scrambled<"world_overlay_plain">},
};

void findMaterials() {
    MaterialRegistry* const materials = client.gameClient->materials;
    for (const MaterialName& wanted : materialNames) {
        Material*& slot = renderFrame.*wanted.slot;
        if (slot == nullptr && materials != nullptr) {
            const std::string name = wanted.name();
            slot = materials->find(resourceHash(name), name);
        }
    }
}

std::int64_t ticksPerSecond() {
    const GameTimers* const timers = client.gameClient->timers;
    if (timers == nullptr || timers->gameTimer == nullptr) {
        return 20;
    }
    // Compared as a float: what no integer holds, or is not a number at all, must not be converted.
    const float ticks = timers->gameTimer->ticksPerSecond;
    return ticks >= 1 ? static_cast<std::int64_t>(std::min(ticks, 1e6F)) : 1;
}

float computeFrameAlpha() {
    const std::int64_t micros = (steadyNanoseconds() - readRelaxed(client.lastTickMark)) / 1000;
    return std::clamp(static_cast<float>(micros / ticksPerSecond()) / 1'000'000.0F, 0.0F, 1.0F);
}

void takeCameraPosition() {
    if (const LevelRenderState* level = client.gameClient->levelRender) {
        renderFrame.cameraPos = level->cameraPosition;
    }
}

} // namespace

void beginUiFrame(UiRenderContext* uiContext, GameGui* gameGui) {
    renderFrame.frameAlpha = computeFrameAlpha();
    renderFrame.uiContext = uiContext;
    renderFrame.gameGui = gameGui;
    renderFrame.screenContext = uiContext->screenContext;
    renderFrame.tessellator = renderFrame.screenContext->tessellator;
    renderFrame.shaderColor = renderFrame.screenContext->shaderColor;
    if (const LevelRenderState* level = client.gameClient->levelRender) {
        renderFrame.worldMatrix = level->worldMatrix;
        renderFrame.viewMatrix = level->viewMatrix;
    }
    renderFrame.guiSizeForProjection = guiSize();
    takeCameraPosition();
    findMaterials();
}

void beginWorldFrame(ScreenContext* screenContext) {
    renderFrame.screenContext = screenContext;
    renderFrame.tessellator = screenContext->tessellator;
    renderFrame.shaderColor = screenContext->shaderColor;
    takeCameraPosition();
    renderFrame.frameAlpha = computeFrameAlpha();
}

float getFrameAlpha() {
    return renderFrame.frameAlpha;
}

Vec2 guiSize() {
    return renderFrame.gameGui == nullptr ? Vec2{} : renderFrame.gameGui->guiSize;
}

void setShaderColor(float r, float g, float b, float a) {
    if (renderFrame.shaderColor != nullptr) {
        renderFrame.shaderColor->color = {r, g, b, a};
        renderFrame.shaderColor->dirty = 1;
    }
}

} // namespace velmor
