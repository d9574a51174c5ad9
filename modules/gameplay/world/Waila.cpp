#include "modules/gameplay/world/Waila.h"

#include "core/Client.h"
#include "core/host/Actor.h"
#include "core/host/ActorAccess.h"
#include "core/host/BlockRegion.h"
#include "core/host/Items.h"
#include "core/host/World.h"
#include "ui/LineBuffer.h"
#include "ui/RenderFrame.h"
#include "ui/Shapes.h"
#include "ui/SimpleName.h"
#include "ui/Text.h"

namespace velmor {
namespace {

constexpr std::size_t longestName = 150;

template <typename Record>
void appendName(std::string& text, const Record* record, bool simple) {
    if (record == nullptr) {
        return;
    }
    if (simple) {
        appendSimpleName(text, record->name);
    } else {
        text += record->fullName;
    }
}

void appendTarget(std::string& text, const LocalPlayer& player, bool simple) {
    appendName(text, getAimedBlock(player), simple);
    const Actor* const actor = getAimedActor(player);
    appendName(text, actor == nullptr ? nullptr : actor->typeRecord, simple);
}

} // namespace

Waila::Waila() : Module(0, 0, "Displays the type of the block or entity you're looking at") {
    addBool("Simple names", "Uses simplified names", &simpleNames);
    addColor("Text color", "", &textColor);
    addColor("Background color", "", &backgroundColor);
}

void Waila::onRenderHud(UiRenderContext* /*context*/) {
    constexpr float top = 6;
    constexpr float padding = 3;
    const LocalPlayer* const player = readLocalPlayer();
    if (player == nullptr) {
        return;
    }
    const LineBuffer line;
    appendTarget(line.text, *player, simpleNames);
    if (line.text.empty() || line.text.size() > longestName) {
        return;
    }
    const Vec2 extent{textWidth(line.text, 1, fontIndex::notoSans), textHeight(1, fontIndex::notoSans)};
    const float left = (guiSize().x - extent.x) / 2;
    if (backgroundColor.a > 0) {
        const TriangleBatch batch;
        fillRectVerts({left - padding, top - padding, left + extent.x + padding, top + extent.y + padding},
                      backgroundColor, backgroundColor.a);
    }
    drawText({left, top}, line.text, textColor, 1, 1, fontIndex::notoSans, true);
}

} // namespace velmor
