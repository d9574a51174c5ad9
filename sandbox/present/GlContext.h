#pragma once

#include <string>

struct SDL_Window;

namespace sandbox {

/// An SDL window with its OpenGL 3.3 core context. Empty by default and when moved from. Of one thread.
class GlContext {
public:
    GlContext() = default;
    ~GlContext();
    GlContext(GlContext&& other) noexcept;
    GlContext& operator=(GlContext&& other) noexcept;

    /// Without a display. Empty on failure, and `error` says why.
    static GlContext offscreen(std::string& error);
    /// A window of that many pixels on the display, resizable. Empty on failure, and `error` says why.
    static GlContext window(const char* title, int widthPixels, int heightPixels, std::string& error);

    /// Nothing if it is empty.
    void makeCurrent() const;
    [[nodiscard]] SDL_Window* sdlWindow() const { return window_; }
    explicit operator bool() const { return context_ != nullptr; }

private:
    static GlContext open(const char* title, int width, int height, unsigned flags, std::string& error);

    SDL_Window* window_{};
    void* context_{};
};

} // namespace sandbox
