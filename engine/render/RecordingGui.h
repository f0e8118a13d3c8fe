#pragma once
// A painter that draws nothing and keeps the frame's drawing commands, for tests and the headless
// runner. The list starts empty each frame; its storage is reused, so steady frames allocate nothing.
#include <span>
#include <string>
#include <vector>

#include "engine/render/Gui.h"

namespace sky {

struct GuiCommand {
    enum class Kind { Texture, Label };
    Kind kind = Kind::Texture;
    Rect rect;
    std::string name;  // the texture, or the label's text
    Color color;
    int fontSize = 0;
    glm::mat3 matrix{1.0f};

    /// A point of the rectangle's space in screen pixels.
    Vec2 toScreen(const Vec2& p) const { return applyGuiMatrix(matrix, p); }
    /// How far the command is turned, degrees clockwise on screen, in (−180, 180].
    float rotationDegrees() const;
};

class RecordingGui : public Gui {
  public:
    explicit RecordingGui(float screenWidth = 1280, float screenHeight = 720)
        : Gui(screenWidth, screenHeight) {}

    std::span<const GuiCommand> commands() const { return {commands_.data(), count_}; }
    /// The first picture drawn with that texture this frame, or null.
    const GuiCommand* findTexture(std::string_view texture) const;
    /// The first label with that text this frame, or null.
    const GuiCommand* findLabel(std::string_view text) const;
    void clear() { count_ = 0; }

  protected:
    void onBeginFrame() override { clear(); }
    void paintTexture(const Rect& rect, std::string_view texture, const Color& color,
                      const glm::mat3& matrix) override;
    void paintLabel(const Rect& rect, std::string_view text, const Color& color, int fontSize,
                    const glm::mat3& matrix) override;

  private:
    GuiCommand& next();

    std::vector<GuiCommand> commands_;  // the first count_ are this frame's
    std::size_t count_ = 0;
};

}  // namespace sky
