#pragma once
// Scrolls the main texture of its object's own material instance sideways: offset (−t × speed, 0), t being
// the game time since the start, so the texture stands still while the game is paused.
#include "engine/core/Core.h"
#include "engine/render/MeshRenderer.h"

namespace sky {

class MovingTextures_AP : public Behaviour {
  public:
    static void registerType();

    /// Texture lengths per second of game time.
    float speed = 0;

    void start() override;
    void update() override;

  private:
    Ref<MeshRenderer> renderer_;
};

}  // namespace sky
