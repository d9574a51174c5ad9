#include "ui/DebugOverlay.h"

#include "core/Client.h"
#include "core/SystemHelpers.h"
#include "core/base/Relaxed.h"
#include "core/base/Scrambled.h"
#include "core/host/Actor.h"
#include "core/host/ActorAccess.h"
#include "core/host/BlockRegion.h"
#include "core/host/Game.h"
#include "core/host/Items.h"
#include "core/host/Network.h"
#include "core/host/Render.h"
#include "core/host/ServerAccess.h"
#include "core/host/SlimeChunk.h"
#include "core/host/World.h"
#include "ui/Batch.h"
#include "ui/NumberText.h"
#include "ui/RenderFrame.h"
#include "ui/Text.h"

#include <array>
#include <cmath>
#include <string>

namespace velmor {
namespace {

constexpr Vec2 textPlace{2.5F, 62.0F};

/// A text of lines, each begun by its label.
class Lines {
public:
    Lines& line(const std::string& label) {
        text_ += text_.empty() ? "" : "\n";
        text_ += label;
        return *this;
    }
    Lines& add(const std::string& text) {
        text_ += text;
        return *this;
    }
    Lines& add(std::int64_t number) {
        appendInt(text_, number);
        return *this;
    }
    Lines& add(float number, int decimals) {
        appendFixed(text_, number, decimals);
        return *this;
    }
    Lines& add(const Vec3& place, int decimals) {
        return add(place.x, decimals).add(", ").add(place.y, decimals).add(", ").add(place.z, decimals);
    }

