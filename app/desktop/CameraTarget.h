#pragma once
// An offscreen picture for a camera drawn less often than the frame: a colour texture with its own
// depth buffer, remade only when the size it must hold changes.
#include <epoxy/gl.h>

namespace sky {

class CameraTarget {
  public:
    CameraTarget() = default;
    ~CameraTarget();
    CameraTarget(const CameraTarget&) = delete;
    CameraTarget& operator=(const CameraTarget&) = delete;

    /// Draws go to the picture from now on, sized `width` × `height`; false when the GL cannot
    /// make one (the caller then draws straight to the screen).
    bool begin(int width, int height);
    /// Draws go back to the window's own framebuffer.
    static void end();
    GLuint texture() const { return color_; }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    void release();

    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    bool failed_ = false;
};

}  // namespace sky
