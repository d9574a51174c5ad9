#include "modules/hud/Tablist.h"

#include "core/Client.h"
#include "core/base/Relaxed.h"
#include "core/base/Scrambled.h"
#include "core/host/Actor.h"
#include "core/host/Game.h"
#include "modules/hud/PlayerHead.h"
#include "ui/LineBuffer.h"
#include "ui/RenderFrame.h"
#include "ui/RoundedRect.h"
#include "ui/Shapes.h"
#include "ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <fmt/format.h>
#include <iterator>

namespace velmor {
namespace {

constexpr std::int32_t mostColumns = 20;
constexpr std::int32_t mostRows = 7;

/// What a font says of a text, or 0 for what is no number.
float finite(float measured) {
    return std::isfinite(measured) ? measured : 0;
}

} // namespace

/// Where everything lies in this frame, in UI units.
struct Tablist::Table {
    int font;
    float scale;
    /// How many players are shown, and how many of them in a column.
    std::size_t count;
    std::size_t columnLength;
    /// Of the longest name.
    float columnWidth;
    float lineHeight;
    float head;
    RectF area;
    float firstY;
};

Tablist::Tablist()
    : Module(9, 0, "Displays the name of every user on the server."), countFormat_(scrambled<"{} online">()) {
    const auto withBackground = [this] { return background; };
    const auto withOutline = [this] { return background && outline; };
    const auto withCorners = [this] { return background && roundCorners; };
    font.add("Noto Sans", 0).add("Mojangles", 1);
    addEnum("Font", "", &font, 0);
    addBool("Shadow", "Displays a shadow behind the text", &shadow);
    addBool("Rainbow text", "", &rainbow);
    addColor("Text color", "", &textColor, [this] { return !rainbow; });
    addBool("Background", "", &background);
    addColor("Background color", "", &backgroundColor, withBackground);
    addBool("Outline", "", &outline, withBackground);
    addFloat("Outline size", "", &outlineSize, 1, 4, withOutline);
    addColor("Outline color", "", &outlineColor, withOutline);
    addBool("Round corners", "", &roundCorners, withBackground);
    addFloat("Roundness", "", &roundness, 0.5F, 45, withCorners);
    addFloat("Radius", "", &radius, 0.1F, 15, withCorners);
    addBool("Player count", "Shows the amount of players on the server", &playerCount);
    addInt("Max columns", "", &maxColumns, 1, mostColumns);
    addInt("Max rows", "", &maxRows, 1, mostRows);
    addFloat("Text size", "Size of the name text", &textSize, 0.1F, 2);
    addBool("Display heads", "Displays the player's heads", &displayHeads);
    addBool("Isometric heads", "Displays the heads in an isometric view", &isometricHeads,
            [this] { return displayHeads; });
}

void Tablist::render(const PlayerList& list) {
    if (list.players.empty()) {
        return;
    }
    const Table table = layOut(list);
    const Color walked = walk_.next();
    const Color& color = rainbow ? walked : textColor;
    drawBackground(table);
    if (playerCount) {
        drawCount(table, color);
    }
    drawPlayers(table, list, color);
}

void Tablist::measureNames(const PlayerList& list, const Measure& measure) {
    if (measure == measure_) {
        return;
    }
    measure_ = measure;
    widths_.clear();
    for (const ListedPlayer& player : list.players) {
        widths_.push_back(finite(textWidth(*player.name, measure.scale, measure.font)));
    }
    longest_ = *std::max_element(widths_.begin(), widths_.end());
}

Tablist::Table Tablist::layOut(const PlayerList& list) {
    constexpr float top = 2;
    constexpr float margin = 6;
    const bool isMojangles = font.currentIndex == 1;
    Table table{};
    table.font = isMojangles ? fontIndex::mojangles : fontIndex::notoSans;
    table.scale = isMojangles ? textSize * 0.8F : textSize;
    // A config may be read just now, whose numbers haven't got into their ranges yet.
    const auto rows = static_cast<std::size_t>(std::clamp(readRelaxed(maxRows), 1, mostRows));
    table.columnLength = static_cast<std::size_t>(std::clamp(readRelaxed(maxColumns), 1, mostColumns));
    table.count = std::min(rows * table.columnLength, list.players.size());

    measureNames(list, {list.revision, table.font, table.scale});
    table.columnWidth = longest_;
    table.lineHeight = finite(textHeight(table.scale, table.font)) + 4;
    table.head = table.lineHeight - 2;

    const auto columns = static_cast<float>(std::min(rows - 1, (table.count - 1) / table.columnLength) + 1);
    const float width = columns * (table.columnWidth + 5 + (displayHeads ? table.head : 0));
    const auto lines = static_cast<float>(std::min(table.columnLength, table.count));
    const float title = playerCount ? table.lineHeight * 1.5F : 0;
    const float left = guiSize().x / 2 - width / 2;
    table.firstY = top + margin + title;
    table.area = {left, top, left + width, top + lines * table.lineHeight + margin + title};
    return table;
}

void Tablist::drawBackground(const Table& table) const {
    if (!background) {
        return;
    }
    // What lies under the table must not be written over it.
    flushText();
    const auto& [x, y, right, bottom] = table.area;
    const float width = right - x;
    const float height = bottom - y;
    if (roundCorners && outline) {
        drawRoundedRectOutlined(x, y, width, height, roundness, backgroundColor, outlineColor, outlineSize,
                                roundedRect::allCorners, radius);
    } else if (roundCorners) {
        drawRoundedRect(x, y, width, height, roundness, backgroundColor, roundedRect::allCorners, radius);
    } else if (outline) {
        drawPlainOutline(table.area);
    } else {
        const TriangleBatch batch;
        fillRectVerts(table.area, backgroundColor, backgroundColor.a);
    }
}

void Tablist::drawPlainOutline(const RectF& rect) const {
    const auto [x0, y0, x1, y1] = rect;
    const float left = x0 + outlineSize;
    const float right = x1 - outlineSize;
    const float top = y0 + outlineSize;
    const float bottom = y1 - outlineSize;
    const TriangleBatch batch;
    fillRectVerts({x0, y0, left, y1}, outlineColor, outlineColor.a);
    fillRectVerts({right, y0, x1, y1}, outlineColor, outlineColor.a);
    fillRectVerts({left, y0, right, top}, outlineColor, outlineColor.a);
    fillRectVerts({left, bottom, right, y1}, outlineColor, outlineColor.a);
    fillRectVerts({left, top, right, bottom}, backgroundColor, backgroundColor.a);
}

void Tablist::drawCount(const Table& table, const Color& color) const {
    const LineBuffer line;
    fmt::format_to(std::back_inserter(line.text), fmt::runtime(countFormat_), table.count);
    const float x = guiSize().x / 2 - textWidth(line.text, table.scale, table.font) / 2;
    drawText({x, table.area.y0 + 6}, line.text, color, table.scale, 1, table.font, shadow);
}

void Tablist::drawPlayers(const Table& table, const PlayerList& list, const Color& color) {
    constexpr float headGap = 2;
    const std::lock_guard locked(headsLock_);
    heads_.limit(client.gameClient->textures);
    for (std::size_t i = 0; i < table.count; ++i) {
        const auto column = static_cast<float>(i / table.columnLength);
        const auto row = static_cast<float>(i % table.columnLength);
        const float columnX = table.area.x0 + 2 + column * table.columnWidth;
        Vec2 place{columnX + table.columnWidth / 2 - widths_[i] / 2, row * table.lineHeight + table.firstY};
        if (displayHeads) {
            const float headsX = column * (table.head + 2 * headGap);
            drawHead(table, list.players[i], {columnX + headsX, place.y});
            place.x += headsX + table.head + headGap;
        }
        drawText(place, *list.players[i].name, color, table.scale, 1, table.font, shadow);
    }
}

void Tablist::drawHead(const Table& table, const ListedPlayer& player, Vec2 place) {
    const LocalPlayer* const own = readLocalPlayer();
    TextureStore* const textures = client.gameClient->textures;
    // A frame that was on its way in when the eject began must not begin anew.
    if (own == nullptr || own->level == nullptr || textures == nullptr || !readRelaxed(clientRunning)) {
        return;
    }
    const Texture skin = heads_.find(*textures, own->level->playerList, player);
    if (isometricHeads) {
        drawIsometricHead(skin, place, table.head);
    } else {
        drawFlatHead(skin, place, table.head);
    }
}

void Tablist::forgetHead(const PlayerUuid& id) {
    const std::lock_guard locked(headsLock_);
    heads_.forget(id);
}

void Tablist::forgetHeads() {
    const std::lock_guard locked(headsLock_);
    heads_.clear(client.gameClient == nullptr ? nullptr : client.gameClient->textures);
}

} // namespace velmor
