#pragma once
// Scrolls the main texture of its object's own material instance along a fixed direction: offset
// direction × t × speed, t being the game time since the start, so the texture stands still while the
// game is paused.
#include "engine/core/Core.h"
#include "engine/render/MeshRenderer.h"

namespace sky {

class TextureScroll : public Behaviour {
  public:
    /// Texture lengths per second of game time.
    float speed = 0;

    void start() override;
    void update() override;

  protected:
    explicit TextureScroll(Vec2 direction) : direction_(direction) {}

  private:
    Vec2 direction_;
    Ref<MeshRenderer> renderer_;
};

}  // namespace sky
