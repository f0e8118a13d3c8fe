#pragma once
// A label: text in a font of a size, aligned in its rect, in its colour.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiEnums.h"

namespace sky {

class Text final : public Graphic {
  public:
    Text();
    static void registerType();

    std::string text;
    /// Font name under the content folder; empty is the default font.
    std::string font;
    /// Height of a line in canvas units.
    int fontSize = 14;
    TextAlignment alignment = TextAlignment::UpperLeft;
};

}  // namespace sky
