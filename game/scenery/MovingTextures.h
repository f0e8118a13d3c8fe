#pragma once
// Scrolls the main texture of its object's own material instance upwards: offset (0, t × speed).
#include "game/scenery/TextureScroll.h"

namespace sky {

class MovingTextures : public TextureScroll {
  public:
    static void registerType();
    MovingTextures() : TextureScroll(Vec2(0, 1)) {}
};

}  // namespace sky
