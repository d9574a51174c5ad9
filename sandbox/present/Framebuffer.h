#pragma once

#include "sandbox/present/Image.h"

namespace sandbox {

/// The picture that is drawn into, window or not: with depth, and with several samples a pixel if edges are to be
/// smooth. Needs a current OpenGL context for as long as it lives.
class Framebuffer {
public:
    ~Framebuffer();
    /// With that many samples a pixel, or as many as there can be.
    explicit Framebuffer(int samples) : samples_(samples) {}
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

    int samples_;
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
