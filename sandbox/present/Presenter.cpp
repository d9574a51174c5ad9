#include "sandbox/present/Presenter.h"

#include "sandbox/platform/GameClock.h"
#include "sandbox/present/GlContext.h"
#include "sandbox/present/GlRenderer.h"
#include "sandbox/present/PngFile.h"

#include <epoxy/gl.h>

#include <string_view>
#include <utility>

namespace sandbox {

namespace {

constexpr int smoothSamples = 4;

/// Without a graphics card smooth edges cost two thirds of the frames.
bool isDrawnBySoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name != nullptr && std::string_view(name).find("llvmpipe") != std::string_view::npos;
}

/// False for a size that no picture can have.
bool sizeOf(const DrawList& list, int& width, int& height) {
    const auto fits = [](float edge) { return edge >= 1 && edge <= static_cast<float>(maxPictureEdge); };
    if (!fits(list.windowSize.x) || !fits(list.windowSize.y)) {
        return false;
    }
    width = static_cast<int>(list.windowSize.x);
    height = static_cast<int>(list.windowSize.y);
    return true;
}

} // namespace

/// The context goes last, when everything that was made in it is gone.
struct Presenter::Parts {
    GlContext context;
    GlRenderer renderer;
};

std::unique_ptr<Presenter> Presenter::offscreen(FontMode fonts, std::string& error) {
    const clock::OwnThreads ofTheDriver;
    GlContext context = GlContext::offscreen(error);
    if (!context) {
        return nullptr;
    }
    // parts_ is made in order, so the renderer finds the context current.
    auto parts = std::unique_ptr<Parts>(new Parts{std::move(context), GlRenderer{fonts, smoothSamples}});
    return std::unique_ptr<Presenter>(new Presenter(std::move(parts)));
}

Presenter::Presenter(FontMode fonts)
    : parts_(new Parts{{}, GlRenderer{fonts, isDrawnBySoftware() ? 0 : smoothSamples}}) {}

Presenter::Presenter(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

Presenter::~Presenter() {
    parts_->context.makeCurrent();
}

void Presenter::setTextureSource(TextureSource source) {
    parts_->renderer.textures().setSource(std::move(source));
}

void Presenter::draw(const DrawList& list) {
    int width{};
    int height{};
    if (sizeOf(list, width, height)) {
        parts_->context.makeCurrent();
        parts_->renderer.draw(list, width, height);
        parts_->renderer.picture().show();
    }
}

bool Presenter::writePng(const DrawList& list, const std::filesystem::path& path, std::string& error) {
    int width{};
    int height{};
    if (!sizeOf(list, width, height)) {
        error = "a picture is from 1 to " + std::to_string(maxPictureEdge) + " pixels wide and high";
        return false;
    }
    const clock::OwnThreads ofTheDriver;
    parts_->context.makeCurrent();
    parts_->renderer.draw(list, width, height);
    return sandbox::writePng(path, parts_->renderer.picture().read(), error);
}

} // namespace sandbox
