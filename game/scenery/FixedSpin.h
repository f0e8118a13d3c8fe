#pragma once
// Common ground of the prop spinners: a fixed turn about the object's own axes once per rendered
// frame, not scaled by the frame time, so a prop spins faster at a higher frame rate.
#include "engine/core/Core.h"

namespace sky {

class FixedSpin : public Behaviour {
  public:
    void update() override;
    /// Degrees about X, Y and Z applied each frame.
    const Vec3& step() const { return step_; }

  protected:
    explicit FixedSpin(const Vec3& degreesPerFrame) : step_(degreesPerFrame) {}

  private:
    Vec3 step_;
};

}  // namespace sky
