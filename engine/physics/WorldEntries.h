#pragma once
// Module-private: what the physics world keeps for each rigid body and each collider.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeFactory.h"

namespace sky {

struct BodyEntry;
struct ColliderEntry;

// Broadphase groups: static colliders meet only colliders that move with a body.
constexpr int kStaticGroup = 1 << 6;
constexpr int kBodyGroup = 1 << 7;

/// The user pointer of every Bullet collision object: what it stands for.
struct ObjectTag {
    BodyEntry* body = nullptr;          // the rigid body it moves with
    ColliderEntry* collider = nullptr;  // the one collider it is; none for a body's compound
};

/// How a body moves (Rigidbody.h).
enum class BodyMode { Dynamic, Driven, Kinematic };

/// What kept an entry out of the world when last looked at; each problem is reported once.
enum class EntryProblem : std::uint8_t { None, Shape, Position, Rotation, Mass, Drag, Simulation };

struct BodyEntry {
    Ref<Rigidbody> ref;
    Rigidbody* rb = nullptr;  // valid between a sync and the end of that step
    ObjectTag tag;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    BodyMode mode = BodyMode::Dynamic;
    bool inWorld = false;
    bool compoundDirty = true;
    std::vector<ColliderEntry*> solids;  // in compound child order
    std::vector<ColliderEntry*> ghosts;  // triggers that follow the body
    Pose transformPose;                  // the object's transform, as read at the last sync
    Pose pose;                           // where the body is in the world
    Pose synced;                         // transform pose as last written back, to tell script moves
    Pose detectedAt;                     // pose at the previous step's contact detection
    bool detectedBefore = false;
    Pose stepStart;              // pose at this step's contact detection
    Vec3 stepVelocity{0, 0, 0};  // velocity as this step's contacts were found
    // Simulation settings last handed to Bullet.
    float mass = 0;
    float drag = -1;
    float angularDrag = -1;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    EntryProblem problem = EntryProblem::None;
};

struct ColliderEntry {
    Ref<Collider> ref;
    Collider* collider = nullptr;  // until the collider is destroyed
    ObjectTag tag;
    BuiltShape shape;
    ShapeKey key;  // of the values last checked
    bool checkedOnBody = false;
    bool built = false;
    BodyEntry* body = nullptr;  // the body it moves with, once built
    int childIndex = -1;        // in the body's compound; -1 for a trigger that follows the body
    std::unique_ptr<btCollisionObject> object;  // static colliders and body triggers
    Pose world;                                 // the object's pose at the last sync
    const Transform* transform = nullptr;       // the collider's own, once read
    std::uint64_t poseStamp = 0;                // its pose stamp when `world` was read
    Pose local;                                 // relative to the body's object
    // The rigid body above, cached while no parent changes anywhere and the set of bodies stays.
    Ref<Rigidbody> attached;
    std::uint64_t hierarchyEpoch = ~std::uint64_t(0);
    std::uint32_t bodiesEpoch = ~0u;
    EntryProblem problem = EntryProblem::None;
    ShapeProblem shapeProblem = ShapeProblem::None;
};

}  // namespace sky