    void draw() const { drawText(textPlace, text_, {1, 1, 1, 1}, 1, 1, fontIndex::notoSans, true); }

private:
    std::string text_;
};

void drawGameBlock(const Level* level) {
    Lines lines;
    lines.line(scrambled<"Version: ">()).add(gameVersionString());
    lines.add(scrambled<" (">()).add(readRelaxed(client.fps)).add(scrambled<" fps)">());
    lines.line(scrambled<"World: ">()).add(level == nullptr ? std::string() : level->name);
    lines.draw();
}

void addConnection(Lines& lines) {
    const ServerConnection* const server = getServerConnection(*client.gameClient);
    if (server == nullptr) {
        return;
    }
    if (!server->serverAddress.empty()) {
        lines.line(scrambled<"Server: ">()).add(server->serverAddress);
    }
    if (const std::int32_t ping = getPing(server->peer); ping >= 0) {
        lines.line(scrambled<"Ping: ">()).add(ping).add(scrambled<" ms">());
    }
}

void addPlace(Lines& lines, const LocalPlayer& player) {
    constexpr std::int32_t nether = 1;
    const Vec3& eyes = player.state.position;
    const Vec3 feet{eyes.x, eyes.y - LocalPlayer::eyeHeight, eyes.z};
    const bool inNether = player.dimension != nullptr && player.dimension->id == nether;
    const float scale = inNether ? 8.0F : 0.125F;
    const BlockPosition block = blockAt(feet);
    lines.line(scrambled<"Position: ">()).add(feet, 2);
    lines.line(inNether ? scrambled<"In the overworld: ">() : scrambled<"In the nether: ">());
    lines.add({feet.x * scale, feet.y, feet.z * scale}, 2);
    lines.line(scrambled<"Chunk: ">()).add(chunkOf(block.x)).add(", ").add(chunkOf(block.z));
    lines.line(scrambled<"In the chunk: ">()).add(block.x & 15).add(", ").add(block.z & 15);
}

std::string facing(float yaw) {
    if (yaw >= 135 || yaw < -135) {
        return scrambled<"North (negative Z)">();
    }
    if (yaw >= 45) {
        return scrambled<"West (negative X)">();
    }
    if (yaw >= -45) {
        return scrambled<"South (positive Z)">();
    }
    return scrambled<"East (positive X)">();
}

void addLook(Lines& lines, const Rotation& rotation) {
    lines.line(scrambled<"Yaw: ">()).add(rotation.yaw, 1);
    lines.add(scrambled<", pitch: ">()).add(rotation.pitch, 1);
    lines.line(scrambled<"Facing: ">()).add(facing(rotation.yaw));
}

void addWorld(Lines& lines, const LocalPlayer& player, const Level& level) {
    constexpr std::int32_t ticksPerDay = 24000;
    const ServerConnection* const server = getServerConnection(*client.gameClient);
    if (server == nullptr || server->serverAddress.empty()) {
        lines.line(scrambled<"Players: ">()).add(static_cast<std::int64_t>(level.playerList.size()));
    }
    lines.line(scrambled<"Day: ">()).add(level.time / ticksPerDay);
    const BlockPosition block = blockAt(player.state.position);
    BlockRegion* const region = getRegion(player);
    const BiomeRecord* const biome = region == nullptr ? nullptr : region->getBiome(block);
    lines.line(scrambled<"Biome: ">()).add(biome == nullptr ? std::string() : biome->name);
    const bool slimes = isSlimeChunk(chunkOf(block.x), chunkOf(block.z));
    lines.line(scrambled<"Slime chunk: ">()).add(slimes ? scrambled<"true">() : scrambled<"false">());
}

void addHeldItem(Lines& lines, const PlayerInventory* inventory) {
    const auto slot = static_cast<std::size_t>(inventory == nullptr ? -1 : inventory->selectedSlot);
    if (inventory == nullptr || slot >= inventory->slots.size()) {
        return;
    }
    const ItemStack& item = inventory->slots[slot];
    if (item.maximumDamage > 0 && item.damage > 0) {
        lines.line(scrambled<"Durability: ">()).add(item.maximumDamage - item.damage);
        lines.add(scrambled<" of ">()).add(item.maximumDamage);
    }
}

void addAimedActor(Lines& lines, const Actor& actor) {
    constexpr std::size_t longestName = 150;
    if (!actor.nameTag.empty()) {
        lines.line(scrambled<"Name: ">()).add(actor.nameTag);
    }
    const std::string type = actor.typeRecord == nullptr ? std::string() : actor.typeRecord->fullName;
    if (!type.empty() && type.size() <= longestName) {
        lines.line(scrambled<"Actor: ">()).add(type);
    }
}

void addAim(Lines& lines, const LocalPlayer& player) {
    if (const BlockRecord* const block = getAimedBlock(player)) {
        lines.line(scrambled<"Block: ">()).add(block->fullName);
    } else if (const Actor* const actor = getAimedActor(player)) {
        addAimedActor(lines, *actor);
    }
}

void drawPlayerBlock(const LocalPlayer& player) {
    Lines lines;
    // Below the other block, which is as high as these.
    lines.line("\n");
    addConnection(lines);
    addPlace(lines, player);
    addLook(lines, player.rotation);
    if (player.level != nullptr) {
        addWorld(lines, player, *player.level);
    }
    addHeldItem(lines, player.inventory);
    addAim(lines, player);
    lines.draw();
}

/// Where the tips of the axes are seen by somebody who looks that way: to the right, down, and towards him.
std::array<Vec3, 3> turnedAxes(const Rotation& rotation) {
    constexpr float radiansPerDegree = 0.017453292F;
    const float sinYaw = std::sin(rotation.yaw * radiansPerDegree);
    const float cosYaw = std::cos(rotation.yaw * radiansPerDegree);
    const float sinPitch = std::sin(rotation.pitch * radiansPerDegree);
    const float cosPitch = std::cos(rotation.pitch * radiansPerDegree);
    return {{{-cosYaw, sinYaw * sinPitch, sinYaw * cosPitch},
             {0, -cosPitch, sinPitch},
             {-sinYaw, -cosYaw * sinPitch, -cosYaw * cosPitch}}};
}

void drawAxes(const Rotation& rotation) {
    if (!std::isfinite(rotation.pitch) || !std::isfinite(rotation.yaw)) {
        return;
    }
    constexpr float length = 10;
    constexpr float depth = -10;
    constexpr std::array<Color, 3> colors{{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}}};
    const Vec2 middle{guiSize().x / 2, guiSize().y / 2};
    const std::array<Vec3, 3> axes = turnedAxes(rotation);
    Tessellator& tessellator = *renderFrame.tessellator;
    for (std::size_t i = 0; i < axes.size(); ++i) {
        const Vec3& axis = axes[i];
        const Batch batch(Primitive::LineStrip);
        tessellator.color(colors[i].r, colors[i].g, colors[i].b, colors[i].a);
        tessellator.vertex(middle.x, middle.y, depth);
        tessellator.vertex(middle.x + axis.x * length, middle.y + axis.y * length, depth + axis.z * length);
    }
}

} // namespace

void renderDebugOverlay(const LocalPlayer& player) {
    drawGameBlock(player.level);
    drawPlayerBlock(player);
    drawAxes(player.rotation);
}

} // namespace velmor
