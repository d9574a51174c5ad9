#pragma once

#include "sandbox/DrawList.h"
#include "sandbox/Fonts.h"
#include "sandbox/present/Image.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace sandbox {

/// A picture that the game has in memory under that name, such as a skin that was uploaded; null if it has none. While
/// the pointer stays the same the picture counts as unchanged.
using TextureSource = std::function<std::shared_ptr<const Image>(const std::string& name)>;

/// Turns a draw list into a picture, by the same path in a window and offscreen. Lives and is used on one thread, whose
/// current OpenGL context is the presenter's.
///
/// A texture is looked for in the TextureSource, then as a PNG file on disk, then among the pictures of
/// builtInTexture(). What is found nowhere shows as a checker of magenta and black. Vertices that are not finite are
/// left out.
class Presenter {
public:
    /// One with a context of its own and no display. Null on failure, and `error` says why.
    static std::unique_ptr<Presenter> offscreen(FontMode fonts, std::string& error);
    /// One for the context that is current, which has to outlive it.
    explicit Presenter(FontMode fonts);
    ~Presenter();

    void setTextureSource(TextureSource source);

    /// Into the window. Nothing for a size outside 1 to maxPictureEdge.
    void draw(const DrawList& list);
    /// Into the file, in the size of the list. False on failure, and `error` says why.
    [[nodiscard]] bool writePng(const DrawList& list, const std::filesystem::path& path, std::string& error);

private:
    struct Parts;
    explicit Presenter(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts_;
};

} // namespace sandbox
