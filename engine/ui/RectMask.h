#pragma once
// Clips the drawing of everything below its object to the object's own screen rect, as a gauge's
// frame holds a picture that moves and turns inside it. The rect is taken unturned; masks inside
// masks clip to the overlap. Only drawing is clipped, not touches.
#include "engine/core/Core.h"

namespace sky {

class RectMask final : public Behaviour {
  public:
    static void registerType();
};

}  // namespace sky
