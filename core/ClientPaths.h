#pragma once

#include <filesystem>

namespace velmor {

/// The client's folders. All of them lie below the game's RoamingState folder, which is worked out once from the
/// environment and then kept. Any thread.
struct ClientPaths {
    /// Absolute, with a separator at its end. Empty while LOCALAPPDATA is missing: the next call looks again, and the
    /// paths below are relative until then.
    static std::filesystem::path roamingState();

    static std::filesystem::path root();
    static std::filesystem::path skins();
    static std::filesystem::path configs();
    static std::filesystem::path audio();
    static std::filesystem::path screenshots();
    static std::filesystem::path images();
    static std::filesystem::path crosshair();
    static std::filesystem::path blockOverlay();

    /// Makes a folder with all that is missing above it; one that exists is fine. Throws
    /// std::filesystem::filesystem_error, which names the operation "create_directory".
    static void ensureDirectory(const std::filesystem::path& directory);
    /// The folders that every start needs, except those of the images. Throws as ensureDirectory() does.
    static void ensureDirectories();
};

} // namespace velmor
