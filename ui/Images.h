#pragma once

#include "core/host/Geometry.h"

#include <string>

namespace velmor {
struct ResourceKey;
}

/// Pictures, from files and from the game's packs. Render thread, within a pass (see RenderFrame.h).
namespace velmor {

/// The path of a file in the client's folder of images. A name that leads out of that folder is cut to its last part.
[[nodiscard]] std::string clientImagePath(const std::string& name);

/// What the game's store of pictures knows a file on disk by.
[[nodiscard]] ResourceKey fileKey(const std::string& path);
/// The same for a picture of its packs.
[[nodiscard]] ResourceKey packKey(const std::string& path);

/// `path` is a file on disk if `isFilePath`, otherwise a picture of the game's packs. One that can't be loaded shows as
/// the game's placeholder. Nothing is kept here: the game's store is asked on every draw. `uvPosition` and `uvSize` are
/// fractions of the picture.
void drawImage(const std::string& path, Vec2 position, Vec2 size, Vec2 uvPosition, Vec2 uvSize, bool isFilePath,
               const Color& tint, float alpha);
/// All of a picture in its own colours, for whoever keeps its key: that costs less.
void drawWholeImage(const ResourceKey& key, Vec2 position, Vec2 size);

} // namespace velmor
