#pragma once
// Two arrows that blink in turn every 0.7 s.
#include "engine/core/Core.h"
#include "engine/render/MeshRenderer.h"

namespace sky {

class animateArrow : public Behaviour {
  public:
    static void registerType();

    Ref<MeshRenderer> Arrow1;
    Ref<MeshRenderer> Arrow2;
    /// Which arrow is due.
    bool isActive = true;

    void start() override;
    void animate_Arrow();

    static constexpr float kPeriod = 0.7f;
};

}  // namespace sky
