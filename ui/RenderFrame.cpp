#include "ui/RenderFrame.h"

#include "core/Client.h"
#include "core/Relaxed.h"
#include "core/Scrambled.h"
#include "core/host/Game.h"
#include "core/host/GameGui.h"
#include "core/host/Render.h"
#include "core/host/World.h"
#include "core/platform/Clock.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace velmor {

RenderFrame renderFrame;

namespace {

// The game's own hash of resource names: FNV-1 over signed bytes.
std::uint64_t resourceHash(const std::string& name) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const char character : name) {
        hash = hash * 0x100000001B3 ^ static_cast<std::uint64_t>(static_cast<signed char>(character));
    }
    return hash;
}

void findMaterial(Material*& slot, const std::string& name) {
    if (slot == nullptr && client.gameClient->materials != nullptr) {
        slot = client.gameClient->materials->find(resourceHash(name), name);
    }
}

std::int64_t ticksPerSecond() {
    const GameTimers* const timers = client.gameClient->timers;
    if (timers == nullptr || timers->gameTimer == nullptr) {
        return 20;
    }
    // Compared as a float: a value that no integer holds must not be converted.
    return static_cast<std::int64_t>(std::clamp(timers->gameTimer->ticksPerSecond, 1.0F, 1000.0F));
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
    findMaterial(renderFrame.materialFill, scrambled<"ui_fill_color">());
}

void beginWorldFrame(ScreenContext* screenContext) {
    renderFrame.screenContext = screenContext;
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
