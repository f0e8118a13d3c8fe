#pragma once
// Scrolls the main texture of its object's own material instance sideways: offset (−t × speed, 0).
#include "game/scenery/TextureScroll.h"

namespace sky {

class MovingTextures_AP : public TextureScroll {
  public:
    static void registerType();
    MovingTextures_AP() : TextureScroll(Vec2(-1, 0)) {}
};

}  // namespace sky
