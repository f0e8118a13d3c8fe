#pragma once
// A label in the world: text drawn at its object's position, `characterSize` world units per
// font-size step, the `anchor` point of the block of text on the object.
#include <span>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderEnums.h"

namespace sky {

class TextMesh : public Component {
  public:
    TextMesh();
    ~TextMesh() override;
    static void registerType();
    static std::span<TextMesh* const> all();

    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }

    std::string text;
    std::string font;  // font path under the content folder; empty for the default font
    int fontSize = 0;  // 0: the font's own size
    float characterSize = 1;
    Color color{1, 1, 1, 1};
    TextAnchor anchor = TextAnchor::UpperLeft;

  private:
    bool enabled_ = true;
};

}  // namespace sky
