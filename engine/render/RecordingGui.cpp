/*
 * Stores each paint call as a command instead of drawing it. A frame resets only the count, so the
 * paint methods refill old slots through next(), and the find methods search just the commands
 * counted so far.
 */
#include "engine/render/RecordingGui.h"

#include <cmath>

namespace sky {

// The matrix's first column is where the x axis ends up; with y down, a column of (0, 1) gives 90,
// a clockwise quarter turn.
float GuiCommand::rotationDegrees() const {
    return wrap180(glm::degrees(std::atan2(matrix[0][1], matrix[0][0])));
}

// A reused slot still holds an older command, so callers must assign every field.
GuiCommand& RecordingGui::next() {
    if (count_ == commands_.size()) commands_.emplace_back();
    return commands_[count_++];
}

void RecordingGui::paintTexture(const Rect& rect, std::string_view texture, const Color& color,
                                const glm::mat3& matrix) {
    GuiCommand& c = next();
    c.kind = GuiCommand::Kind::Texture;
    c.rect = rect;
    c.name.assign(texture);
    c.color = color;
    c.fontSize = 0;
    c.matrix = matrix;
}

void RecordingGui::paintLabel(const Rect& rect, std::string_view text, const Color& color, int fontSize,
                              const glm::mat3& matrix) {
    GuiCommand& c = next();
    c.kind = GuiCommand::Kind::Label;
    c.rect = rect;
    c.name.assign(text);
    c.color = color;
    c.fontSize = fontSize;
    c.matrix = matrix;
}

const GuiCommand* RecordingGui::findTexture(std::string_view texture) const {
    for (const GuiCommand& c : commands())
        if (c.kind == GuiCommand::Kind::Texture && c.name == texture) return &c;
    return nullptr;
}

const GuiCommand* RecordingGui::findLabel(std::string_view text) const {
    for (const GuiCommand& c : commands())
        if (c.kind == GuiCommand::Kind::Label && c.name == text) return &c;
    return nullptr;
}

}  // namespace sky
