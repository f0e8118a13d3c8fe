/*
 * Keeps one offscreen framebuffer with a colour texture and a depth buffer, and switches drawing
 * between it and the window. begin() builds the GL objects when the size differs from the last one
 * built and otherwise only binds them again, so the picture survives between frames; end() binds
 * framebuffer 0. Viewport and clearing are left to the caller.
 */
#include "app/desktop/CameraTarget.h"

#include "engine/core/Log.h"

namespace sky {

CameraTarget::~CameraTarget() {
    release();
}

// Zeroing the names makes a second call harmless, and the zero size makes the next begin()
// rebuild.
void CameraTarget::release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

bool CameraTarget::begin(int width, int height) {
    if (failed_) return false;
    if (width != width_ || height != height_) {
        release();
        glGenTextures(1, &color_);
        glBindTexture(GL_TEXTURE_2D, color_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Only level 0 exists, and GL's default minifying filter expects mipmaps, without which
        // the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::error("RENDER: no offscreen target for the small camera views; they are drawn every frame");
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            release();
            // Remembered for good, so later calls return false at once instead of building and
            // logging again.
            failed_ = true;
            return false;
        }
        width_ = width;
        height_ = height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

void CameraTarget::end() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace sky
