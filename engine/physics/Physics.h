#pragma once
// The face of engine/physics (on Bullet): rigid bodies, colliders, contact events and ray casts.
//
// Each fixed step of the frame (Runtime.h, phase 4) the service:
//   1 brings the world up to date with the components: colliders and bodies made, enabled,
//     disabled, changed or destroyed since the last step; transforms moved by scripts;
//   2 advances the world by exactly one step;
//   3 writes the poses of simulated bodies back to their transforms;
//   4 works out which pairs touch and hands behaviours their events, after the step, never from
//     inside the solver: trigger exit, then trigger enter and collision enter, then trigger stay
//     (every later step inside), to the enabled behaviours of both objects and of the object of each
//     side's rigid body. onTriggerEnter first comes on the step a pair starts to overlap, and
//     onTriggerStay on each step after that, while it still does.
// A body that moves fast cannot skip a thin trigger: whatever it passed between two steps counts
// as entered in the second (and left in the third). Bad values (sizes of 0 or below, poses that are
// not finite, …) leave that one collider or body out of the world, with one error line naming the
// object and the field, until they are fixed.
#include <limits>
#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RayBurst.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace sky {

class PhysicsWorld;

class Physics final : public FrameService {
  public:
    /// The one service; lives for the whole program (colliders torn down at exit still reach it).
    static Physics& instance();

    /// Nearest collider along the ray from `origin` in `direction` (need not be unit length) within
    /// `maxDistance`; triggers only when asked. Colliders that contain the origin are not hit. Sees
    /// the components and transforms as they are now, not as of the last step.
    static std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction,
                                             float maxDistance = std::numeric_limits<float>::infinity(),
                                             bool hitTriggers = false);
    static Vec3 gravity() { return {0, -9.81f, 0}; }

    void physicsStep(float fixedDt) override;
    /// Builds the new scene's colliders and bodies now rather than at its first ray or step.
    void sceneLoaded() override;
    /// Drops every body and collider of the world (application start).
    void reset();

    PhysicsWorld& world() { return *world_; }

  private:
    Physics();
    std::unique_ptr<PhysicsWorld> world_;
};

/// Registers the physics components and the service; harmless to call again.
void registerPhysicsTypes();

}  // namespace sky
