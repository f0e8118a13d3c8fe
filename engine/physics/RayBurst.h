#pragma once
// Rays cast one after another with nothing changing between them (several probes of one decision):
// the world is brought up to date for the first ray only, where Physics::raycast does it for each.
// A burst does not see changes made after its first ray; make a new one after anything moves.
#include <limits>
#include <optional>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace sky {

class RayBurst {
  public:
    /// As Physics::raycast.
    std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      bool hitTriggers = false);

  private:
    bool synced_ = false;
};

}  // namespace sky
