#pragma once

#include "sandbox/present/Image.h"

namespace sandbox {

/// The picture that is drawn into, window or not: with depth, and with several samples a pixel for smooth edges. Needs a
/// current OpenGL context for as long as it lives.
class Framebuffer {
public:
    ~Framebuffer();
    Framebuffer() = default;
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    /// Makes it the target of all drawing, in that size.
    void begin(int widthPixels, int heightPixels);
    /// Copies it into the window.
    void show();
    [[nodiscard]] Image read();

private:
    void release();
    void resolveInto(unsigned target) const;

    int width_{};
    int height_{};
    /// Drawn into, and what its samples are merged into.
    unsigned sampled_{};
    unsigned plain_{};
    unsigned sampledColor_{};
    unsigned sampledDepth_{};
    unsigned plainColor_{};
};

} // namespace sandbox
