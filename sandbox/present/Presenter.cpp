#include "sandbox/present/Presenter.h"

#include "sandbox/platform/GameClock.h"
#include "sandbox/present/GlContext.h"
#include "sandbox/present/PngFile.h"
#include "sandbox/present/Renderer.h"

#include <cmath>

namespace sandbox {

namespace {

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
    Renderer renderer;
};

std::unique_ptr<Presenter> Presenter::offscreen(FontMode fonts, std::string& error) {
    const clock::OwnThreads ofTheDriver;
    GlContext context = GlContext::offscreen(error);
    if (!context) {
        return nullptr;
    }
    auto presenter = std::make_unique<Presenter>(fonts);
    presenter->parts_->context = std::move(context);
    return presenter;
}

Presenter::Presenter(FontMode fonts) : parts_(new Parts{{}, Renderer{fonts}}) {}

Presenter::~Presenter() { parts_->context.makeCurrent(); }

void Presenter::setTextureSource(TextureSource source) { parts_->renderer.textures().setSource(std::move(source)); }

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
