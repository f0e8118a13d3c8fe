#pragma once
// Blinks its sprite: every 0.27 s the sprite is drawn or hidden in turn, while the object is active.
#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"

namespace sky {

class blink : public Behaviour {
  public:
    static void registerType();

    static constexpr float kPeriod = 0.27f;

    /// The sprite of this object, taken before the first frame.
    Ref<SpriteRenderer> sp;

    void start() override;
    /// Scheduled call "blinking".
    void blinking();
};

}  // namespace sky
