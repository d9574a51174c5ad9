#include "modules/gameplay/world/Subtitles.h"

#include "core/Client.h"
#include "core/host/Actor.h"
#include "core/host/ActorAccess.h"
#include "core/host/MatrixMath.h"
#include "core/host/Packets.h"
#include "core/platform/Clock.h"
#include "ui/RenderFrame.h"
#include "ui/Shapes.h"
#include "ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace velmor {
namespace {

constexpr int font = fontIndex::notoSans;

const std::string blank = " ";
const std::string leftArrow = "<";
const std::string rightArrow = ">";

double dot(const Vec3& a, const Vec3& b) {
    return double{a.x} * b.x + double{a.y} * b.y + double{a.z} * b.z;
}

/// Where a sound is for a player. Ahead, straight behind and where he is himself there is no side.
enum class Side { None, Left, Right };

Side sideOf(const Vec3& place, const LocalPlayer& player) {
    // Places are rounded to the last bits of a float: what is straight behind is so by a hair.
    constexpr double hair = 0.001;
    const Vec3& eyes = player.state.position;
    const Vec3 away{place.x - eyes.x, place.y - eyes.y, place.z - eyes.z};
    const double distance = std::sqrt(dot(away, away));
    const float yaw = player.rotation.yaw * radiansPerDegree;
    const Vec3 look = lookDirection(player.rotation);
    const Vec3 right{-std::cos(yaw), 0, -std::sin(yaw)};
    // Not divided by the distance, which may be 0, and every test false for what isn't a number.
    const bool isAhead = dot(away, look) > 0.5 * distance;
    const double aside = dot(away, right);
    if (isAhead || !(std::abs(aside) > hair * distance)) {
        return Side::None;
    }
    return aside > 0 ? Side::Right : Side::Left;
}

} // namespace

/// Where the rows stand, in UI units. They grow upwards.
struct Subtitles::Layout {
    float left;
    float middle;
    float right;
    float lineHeight;
    /// The middle of the lowest row.
    float bottom;

    [[nodiscard]] float pitch() const { return lineHeight + 1; }
};

Subtitles::Subtitles() : Module(0, 0, "Displays subtitles for sounds, like in Minecraft: Java Edition") {
    addFloat("Size", "", &size, 0.5F, 2);
    addColor("Text color", "", &textColor);
    addColor("Background color", "", &backgroundColor);
}

void Subtitles::addSound(std::string_view name, const Vec3& position, bool global) {
    sounds_.add(name, {position, global, systemMilliseconds()});
}

void Subtitles::onPacketReceive(Packet* packet, bool* /*cancel*/) {
    if (packet->getId() != LevelEventPacket::id) {
        return;
    }
    const auto& happened = static_cast<const LevelEventPacket&>(*packet);
    if (happened.event == LevelEventPacket::blockBroken) {
        addSound("Break", happened.position, false);
    }
}

void Subtitles::onRenderHud(UiRenderContext* /*context*/) {
    const LocalPlayer* const player = readLocalPlayer();
    if (player == nullptr) {
        return;
    }
    const std::int64_t now = systemMilliseconds();
    const std::span<const AudibleSound> sounds = sounds_.audible(player->state.position, now);
    if (sounds.empty()) {
        return;
    }
    const Layout layout = layOut(sounds);
    setShaderColor(1, 1, 1, 1);
    drawBackground(layout, sounds.size());
    float top = layout.bottom - layout.lineHeight / 2;
    for (const AudibleSound& sound : sounds) {
        drawRow(sound, layout, top, *player, now);
        top -= layout.pitch();
    }
}

Subtitles::Layout Subtitles::layOut(std::span<const AudibleSound> sounds) const {
    float longest = 0;
    for (const AudibleSound& sound : sounds) {
        longest = std::max(longest, textWidth(sound.name, size, font));
    }
    const float room =
        2 * textWidth(blank, size, font) + textWidth(leftArrow, size, font) + textWidth(rightArrow, size, font);
    const float half = (longest + room) / 2;
    const float middle = guiSize().x - half - size * 4;
    return {middle - half, middle, middle + half, textHeight(size, font), guiSize().y - size * 35};
}

// Text is queued and lies over whatever is drawn at once.
void Subtitles::drawBackground(const Layout& layout, std::size_t rows) const {
    const auto count = static_cast<float>(rows);
    const float top = layout.bottom - layout.pitch() * count;
    const TriangleBatch batch;
    fillRectVerts({layout.left - size, top, layout.right, top + (size + layout.lineHeight) * (count + 1)},
                  backgroundColor, backgroundColor.a);
}

void Subtitles::drawRow(const AudibleSound& sound, const Layout& layout, float top, const LocalPlayer& player,
                        std::int64_t now) const {
    const Color color = fadedColor(sound, now);
    const auto draw = [&](float left, const std::string& text) {
        drawText({left, top}, text, color, size, 1, font, true);
    };
    const Side side = sideOf(sound.location.position, player);
    if (side == Side::Left) {
        draw(layout.left, leftArrow);
    } else if (side == Side::Right) {
        draw(layout.right - textWidth(rightArrow, size, font), rightArrow);
    }
    draw(layout.middle - textWidth(sound.name, size, font) / 2, sound.name);
}

Color Subtitles::fadedColor(const AudibleSound& sound, std::int64_t now) const {
    // A clock that was set back makes a sound of the future, which is as bright as one of now.
    const std::int64_t age = std::max(now, sound.location.time) - sound.location.time;
    const float part = static_cast<float>(age) / static_cast<float>(SoundList::keptMillis);
    const float factor = std::floor(255 - part * 180) / 255;
    return {textColor.r * factor, textColor.g * factor, textColor.b * factor, textColor.a};
}

} // namespace velmor
