#pragma once
// The immediate-mode drawing pass: behaviours draw pictures and labels from onGui(Gui&) in screen
// pixels, origin top-left, y down. Drawing goes through a 2D transform, identity at the start of each
// frame; rotateAroundPivot turns everything drawn after it, so a behaviour that turns the transform
// should put it back (ScopedMatrix) before it returns, or later behaviours of the frame draw turned.
//
// A painter is a Gui subclass: the recording one (tests, headless) or the desktop renderer's. It takes
// part in the frame as a service: install() makes it the frame's painter, and its render() step,
// which runs just before the onGui calls, starts its frame. A new painter provides paintTexture and
// paintLabel, and optionally onBeginFrame.
#include <glm/mat3x3.hpp>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/render/Rect.h"

namespace sky {

class Gui : public FrameService {
  public:
    Gui(float screenWidth, float screenHeight);
    ~Gui() override;
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    float screenWidth() const { return width_; }
    float screenHeight() const { return height_; }
    void setScreenSize(float width, float height);

    const glm::mat3& matrix() const { return matrix_; }
    void setMatrix(const glm::mat3& m) { matrix_ = m; }
    /// Turns all further drawing by `degrees` (clockwise on screen) about `pivot` (pixels).
    void rotateAroundPivot(float degrees, const Vec2& pivot);

    void drawTexture(const Rect& rect, std::string_view texture, const Color& color = {});
    /// One picture turned by `degrees` about `pivot`, leaving the transform as it was.
    void drawTextureWithRotation(const Rect& rect, std::string_view texture, float degrees, const Vec2& pivot,
                                 const Color& color = {});
    /// `fontSize` 0 is the painter's default size.
    void label(const Rect& rect, std::string_view text, const Color& color = {}, int fontSize = 0);

    /// Identity transform, and the painter's per-frame reset (the recording painter forgets its commands).
    void beginFrame();
    /// Makes this the frame's painter and adds it to the frame's services; uninstall undoes both.
    void install();
    void uninstall();
    void render() override { beginFrame(); }

    /// Puts the transform back as it was when the scope began.
    class ScopedMatrix {
      public:
        explicit ScopedMatrix(Gui& gui) : gui_(gui), saved_(gui.matrix()) {}
        ~ScopedMatrix() { gui_.setMatrix(saved_); }
        ScopedMatrix(const ScopedMatrix&) = delete;
        ScopedMatrix& operator=(const ScopedMatrix&) = delete;

      private:
        Gui& gui_;
        glm::mat3 saved_;
    };

  protected:
    virtual void onBeginFrame() {}
    /// `matrix` maps the rectangle's pixels to screen pixels.
    virtual void paintTexture(const Rect& rect, std::string_view texture, const Color& color,
                              const glm::mat3& matrix) = 0;
    virtual void paintLabel(const Rect& rect, std::string_view text, const Color& color, int fontSize,
                            const glm::mat3& matrix) = 0;

  private:
    float width_;
    float height_;
    glm::mat3 matrix_{1.0f};
    bool installed_ = false;
};

/// A point of drawing space through a Gui transform: screen pixels.
Vec2 applyGuiMatrix(const glm::mat3& m, const Vec2& p);

}  // namespace sky
