#pragma once
// Module-private: the Bullet world behind the Physics service, kept in step with the components.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WorldEntries.h"

namespace sky {

class PhysicsWorld : private GapMeter {
  public:
    PhysicsWorld();
    virtual ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Components announce themselves when made and when destroyed.
    void track(Collider& collider);
    void track(Rigidbody& body);
    void colliderGone(Collider& collider);

    /// Brings the world up to date with the components and the transforms, without stepping.
    void sync();
    /// One fixed step: sync, simulate, write poses back, deliver contact events.
    void step(float dt);
    /// `sync` false: the caller knows nothing changed since the last sync (RayBurst).
    std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                      bool hitTriggers, bool sync = true);
    /// Casts a ray straight down from each body and through the middle of the world, without a
    /// sync: a query changes nothing, and the first frames of a scene then no longer run Bullet's
    /// ray code, and size its ray stacks, for the first time.
    void warmQueries();
    /// Drops every entry and Bullet object, without events.
    void clear();

  private:
    void syncBodies();
    void syncBody(std::size_t index);
    void syncColliders();
    void syncCollider(std::size_t index);
    /// A built static collider whose object, values and pose are as they were at the last sync.
    bool isStill(const ColliderEntry& e, std::uint64_t hierarchy) const;
    void carryIn();

    void removeBody(std::size_t index);
    void removeCollider(std::size_t index);
    void takeOutOfWorld(BodyEntry& b);
    void configureBody(BodyEntry& b, BodyMode mode);
    void updateBodySettings(BodyEntry& b);
    void rebuildCompound(BodyEntry& b);
    void build(ColliderEntry& e, BodyEntry* body);
    void unbuild(ColliderEntry& e);
    Rigidbody* attachedBody(ColliderEntry& e, GameObject& object);
    void placeGhost(ColliderEntry& e);
    void report(EntryProblem& slot, EntryProblem problem, const GameObject& object, const std::string& what);

    void beforeSimulation(float dt);
    void afterSimulation(float dt);
    void moveDynamic(BodyEntry& b);
    void moveDriven(BodyEntry& b, float dt);
    void writeBack(BodyEntry& b, const Pose& pose);

    void collectContacts();
    void sweepBodies();
    void sweepCollider(BodyEntry& b, ColliderEntry& e);
    Vec3 velocityOf(const ColliderEntry& e) const;
    ColliderEntry* entryOf(const Collider& c) const;
    btTransform shapeTransformOf(const ColliderEntry& e) const;
    float gap(const Collider& a, const Collider& b) override;

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<std::unique_ptr<BodyEntry>> bodies_;
    std::vector<std::unique_ptr<ColliderEntry>> colliders_;
    std::uint32_t bodiesEpoch_ = 0;  // grows when a rigid body comes or goes
    bool staticsMoved_ = false;
    // The newest pose stamp and activity epoch at the last sync, and whether each stayed since.
    std::uint64_t syncedPoses_ = ~std::uint64_t(0);
    std::uint64_t syncedActivity_ = ~std::uint64_t(0);
    bool posesStill_ = false;
    bool activityStill_ = false;
    ContactTracker tracker_;
};

}  // namespace sky
