#include "modules/hud/PackDisplay.h"

#include "core/Client.h"
#include "core/base/Relaxed.h"
#include "core/host/Game.h"
#include "modules/FindModule.h"
#include "modules/hud/PackLanguage.h"
#include "ui/HudPass.h"
#include "ui/Images.h"
#include "ui/LineBuffer.h"
#include "ui/RoundedRect.h"
#include "ui/Text.h"
#include "ui/menu/ClickGuiMod.h"

namespace velmor {
namespace {

constexpr float iconEdge = 16;
constexpr float cellHeight = 24;
/// Between the cell's edge and the icon, and between that and the text.
constexpr float gap = 4;

// Bytes of UTF-8.
bool beginsCharacter(char byte) {
    return (byte & 0xC0) == 0xC0;
}
bool continuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

/// Leaves the first 40 bytes. A character that reaches beyond them goes as a whole: a part of one is nothing to draw.
void shorten(std::string& name) {
    constexpr std::size_t mostBytes = 40;
    constexpr std::size_t longestCharacter = 4;
    if (name.size() <= mostBytes) {
        return;
    }
    std::size_t end = mostBytes;
    while (end > mostBytes - longestCharacter && continuesCharacter(name[end])) {
        --end;
    }
    name.resize(beginsCharacter(name[end]) ? end : mostBytes);
}

} // namespace

PackDisplay::PackDisplay() : FontHudModule(0, 0, "Displays applied texture packs") {
    addBool("No background", "Disables the background", &noBackground);
    addFloat("Size", "", &size, 0.5F, 2.0F);
    addBool("Switch pack", "Switches packs inside of the pack display", &switchPack);
    addInt("Switch delay",
           "Delay between switching the currently displayed pack (only works if multiple packs are enabled)",
           &switchDelay, 20, 200);
}

void PackDisplay::onTick(GameMode* /*gameMode*/) {
    const std::int32_t ticks = readRelaxed(ticksSinceSwitch_) + 1;
    // The delay may be a lower one than in the last tick.
    const bool isDue = ticks >= readRelaxed(switchDelay);
    writeRelaxed(ticksSinceSwitch_, isDue ? 0 : ticks);
    if (isDue) {
        const std::int32_t next = readRelaxed(packIndex_) + 1;
        const bool exists = static_cast<std::size_t>(next) < client.gameMain->resourcePacks.size();
        writeRelaxed(packIndex_, exists ? next : 0);
    }
}

void PackDisplay::onRender(UiRenderContext* /*context*/) {
    if (readLocalPlayer() == nullptr) {
        names_.clear();
    }
}

const ResourcePack* PackDisplay::shownPack() const {
    const std::vector<ResourcePack>& packs = client.gameMain->resourcePacks;
    if (packs.empty()) {
        return nullptr;
    }
    const auto index = static_cast<std::size_t>(readRelaxed(packIndex_));
    return &packs[readRelaxed(switchPack) && index < packs.size() ? index : 0];
}

Vec2 PackDisplay::getSize() const {
    constexpr float emptyWidth = 10;
    const float scale = readRelaxed(size);
    const ResourcePack* const pack = readLocalPlayer() == nullptr ? nullptr : shownPack();
    if (pack == nullptr) {
        return {emptyWidth, cellHeight * scale};
    }
    const LineBuffer line;
    line.text += pack->name;
    shorten(line.text);
    return {textWidth(line.text, scale, fontIndex()) + (10 + iconEdge) * scale, cellHeight * scale};
}

void PackDisplay::render() {
    if (hudIsVisible()) {
        draw();
    }
}

void PackDisplay::renderInEditor(bool selected) {
    draw();
    if (selected) {
        drawEditorOutline();
    }
}

void PackDisplay::draw() {
    const ResourcePack* const pack = readLocalPlayer() == nullptr ? nullptr : shownPack();
    if (pack == nullptr) {
        return;
    }
    if (static_cast<std::size_t>(readRelaxed(packIndex_)) >= client.gameMain->resourcePacks.size()) {
        writeRelaxed(packIndex_, 0);
    }
    const LineBuffer line;
    appendName(line.text, *pack);
    shorten(line.text);
    const Vec2 p = getPosition();
    const float scale = readRelaxed(size);
    const int face = fontIndex();
    drawBackground(p, textWidth(line.text, scale, face));
    drawIcon(*pack, {p.x + gap * scale, p.y + gap * scale});
    const float textX = p.x + (gap + iconEdge + gap) * scale;
    const float textY = p.y + cellHeight / 2 * scale - textHeight(scale, face) / 2;
    drawText({textX, textY}, line.text, {1, 1, 1, 1}, scale, 1, face, true);
}

void PackDisplay::appendName(std::string& text, const ResourcePack& pack) {
    // Beside its settings there is no more room than getSize() says, so the manifest's name has to do.
    const bool isTranslated = pack.name == translatedPackName && hudIsVisible();
    const std::string* const known = isTranslated ? names_.find(pack.path, client.gameMain->languageCode) : nullptr;
    text += known == nullptr ? pack.name : *known;
}

void PackDisplay::drawBackground(Vec2 place, float textWidth) const {
    const ClickGuiMod* const theme = findModule<ClickGuiMod>();
    if (!readRelaxed(noBackground) && theme != nullptr) {
        const float scale = readRelaxed(size);
        drawRoundedRect(place.x, place.y, (10 + iconEdge) * scale + textWidth, cellHeight * scale,
                        theme->roundingSmoothness, {0, 0, 0, 0.75F}, roundedRect::allCorners, 4.2F);
    }
}

void PackDisplay::drawIcon(const ResourcePack& pack, Vec2 place) {
    if (iconKey_.path.empty() || iconFolder_ != pack.path) {
        iconFolder_ = pack.path;
        iconKey_ = fileKey(pack.path + "/pack_icon.png");
    }
    const float edge = iconEdge * readRelaxed(size);
    drawWholeImage(iconKey_, place, {edge, edge});
}

} // namespace velmor
