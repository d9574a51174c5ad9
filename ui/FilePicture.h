#pragma once

#include "core/host/Render.h"

#include <cstdint>

namespace velmor {

class FileModule;

/// The picture of a module that shows a file of the user's, for drawing it in every frame. Render thread.
class FilePicture {
public:
    /// `module` has to outlive it.
    explicit FilePicture(const FileModule& module) : module_(module) {}

    /// Null if the file isn't there. That is looked at when the module has another file, and once a second. Good until
    /// the next call.
    [[nodiscard]] const ResourceKey* find();

private:
    const FileModule& module_;
    std::uint32_t version_{};
    std::int64_t lookedMillis_{};
    /// Without a path if the file isn't there.
    ResourceKey key_;
};

} // namespace velmor
