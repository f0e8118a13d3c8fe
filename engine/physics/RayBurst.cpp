/*
 * Casts rays through the shared physics world, asking for a sync only on this object's first call,
 * whether that ray hits or not.
 */
#include "engine/physics/RayBurst.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace sky {

std::optional<RaycastHit> RayBurst::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            bool hitTriggers) {
    const bool sync = !synced_;
    synced_ = true;
    return Physics::instance().world().raycast(origin, direction, maxDistance, hitTriggers, sync);
}

}  // namespace sky
