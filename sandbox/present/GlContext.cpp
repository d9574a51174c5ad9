#include "sandbox/present/GlContext.h"

#include <SDL.h>

#include <utility>

namespace sandbox {

GlContext::~GlContext() {
    if (context_) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

GlContext::GlContext(GlContext&& other) noexcept
    : window_(std::exchange(other.window_, nullptr)), context_(std::exchange(other.context_, nullptr)) {}

GlContext& GlContext::operator=(GlContext&& other) noexcept {
    std::swap(window_, other.window_);
    std::swap(context_, other.context_);
    return *this;
}

GlContext GlContext::offscreen(std::string& error) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // A script is ended by the signals that end any program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return open("", 16, 16, SDL_WINDOW_HIDDEN, error);
}

GlContext GlContext::window(const char* title, int widthPixels, int heightPixels, std::string& error) {
    return open(title, widthPixels, heightPixels, SDL_WINDOW_RESIZABLE, error);
}

void GlContext::makeCurrent() const {
    if (context_) {
        SDL_GL_MakeCurrent(window_, context_);
    }
}

GlContext GlContext::open(const char* title, int width, int height, unsigned flags, std::string& error) {
    GlContext made;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return made;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    made.window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_OPENGL | flags);
    if (!made.window_) {
        error = std::string("no window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return made;
    }
    made.context_ = SDL_GL_CreateContext(made.window_);
    if (!made.context_) {
        error = std::string("no OpenGL 3.3: ") + SDL_GetError();
    }
    return made;
}

} // namespace sandbox
