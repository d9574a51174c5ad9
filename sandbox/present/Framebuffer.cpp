#include "sandbox/present/Framebuffer.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace sandbox {

namespace {

unsigned attach(GLenum attachment, GLenum format, int samples, int width, int height) {
    unsigned buffer{};
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

} // namespace

Framebuffer::~Framebuffer() {
    release();
}

void Framebuffer::release() {
    for (unsigned* buffer : {&sampledColor_, &sampledDepth_, &plainColor_}) {
        glDeleteRenderbuffers(1, buffer);
    }
    glDeleteFramebuffers(1, &sampled_);
    glDeleteFramebuffers(1, &plain_);
}

void Framebuffer::begin(int widthPixels, int heightPixels) {
    if (widthPixels != width_ || heightPixels != height_) {
        release();
        width_ = widthPixels;
        height_ = heightPixels;
        int mostSamples{};
        glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
        const int samples = std::min(samples_, mostSamples);
        glGenFramebuffers(1, &plain_);
        glBindFramebuffer(GL_FRAMEBUFFER, plain_);
        plainColor_ = attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, width_, height_);
        glGenFramebuffers(1, &sampled_);
        glBindFramebuffer(GL_FRAMEBUFFER, sampled_);
        sampledColor_ = attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, width_, height_);
        sampledDepth_ = attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, width_, height_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, sampled_);
    glViewport(0, 0, width_, height_);
}

void Framebuffer::resolveInto(unsigned target) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Framebuffer::show() {
    resolveInto(0);
}

Image Framebuffer::read() {
    resolveInto(plain_);
    glBindFramebuffer(GL_FRAMEBUFFER, plain_);
    Image image{width_, height_};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL's rows begin at the bottom.
    for (int y = 0; y < height_ / 2; ++y) {
        std::swap_ranges(image.at(0, y), image.at(0, y) + 4 * width_, image.at(0, height_ - 1 - y));
    }
    return image;
}

} // namespace sandbox
