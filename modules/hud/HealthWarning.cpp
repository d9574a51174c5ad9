#include "modules/hud/HealthWarning.h"

#include "core/Client.h"
#include "core/CurrentScreen.h"
#include "core/base/Relaxed.h"
#include "core/base/Scrambled.h"
#include "core/host/Actor.h"
#include "core/host/ActorAccess.h"
#include "core/host/Components.h"
#include "ui/Batch.h"
#include "ui/RenderFrame.h"
#include "ui/Vertices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace velmor {
namespace {

constexpr float notShown = -1;

/// Corners of the window, and of the rectangle that stays clear.
enum Corner : std::size_t {
    TopLeft,
    BottomLeft,
    BottomRight,
    TopRight,
    ClearTopLeft,
    ClearBottomLeft,
    ClearBottomRight,
    ClearTopRight
};

/// Two triangles for each side: left, top, bottom, right.
constexpr std::array<std::array<Corner, 3>, 8> triangles{{
    {TopLeft, BottomLeft, ClearBottomLeft},
    {TopLeft, ClearBottomLeft, ClearTopLeft},
    {TopLeft, ClearTopLeft, ClearTopRight},
    {TopLeft, ClearTopRight, TopRight},
    {BottomLeft, BottomRight, ClearBottomRight},
    {BottomLeft, ClearBottomRight, ClearBottomLeft},
    {TopRight, ClearTopRight, ClearBottomRight},
    {TopRight, ClearBottomRight, BottomRight},
}};

void drawBorder(const Color& color, float alpha) {
    constexpr float partOfWindow = 7;
    const Vec2 window = guiSize();
    if (!isFinite(window)) {
        return;
    }
    const Vec2 low{window.x / partOfWindow, window.y / partOfWindow};
    const Vec2 high{window.x - low.x, window.y - low.y};
    const std::array<Vec2, 8> corners{
        {{0, 0}, {0, window.y}, window, {window.x, 0}, low, {low.x, high.y}, high, {high.x, low.y}}};
    setShaderColor(1, 1, 1, 1);
    const TriangleBatch batch;
    for (const auto& triangle : triangles) {
        for (const Corner corner : triangle) {
            setVertexColor({color.r, color.g, color.b, corner < ClearTopLeft ? alpha : 0});
            addVertex(corners[corner]);
        }
    }
}

} // namespace

HealthWarning::HealthWarning()
    : Module(0, 0, "Shows a colored border when your health goes below a certain value"),
      hudScreen_(scrambled<"hud_screen">()) {
    addInt("Health", "Health value at which the border will show", &health, 1, 20);
    addBool("Fade color", "Fades the border relative to your health", &fadeColor);
    addColor("Color", "Color of the border", &color);
    addBool("Show in UI", "Shows the border in Minecraft's UIs (ingame menu, chat, ...)", &showInUi);
}

void HealthWarning::onRender(UiRenderContext* /*context*/) {
    const LocalPlayer* const player = readLocalPlayer();
    if (player == nullptr || (currentScreen.name != hudScreen_ && !readRelaxed(showInUi)) ||
        isGameType(*player, gameType::creative) || isGameType(*player, gameType::spectator)) {
        return;
    }
    const float alpha = alphaFor(*player);
    if (alpha != notShown) {
        drawBorder(color, alpha);
    }
}

float HealthWarning::alphaFor(const LocalPlayer& player) const {
    const Attribute* const life = getAttribute(player, attributeId::health);
    const Attribute* const extra = getAttribute(player, attributeId::absorption);
    if (life == nullptr) {
        return notShown;
    }
    const float value = std::trunc(life->current) + (extra == nullptr ? 0 : std::trunc(extra->current));
    const auto limit = static_cast<float>(readRelaxed(health));
    // What is no number is not below anything either.
    if (!(value <= limit)) {
        return notShown;
    }
    return readRelaxed(fadeColor) ? std::clamp((limit - value) / limit, 0.0F, 1.0F) * color.a : color.a;
}

} // namespace velmor
