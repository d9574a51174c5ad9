#include "ui/Images.h"

#include "core/ClientPaths.h"
#include "core/host/Render.h"
#include "ui/RenderFrame.h"
#include "ui/ResourceHash.h"

#include <cstdint>
#include <filesystem>

namespace velmor {
namespace {

constexpr std::int32_t packFile = 0;
constexpr std::int32_t fileOnDisk = 2;

ResourceKey resourceKey(const std::string& path, std::int32_t fileSystem) {
    const std::uint64_t pathHash = path.empty() ? 0 : resourceHash(path);
    const std::uint64_t kindHash = (static_cast<std::uint64_t>(fileSystem) ^ resourceHashStart) * resourceHashFactor;
    return {path, fileSystem, pathHash, kindHash ^ pathHash};
}

bool staysBelow(const std::filesystem::path& relative) {
    return !relative.empty() && !relative.has_root_path() && *relative.begin() != "..";
}

void drawPart(const ResourceKey& key, Vec2 position, Vec2 size, Vec2 uvPosition, Vec2 uvSize, const Color& tint,
              float alpha) {
    UiRenderContext* const context = renderFrame.uiContext;
    if (context != nullptr) {
        context->drawImage(context->getTexture(key, false), position, size, uvPosition, uvSize, 0);
        context->flushImages(tint, alpha, "ui_flush");
    }
}

} // namespace

std::string clientImagePath(const std::string& name) {
    const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
    return (ClientPaths::images() / (staysBelow(relative) ? relative : relative.filename())).string();
}

ResourceKey fileKey(const std::string& path) {
    return resourceKey(path, fileOnDisk);
}

ResourceKey packKey(const std::string& path) {
    return resourceKey(path, packFile);
}

void drawImage(const std::string& path, Vec2 position, Vec2 size, Vec2 uvPosition, Vec2 uvSize, bool isFilePath,
               const Color& tint, float alpha) {
    drawPart(resourceKey(path, isFilePath ? fileOnDisk : packFile), position, size, uvPosition, uvSize, tint, alpha);
}

void drawWholeImage(const ResourceKey& key, Vec2 position, Vec2 size) {
    drawPart(key, position, size, {0, 0}, {1, 1}, {1, 1, 1, 1}, 1);
}

} // namespace velmor
