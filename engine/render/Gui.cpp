/*
 * Drawing calls hand the current transform to the painter's virtual functions, which do the actual
 * drawing. Turns pile up in that transform until a ScopedMatrix restores it or beginFrame resets
 * it. Installing registers the object both as a service and as the runtime's Gui, and the
 * destructor undoes that.
 */
#include "engine/render/Gui.h"

#include <cmath>

namespace sky {

Gui::Gui(float screenWidth, float screenHeight) : width_(screenWidth), height_(screenHeight) {}

Gui::~Gui() {
    uninstall();
}

void Gui::setScreenSize(float width, float height) {
    width_ = width;
    height_ = height;
}

void Gui::rotateAroundPivot(float degrees, const Vec2& pivot) {
    const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
    // Columns: to the pivot's frame, turn, back. With y down a positive angle turns clockwise.
    glm::mat3 turn(1.0f);
    turn[0] = {c, s, 0};
    turn[1] = {-s, c, 0};
    // This column keeps the pivot fixed. For 90 degrees about (10, 0) it is (10, -10), so (10, 0)
    // stays put and (20, 0) lands on (10, 10).
    turn[2] = {pivot.x - c * pivot.x + s * pivot.y, pivot.y - s * pivot.x - c * pivot.y, 1};
    // Multiplying on the left applies the new turn after earlier ones, so the pivot is in screen
    // pixels.
    matrix_ = turn * matrix_;
}

void Gui::drawTexture(const Rect& rect, std::string_view texture, const Color& color) {
    paintTexture(rect, texture, color, matrix_);
}

void Gui::drawTextureWithRotation(const Rect& rect, std::string_view texture, float degrees,
                                  const Vec2& pivot, const Color& color) {
    ScopedMatrix keep(*this);
    rotateAroundPivot(degrees, pivot);
    paintTexture(rect, texture, color, matrix_);
}

void Gui::label(const Rect& rect, std::string_view text, const Color& color, int fontSize) {
    paintLabel(rect, text, color, fontSize, matrix_);
}

void Gui::beginFrame() {
    matrix_ = glm::mat3(1.0f);
    onBeginFrame();
}

void Gui::install() {
    Runtime::addService(this);
    Runtime::setGui(this);
    installed_ = true;
}

void Gui::uninstall() {
    if (!installed_) return;
    Runtime::removeService(this);
    Runtime::setGui(nullptr);
    installed_ = false;
}

Vec2 applyGuiMatrix(const glm::mat3& m, const Vec2& p) {
    const glm::vec3 q = m * glm::vec3(p, 1);
    return {q.x, q.y};
}

}  // namespace sky
