#pragma once
// A camera that keeps looking at the aircraft (the object tagged "Player") every frame.
#include "engine/core/Core.h"

namespace sky {

class LookatAirplan : public Behaviour {
  public:
    static void registerType();

    void start() override;
    void update() override;

  private:
    /// The aircraft last found; searched again only when it is gone, hidden or retagged.
    Ref<GameObject> player_;
};

}  // namespace sky
