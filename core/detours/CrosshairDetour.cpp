#include "core/detours/DetourGroups.h"

#include "core/Client.h"
#include "core/base/Relaxed.h"
#include "core/base/Scrambled.h"
#include "core/detours/GameHook.h"
#include "core/host/Actor.h"
#include "core/host/Game.h"
#include "core/host/GameFunctions.h"
#include "core/host/GameGui.h"
#include "core/host/GameOptions.h"
#include "core/host/Render.h"
#include "core/host/Screens.h"
#include "core/host/World.h"
#include "modules/FindModule.h"
#include "modules/media/CustomCrosshair.h"
#include "ui/Images.h"
#include "ui/RenderFrame.h"
#include "ui/TexturedBatch.h"

#include <optional>
#include <utility>

namespace velmor {
namespace {

/// The picture is drawn in the opposite of what lies behind it.
class InvertedColors {
public:
    InvertedColors() {
        renderFrame.materialCrosshair->defines.push_back(scrambled<"INVERTED_COLOR">());
        renderFrame.screenContext->usesDefines = true;
    }
    ~InvertedColors() {
        renderFrame.screenContext->usesDefines = false;
        renderFrame.materialCrosshair->defines.pop_back();
    }
    InvertedColors(const InvertedColors&) = delete;
    InvertedColors& operator=(const InvertedColors&) = delete;
};

/// In the middle of the screen, whatever the size of the picture.
void drawPicture(const Vec2& controlSize, const Texture& texture, const std::optional<Color>& tint,
                 Material* material) {
    constexpr float edge = 16;
    const Vec2 gui = guiSize();
    const float left = gui.x / 2 - controlSize.x / 2;
    const float top = gui.y / 2 - controlSize.y / 2;
    Tessellator& vertices = *renderFrame.tessellator;
    vertices.begin(Primitive::Triangles, 0, 0);
    if (tint) {
        vertices.color(tint->r, tint->g, tint->b, tint->a);
    }
    texturedRectVerts({left, top, left + edge, top + edge});
    vertices.flushTextured(renderFrame.screenContext, material, texture);
}

/// Of the picture that the game shows there itself.
const ResourceKey& gamePicture(const UiControl& control) {
    static ResourceKey key;
    if (key.path != control.picture) {
        key = packKey(control.picture);
    }
    return key;
}

bool aimsAtActor() {
    const LocalPlayer* const player = readLocalPlayer();
    return player != nullptr && player->level != nullptr && player->level->hitResult.kind == HitKind::Actor;
}

/// False if the game is to draw its own.
bool drawCustomCrosshair(CustomCrosshair& module, const UiControl& control, UiRenderContext& context,
                         const Vec2& size) {
    const bool aimed = module.hitHelper && aimsAtActor();
    const std::optional<Color> tint = module.tint(aimed);
    if (const ResourceKey* const picture = module.findPicture()) {
        const Texture texture = context.getTexture(*picture, false);
        if (module.customColor || renderFrame.materialCrosshair == nullptr) {
            drawPicture(size, texture, tint, renderFrame.materialTextured);
        } else {
            const InvertedColors inverted;
            drawPicture(size, texture, tint, renderFrame.materialCrosshair);
        }
        return true;
    }
    if (!module.customColor && !aimed) {
        return false;
    }
    drawPicture(size, context.getTexture(gamePicture(control), false), tint, renderFrame.materialTextured);
    return true;
}

void detourCrosshair(UiControl* control, UiRenderContext* context, GameClient* gameClient, const Vec2* controlSize,
                     void* pass, void* owner) {
    CustomCrosshair* const module = findModule<CustomCrosshair>();
    const bool isOn = module != nullptr && module->enabled.get();
    if (readRelaxed(client.debugScreenShown)) {
        return;
    }
    const bool inThirdPerson = module != nullptr && readRelaxed(module->thirdPersonCrosshair);
    if (!inThirdPerson && game::cameraPerspective(gameClient->getOptions()) != perspective::firstPerson) {
        return;
    }
    const bool canDraw = renderFrame.screenContext != nullptr && renderFrame.materialTextured != nullptr;
    if (!isOn || control->name != scrambled<"crosshair">() || !canDraw ||
        !drawCustomCrosshair(*module, *control, *context, *controlSize)) {
        trampoline<game::drawCrosshair>()(control, context, gameClient, controlSize, pass, owner);
    }
}

} // namespace

void installCrosshairDetour() {
    installHook<game::drawCrosshair, detourCrosshair>();
}

} // namespace velmor
