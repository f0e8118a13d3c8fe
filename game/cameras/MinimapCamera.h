#pragma once
// The top-down minimap camera: after every frame it stands over the aircraft at its own height,
// looking straight down, turned with the aircraft's heading.
#include "engine/core/Core.h"

namespace sky {

class MinimapCamera : public Behaviour {
  public:
    static void registerType();

    /// The object tagged "Player", found before the first frame.
    Ref<Transform> player;

    void start() override;
    void lateUpdate() override;
};

}  // namespace sky
