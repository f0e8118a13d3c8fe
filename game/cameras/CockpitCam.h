#pragma once
// Keeps the cockpit camera's field of view within limits, every frame.
#include "engine/core/Core.h"
#include "engine/render/Camera.h"

namespace sky {

class CockpitCam : public Behaviour {
  public:
    static void registerType();

    /// Field-of-view limits, degrees.
    float MinFOV = 1;
    float MaxFOV = 179;

    void start() override;
    void update() override;

  private:
    Ref<Camera> camera_;
};

}  // namespace sky
