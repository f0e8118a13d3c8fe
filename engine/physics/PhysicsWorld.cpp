/*
 * Bridges the game's Collider and Rigidbody components to a Bullet world. Each component has a
 * heap-allocated entry whose tag is the user pointer of its Bullet object, so contacts, sweeps and
 * rays can be traced back to a component. A step first runs sync(), which brings bodies, then
 * colliders, then compound shapes in line with the scene, then hands velocities to Bullet,
 * simulates, writes poses back to the transforms and feeds contacts to the tracker. Entries refer
 * to each other by raw pointer, so whatever removes a body or collider must detach it from the
 * Bullet world and its partners before memory is freed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

namespace sky {
namespace {

// A move between two steps longer than this is a teleport, not a flight, and is not swept.
constexpr float kMaxSweep = 100;
// Margin around the world's bounds that a ray is clipped to.
constexpr float kRayMargin = 1;

const ObjectTag* tagOf(const btCollisionObject* o) {
    return static_cast<const ObjectTag*>(o->getUserPointer());
}

// An object of its own (static collider or trigger) names its collider in the tag. A body's tag
// names only the body, so the child index picks the solid, which works because rebuildCompound()
// adds children in the order of `solids`. An index of -1 or out of range is resolved only when the
// body has a single solid; with several the answer would be ambiguous, so it is null.
ColliderEntry* colliderFor(const ObjectTag* tag, int childIndex) {
    if (!tag) return nullptr;
    if (tag->collider) return tag->collider;
    if (!tag->body) return nullptr;
    const auto& solids = tag->body->solids;
    if (childIndex >= 0 && std::size_t(childIndex) < solids.size()) return solids[std::size_t(childIndex)];
    return solids.size() == 1 ? solids[0] : nullptr;
}

// Static colliders meet only what moves with a body; a body's own colliders never meet each other.
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Both sides must accept each other: the group of one is tested against the mask of the
        // other, in both directions.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask)) return false;
        if (!(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) return false;
        const ObjectTag* a = tagOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const ObjectTag* b = tagOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        // A static collider's tag has no body, so two null bodies must not count as the same one;
        // hence the test of a->body before the comparison.
        return !(a && b && a->body && a->body == b->body);
    }
};

// One collider met during a sweep. The child index is -1 when Bullet gave no shape information,
// and colliderFor() turns the pair into a collider entry.
struct SweepHit {
    const btCollisionObject* object;
    int childIndex;
    btVector3 point;
    btVector3 normal;
};

// Every collider a shape passes on its way, not only the first.
struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
    const BodyEntry* self = nullptr;
    bool anything = false;  // otherwise triggers only
    // Fixed storage, so a sweep allocates nothing for its hits; once 32 are stored, further ones
    // are dropped.
    std::array<SweepHit, 32> hits;
    std::size_t count = 0;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const ObjectTag* tag = tagOf(object);
        // Leaves out the sweeping body's own compound and its own triggers, which carry the same
        // body in their tags.
        if (!tag || tag->body == self) return false;
        return anything || !object->hasContactResponse();
    }
    // Returns the unchanged closest fraction on every path. Returning the hit's own fraction would
    // shorten the sweep and hide whatever lies behind the first collider.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        // For a concave shape the index is a triangle, not a child of a compound, so a mesh is
        // recorded once however many of its triangles are hit. For other shapes each child index
        // counts as a separate hit.
        const bool concave = r.m_hitCollisionObject->getCollisionShape()->isConcave();
        for (std::size_t i = 0; i < count; ++i)
            if (hits[i].object == r.m_hitCollisionObject && (concave || hits[i].childIndex == child))
                return m_closestHitFraction;
        if (count < hits.size())
            hits[count++] = {r.m_hitCollisionObject, child, r.m_hitPointLocal, r.m_hitNormalLocal};
        return m_closestHitFraction;
    }
};

// The nearest hit, skipping triggers unless asked and shapes the ray starts inside of.
struct RayCallback final : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, bool triggers)
        : ClosestRayResultCallback(from, to), triggers(triggers) {
        // The default cast stops up to some millimetres short of round shapes.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool triggers;
    int childIndex = -1;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // An object without a tag cannot be led back to a collider, so the ray passes through it.
        if (!tagOf(object)) return false;
        return triggers || object->hasContactResponse();
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // A fraction of 0 means the ray began inside the shape. Returning the present closest
        // fraction leaves the ray at its length, so shapes further on can still be hit.
        if (r.m_hitFraction <= 0) return m_closestHitFraction;
        // The shape information lives only as long as this call, so the index is copied out here
        // for raycast() to use after the walk.
        childIndex = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

// Where a ray first enters a box or a ball: Bullet casts a point at every convex shape by GJK, a
// few microseconds each, where these two have an exact answer in a handful of operations. False
// when the ray misses, ends first, or starts inside (a collider holding the origin is not hit).
bool rayIntoBox(const btTransform& at, const btVector3& half, const btVector3& from, const btVector3& to,
                btScalar& fraction, btVector3& normal) {
    // Works in the box's own frame, where its faces are axis-aligned. The transpose undoes the
    // rotation, and since a rigid move keeps ratios along the ray, the fraction found here holds
    // in world space too.
    const btVector3 o = at.invXform(from);
    const btVector3 d = at.getBasis().transpose() * (to - from);
    btScalar enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
    int axis = -1;
    btScalar side = 0;
    for (int i = 0; i < 3; ++i) {
        // The ray runs parallel to this pair of faces: it misses if it starts outside them, and
        // otherwise they set no limit. This also avoids dividing by almost zero.
        if (btFabs(d[i]) < btScalar(1e-12)) {
            if (o[i] < -half[i] || o[i] > half[i]) return false;
            continue;
        }
        // Fractions at which the ray crosses the two faces of this axis. With half 1, from x = -5
        // to x = 5, d is 10, so near = (-1 + 5) / 10 = 0.4 and far = 0.6; the box is entered at
        // 0.4 through its negative face.
        btScalar near = (-half[i] - o[i]) / d[i], far = (half[i] - o[i]) / d[i];
        btScalar face = -1;
        // A ray heading down the axis meets the positive face first, so the two swap and the
        // normal's side flips with them.
        if (near > far) {
            std::swap(near, far);
            face = 1;
        }
        // The box is entered when the last of the axes is entered, and left when the first is
        // left, so the largest near and the smallest far are kept. The axis of the largest near
        // gives the face that was hit.
        if (near > enter) {
            enter = near;
            axis = i;
            side = face;
        }
        leave = std::min(leave, far);
    }
    // Rejects, in order, a ray with no usable direction, one that leaves one pair of faces before
    // entering another, one that starts inside or past the box, and one that ends short of it.
    // From x = 0 in the example above, near is -0.1 and the box is not hit.
    if (axis < 0 || enter > leave || !(enter > 0) || enter > 1) return false;
    btVector3 local(0, 0, 0);
    local[axis] = side;
    fraction = enter;
    normal = at.getBasis() * local;
    return true;
}

bool rayIntoBall(const btVector3& centre, btScalar radius, const btVector3& from, const btVector3& to,
                 btScalar& fraction, btVector3& normal) {
    const btVector3 d = to - from, m = from - centre;
    // Terms of a·t² + 2b·t + c = 0 for the points at distance radius from the centre. A positive c
    // means the origin is outside the ball; a is zero for a ray without length.
    const btScalar a = d.dot(d), b = m.dot(d), c = m.dot(m) - radius * radius;
    if (!(c > 0) || !(a > 0)) return false;
    const btScalar disc = b * b - a * c;
    if (disc < 0) return false;
    // The smaller root is where the ray enters. For radius 1 at the origin and a ray from x = -5
    // to x = 5: a = 100, b = -50, c = 24, disc = 100, so t = (50 - 10) / 100 = 0.4.
    const btScalar t = (-b - btSqrt(disc)) / a;
    if (!(t > 0) || t > 1) return false;
    fraction = t;
    // The vector from the centre to the hit point has the length of the radius, so the division
    // makes it a unit normal.
    normal = (m + d * t) / radius;
    return true;
}

// The broadphase's ray walk, handing each collider it passes to the nearest-hit callback: boxes and
// balls exactly, every other shape through Bullet's own test.
struct RayWalk final : btBroadphaseRayCallback {
    RayWalk(const btVector3& from, const btVector3& to, RayCallback& result)
        : from(from), to(to), result(result) {
        // Bullet's own ray test takes transforms rather than points; the rotation is left at
        // identity because a point has none.
        fromAt.setIdentity();
        fromAt.setOrigin(from);
        toAt.setIdentity();
        toAt.setOrigin(to);
        // Fills the base class fields that the broadphase tree reads for its box tests. The two
        // points must differ, since normalize() divides by the length; raycast() turns away a zero
        // direction and a reach of 0 before it gets here.
        btVector3 dir = to - from;
        dir.normalize();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] =
                dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        // With a unit direction this dot product is the ray's length, the furthest distance at
        // which the tree still looks for boxes.
        m_lambda_max = dir.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (result.m_closestHitFraction == btScalar(0)) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result.needsCollision(object->getBroadphaseHandle())) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        btScalar fraction = 0;
        btVector3 normal;
        bool hit = false;
        // A body's shape is a compound even when it holds a single box, so the exact tests serve
        // objects of their own, such as static colliders and triggers, while solids on bodies take
        // the default branch.
        switch (shape->getShapeType()) {
            case BOX_SHAPE_PROXYTYPE:
                hit = rayIntoBox(object->getWorldTransform(),
                                 static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), from, to,
                                 fraction, normal);
                break;
            case SPHERE_SHAPE_PROXYTYPE:
                hit = rayIntoBall(object->getWorldTransform().getOrigin(),
                                  static_cast<const btSphereShape*>(shape)->getRadius(), from, to, fraction,
                                  normal);
                break;
            default:
                // Calls back into `result` by itself for whatever it hits, compound child index
                // included, so nothing is left to report below.
                btCollisionWorld::rayTestSingle(fromAt, toAt, object, shape, object->getWorldTransform(),
                                                result);
                return true;
        }
        // The callback's base class overwrites its stored hit with whatever it is given, so a hit
        // further away than the present one must be held back here.
        if (hit && fraction < result.m_closestHitFraction) {
            // No shape information is passed, which leaves the child index at -1. That is enough,
            // because the tag of such an object names its collider directly.
            btCollisionWorld::LocalRayResult found(object, nullptr, normal, fraction);
            result.addSingleResult(found, true);
        }
        return true;
    }

    btVector3 from, to;
    btTransform fromAt, toAt;
    RayCallback& result;
};

/// 1 on the axes a body may move along (or turn about), 0 on frozen ones.
Vec3 freeAxes(RigidbodyConstraints c, bool rotation) {
    // Bits 0 to 2 freeze movement along x, y, z and bits 3 to 5 freeze rotation about them. For a
    // value of 10 (binary 001010), movement gives {1, 0, 1} and rotation, after the shift to 1,
    // gives {0, 1, 1}.
    const int bits = int(c) >> (rotation ? 3 : 0);
    return {bits & 1 ? 0.0f : 1.0f, bits & 2 ? 0.0f : 1.0f, bits & 4 ? 0.0f : 1.0f};
}

float dampingOf(float perSecond) {
    // Bullet scales velocity by (1 - damping)^dt each step. With damping = 1 - exp(-drag) that
    // becomes exp(-drag * dt), an exponential decay that does not depend on the step length. A
    // drag of 1 gives a damping of about 0.632.
    return std::clamp(1.0f - std::exp(-perSecond), 0.0f, 1.0f);
}

/// How far along the ray it leaves the box; negative when it never meets it.
float exitDistance(const Vec3& origin, const Vec3& dir, const Vec3& lo, const Vec3& hi) {
    // Enter starts at 0 rather than at minus infinity, so a box wholly behind the origin ends with
    // leave below enter and gives -1. With the box from x = -10 to 10 and a unit direction along
    // +x, an origin at x = -30 gives enter 20 and leave 40, and the result is 40.
    float enter = 0, leave = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        if (std::abs(dir[i]) < 1e-12f) {
            if (origin[i] < lo[i] || origin[i] > hi[i]) return -1;
            continue;
        }
        float t1 = (lo[i] - origin[i]) / dir[i], t2 = (hi[i] - origin[i]) / dir[i];
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
    }
    return leave >= enter ? leave : -1;
}

// Logs a problem when it is not the one already reported for that entry; the text is made only then.
template <class Text>
void reportOnce(EntryProblem& slot, EntryProblem problem, const GameObject& object, Text&& text) {
    // The slot remembers the last problem, so a fault that lasts for many steps is logged once.
    // Setting the slot back to None elsewhere is what allows the same problem to be logged again.
    if (slot == problem) return;
    slot = problem;
    if (problem != EntryProblem::None) Log::error("PHYSICS: " + object.path() + ": " + text());
}

// Bullet's default pools hold 4096 contact manifolds (3.6 MB, all written at start); the busiest
// level touches about a dozen at once, and past the pool Bullet falls back to the heap.
btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

// The Bullet world and its pair cache hold plain pointers to the dispatcher, broadphase, solver,
// configuration and filter, so those must live as long as the world does. Entries are reserved as
// pointers; when a vector grows, the entries themselves stay where they are, which the tags and
// user pointers depend on.
PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>(poolSizes())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      filter_(std::make_unique<PairFilter>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    world_->setGravity(toBt(Physics::gravity()));
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Static colliders sleep; their bounds are updated by hand when a script moves one.
    world_->setForceUpdateAllAabbs(false);
    bodies_.reserve(64);
    colliders_.reserve(1024);
}

PhysicsWorld::~PhysicsWorld() {
    clear();
}

// Objects leave the Bullet world before the entries that own them are freed, because the world
// refers to them by plain pointer. Components keep their old slot numbers, which is why
// colliderGone() and entryOf() check both the range and the object id.
void PhysicsWorld::clear() {
    for (auto& e : colliders_)
        if (e->object) world_->removeCollisionObject(e->object.get());
    for (auto& b : bodies_)
        if (b->inWorld) world_->removeRigidBody(b->body.get());
    colliders_.clear();
    bodies_.clear();
    tracker_.clear();
    ++bodiesEpoch_;
}

// Components -------------------------------------------------------------------------------------

void PhysicsWorld::track(Collider& collider) {
    auto e = std::make_unique<ColliderEntry>();
    e->ref = &collider;
    e->collider = &collider;
    e->tag.collider = e.get();
    collider.slot_ = int(colliders_.size());
    colliders_.push_back(std::move(e));
}

// Raising the epoch makes attachedBody() search again, since a collider with no body so far may
// now have one at or above it.
void PhysicsWorld::track(Rigidbody& body) {
    auto b = std::make_unique<BodyEntry>();
    b->ref = &body;
    b->tag.body = b.get();
    body.slot_ = int(bodies_.size());
    bodies_.push_back(std::move(b));
    ++bodiesEpoch_;
}

// Tells the tracker while the last world pose is still known, then only clears the raw pointer.
// The entry and its Bullet object stay until the next sync() removes them, so code that goes from
// a Bullet object to a collider has to test that pointer first.
void PhysicsWorld::colliderGone(Collider& collider) {
    if (collider.slot_ < 0 || std::size_t(collider.slot_) >= colliders_.size()) return;
    ColliderEntry& e = *colliders_[std::size_t(collider.slot_)];
    // The slot may by now belong to another component, for example after clear(), so the id has
    // the last word.
    if (!(e.ref.id() == collider.objectId())) return;
    if (e.built) {
        Rigidbody* rb = e.body ? e.body->ref.get() : nullptr;
        tracker_.colliderGone(collider, e.world, rb ? &rb->gameObject() : nullptr);
    }
    e.collider = nullptr;
}

// Sync -------------------------------------------------------------------------------------------

void PhysicsWorld::sync() {
    staticsMoved_ = false;
    // Read before anything else: what changes during this sync is seen by the next.
    const std::uint64_t poses = Transform::lastPoseStamp(), activity = GameObject::activityEpoch();
    posesStill_ = poses == syncedPoses_;
    activityStill_ = activity == syncedActivity_;
    syncedPoses_ = poses;
    syncedActivity_ = activity;
    syncBodies();
    syncColliders();
    for (auto& b : bodies_)
        if (b->inWorld && b->compoundDirty) rebuildCompound(*b);
    carryIn();
    // A body asleep on scenery that has moved would otherwise stay hanging where it was, so every
    // simulated body is woken.
    if (staticsMoved_)
        for (auto& b : bodies_)
            if (b->inWorld && b->mode == BodyMode::Dynamic) b->body->activate(true);
}

void PhysicsWorld::syncBodies() {
    // Runs from the end because removeBody() fills the gap with the last entry, which has then
    // been synced already; going forwards would skip it.
    for (std::size_t i = bodies_.size(); i-- > 0;) syncBody(i);
}

// Brings one body in line with its component. It ends up removed, taken out of the world while its
// object is inactive or its values are unusable, or in the world with current settings. The `rb`
// pointer stored here is what the rest of the step uses.
void PhysicsWorld::syncBody(std::size_t index) {
    BodyEntry& b = *bodies_[index];
    Rigidbody* rb = b.ref.get();
    if (!rb) {
        removeBody(index);
        return;
    }
    b.rb = rb;
    if (!rb->type()) return;  // made, but not on an object yet
    GameObject& object = rb->gameObject();
    const Transform& t = object.transform();
    b.transformPose = {t.position(), t.rotation()};
    if (!object.activeInHierarchy()) {
        takeOutOfWorld(b);
        return;
    }
    if (!isFinite(b.transformPose.position) || !isFinite(b.transformPose.rotation)) {
        const bool position = !isFinite(b.transformPose.position);
        reportOnce(b.problem, position ? EntryProblem::Position : EntryProblem::Rotation, object, [&] {
            return std::string(position ? "Transform.position" : "Transform.rotation") +
                   " is not finite; its rigid body is left out until it is";
        });
        takeOutOfWorld(b);
        return;
    }
    const bool massOk = rb->mass > 0 && std::isfinite(rb->mass);
    const bool dragOk =
        rb->drag >= 0 && std::isfinite(rb->drag) && rb->angularDrag >= 0 && std::isfinite(rb->angularDrag);
    if (!massOk)
        reportOnce(b.problem, EntryProblem::Mass, object, [&] {
            return fmt::format("Rigidbody.mass must be above 0 (got {}); the body is left out until it is",
                               rb->mass);
        });
    else if (!dragOk)
        reportOnce(b.problem, EntryProblem::Drag, object, [&] {
            return fmt::format(
                "Rigidbody.drag and angularDrag must be at least 0 (got {}, {}); the body is left "
                "out until they are",
                rb->drag, rb->angularDrag);
        });
    else if (b.problem != EntryProblem::Simulation)
        b.problem = EntryProblem::None;
    if (!massOk || !dragOk) {
        takeOutOfWorld(b);
        return;
    }
    // A kinematic body follows its transform. One without gravity is moved by moveDriven() from
    // its velocity and is kinematic to Bullet, so the solver does not push it. Only a body with
    // gravity is simulated by Bullet.
    const BodyMode mode = rb->isKinematic() ? BodyMode::Kinematic
                          : rb->useGravity  ? BodyMode::Dynamic
                                            : BodyMode::Driven;
    if (!b.body) {
        // The body starts with an empty compound, and the mass and inertia of 1 are placeholders
        // that configureBody() and updateBodySettings() replace. The motion state is null because
        // poses are carried in and out by hand.
        b.compound = std::make_unique<btCompoundShape>(false, 0);
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, b.compound.get(), btVector3(1, 1, 1));
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserPointer(&b.tag);
    }
    if (!b.inWorld) {
        // A body entering the world starts where its transform is, so carryIn() sees no move.
        // Forgetting the last detection keeps the jump from its old place from being swept or
        // counted as speed.
        b.pose = b.synced = b.transformPose;
        b.detectedBefore = false;
    }
    if (!b.inWorld || mode != b.mode)
        configureBody(b, mode);
    else
        updateBodySettings(b);
}

void PhysicsWorld::syncColliders() {
    const std::uint64_t hierarchy = Transform::hierarchyEpoch();
    // From the end, as removeCollider() also fills the gap with the last entry.
    for (std::size_t i = colliders_.size(); i-- > 0;) {
        // The check of a still collider is a few reads of memory that is rarely at hand: the entry
        // a few ahead is fetched meanwhile.
        if (i >= 2) __builtin_prefetch(colliders_[i - 2].get());
        if (!isStill(*colliders_[i], hierarchy)) syncCollider(i);
    }
}

bool PhysicsWorld::isStill(const ColliderEntry& e, std::uint64_t hierarchy) const {
    // Most colliders are static scenery that stays put: its pose was checked when it was taken. While
    // no object anywhere moved, or turned on or off, the collider's own object is not read at all.
    const Collider* c = e.collider;  // cleared by the collider's destructor
    // The cheap tests come first, and `built` comes before e.transform is followed, since that
    // pointer is set on the way to a build. Matching epochs mean that no reparenting and no new or
    // removed body can have given this collider a body.
    return c && e.built && !e.body && e.hierarchyEpoch == hierarchy && e.bodiesEpoch == bodiesEpoch_ &&
           c->enabled() && (activityStill_ || c->gameObject().activeInHierarchy()) &&
           (posesStill_ || e.transform->poseStamp() == e.poseStamp) && keepsShapeKey(*c, e.key);
}

// Searching the parents is costly, so the answer, which may also be "none", is kept until the
// hierarchy or the set of bodies changes.
Rigidbody* PhysicsWorld::attachedBody(ColliderEntry& e, GameObject& object) {
    const std::uint64_t hierarchy = Transform::hierarchyEpoch();
    if (hierarchy != e.hierarchyEpoch || e.bodiesEpoch != bodiesEpoch_) {
        e.attached = object.getComponentInParent<Rigidbody>();
        e.hierarchyEpoch = hierarchy;
        e.bodiesEpoch = bodiesEpoch_;
    }
    return e.attached.get();
}

// Decides between leaving a collider as it is, moving it, building it anew and taking it out. A
// change of body or of shape key (size, scale, trigger flag and the like) needs a rebuild; a
// change of pose alone is applied in place.
void PhysicsWorld::syncCollider(std::size_t index) {
    ColliderEntry& e = *colliders_[index];
    Collider* c = e.collider;  // cleared by the collider's destructor
    if (!c) {
        removeCollider(index);
        return;
    }
    assert(e.ref.get() == c);
    if (!c->type()) return;  // made, but not on an object yet
    GameObject& object = c->gameObject();
    if (!c->enabled() || !object.activeInHierarchy()) {
        unbuild(e);
        return;
    }
    Rigidbody* rb = attachedBody(e, object);
    BodyEntry* body = nullptr;
    if (rb) {
        if (rb->slot_ >= 0 && std::size_t(rb->slot_) < bodies_.size())
            body = bodies_[std::size_t(rb->slot_)].get();
        if (!body || !body->inWorld) {  // its body is out of the world, so is it
            unbuild(e);
            return;
        }
    }
    const Transform& t = object.transform();
    const bool onBodyObject = body && &object == &rb->gameObject();
    // On the body's own object the pose read by syncBody() is reused, so collider and body agree
    // exactly.
    const Pose world = onBodyObject ? body->transformPose : Pose{t.position(), t.rotation()};
    const Vec3 scale = t.lossyScale();
    // Stored ahead of the returns below, so that isStill() can compare against the pose that was
    // really looked at.
    e.transform = &t;
    e.poseStamp = t.poseStamp();  // of the pose just read
    // A static collider with the same pose and shape has nothing to do; its stamp was just
    // renewed, so isStill() can skip it next time.
    if (e.built && !body && !e.body && world == e.world && shapeKeyOf(*c, scale) == e.key) return;
    if (!isFinite(world.position) || !isFinite(world.rotation)) {
        const bool position = !isFinite(world.position);
        reportOnce(e.problem, position ? EntryProblem::Position : EntryProblem::Rotation, object, [&] {
            return std::string(position ? "Transform.position" : "Transform.rotation") +
                   " is not finite; its " + c->type()->name() + " is left out until it is";
        });
        unbuild(e);
        return;
    }
    const ShapeKey key = shapeKeyOf(*c, scale);
    const bool onBody = body != nullptr;
    if (!e.built || e.body != body || !(key == e.key)) {
        // Values are checked when they change; a shape refused for the same values stays refused quietly.
        if (!e.built && e.shapeProblem != ShapeProblem::None && key == e.key && e.checkedOnBody == onBody)
            return;
        unbuild(e);
        e.key = key;
        e.checkedOnBody = onBody;
        const ShapeProblem problem = checkShape(*c, scale, onBody);
        if (problem != ShapeProblem::None) {
            // Two different shape faults share one entry problem, so the slot is cleared to let
            // the second one be logged as well.
            if (e.shapeProblem != problem) e.problem = EntryProblem::None;
            e.shapeProblem = problem;
            reportOnce(e.problem, EntryProblem::Shape, object, [&] {
                return describeShapeProblem(*c, scale, problem) + "; the collider is left out";
            });
            return;
        }
        e.problem = EntryProblem::None;
        e.shapeProblem = ShapeProblem::None;
        e.world = world;
        // The pose in the body's frame; placeGhost() and sweepCollider() compose it with a body
        // pose to get back to the world. For an unturned body at (10, 0, 0) and a collider at (10,
        // 2, 0) it is (0, 2, 0). On the body's own object it is the identity.
        e.local = body && !onBodyObject ? relative(body->transformPose, world) : Pose{};
        build(e, body);
        return;
    }
    if (!body) {
        if (!(world == e.world)) {
            // The object sleeps and the world skips the bounds of sleeping objects, so without the
            // update by hand the broadphase would go on finding the collider at its old place.
            e.world = world;
            e.object->setWorldTransform(toBt(world) * e.shape.offset);
            world_->updateSingleAabb(e.object.get());
            staticsMoved_ = true;
        }
        return;
    }
    e.world = world;
    if (onBodyObject) return;
    const Pose local = relative(body->transformPose, world);
    if (local == e.local) return;
    e.local = local;
    // Only solids have a child index. A trigger is placed by carryIn() later in the same sync,
    // from the local pose stored above.
    if (e.childIndex >= 0)
        body->compound->updateChildTransform(e.childIndex, toBt(local) * e.shape.offset, true);
}

// Makes the shape and gives it one of three homes: a solid on a body is listed for the body's
// compound, a static collider becomes a sleeping object, and a trigger on a body becomes a
// kinematic object. Expects an entry that is not built and whose key, world and local pose are
// already set.
void PhysicsWorld::build(ColliderEntry& e, BodyEntry* body) {
    Collider& c = *e.collider;
    buildShape(c, e.key.scale, body != nullptr, e.shape);
    e.body = body;
    e.built = true;
    // Lets PairFilter, the sweeps and the contact code see that a trigger belongs to this body.
    e.tag.body = body;
    if (body && !c.isTrigger) {
        body->solids.push_back(&e);
        // The compound is not touched here; sync() rebuilds it once after all colliders, however
        // many were added.
        body->compoundDirty = true;
        return;
    }
    e.object = std::make_unique<btCollisionObject>();
    e.object->setCollisionShape(e.shape.shape.get());
    e.object->setUserPointer(&e.tag);
    if (!body) {
        e.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                    (c.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        e.object->setWorldTransform(toBt(e.world) * e.shape.offset);
        // Asleep, so the world leaves its bounds alone until a script moves it.
        e.object->forceActivationState(ISLAND_SLEEPING);
        world_->addCollisionObject(e.object.get(), kStaticGroup, kBodyGroup);
        return;
    }
    // A trigger that moves with a body is an object of its own that follows the body, so that it
    // reports without blocking while the body's solid colliders block.
    e.object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                btCollisionObject::CF_NO_CONTACT_RESPONSE);
    e.object->forceActivationState(DISABLE_DEACTIVATION);
    body->ghosts.push_back(&e);
    world_->addCollisionObject(e.object.get(), kBodyGroup, kStaticGroup | kBodyGroup);
    // Comes after adding, because updating the bounds needs the broadphase entry that adding
    // creates.
    placeGhost(e);
}

// Undoes build() in a safe order: out of the Bullet world, out of the body's lists, then the shape
// is freed. The key and the reported problem are kept, so syncCollider() can tell that a refused
// shape still has the same values. Does nothing for an entry that is not built.
void PhysicsWorld::unbuild(ColliderEntry& e) {
    if (!e.built) return;
    if (e.object) {
        world_->removeCollisionObject(e.object.get());
        e.object.reset();
    }
    if (e.body) {
        std::erase(e.body->ghosts, &e);
        if (std::find(e.body->solids.begin(), e.body->solids.end(), &e) != e.body->solids.end()) {
            // Out of the compound before the shape goes, so the compound never points at freed memory.
            e.body->compound->removeChildShape(e.shape.shape.get());
            std::erase(e.body->solids, &e);
            e.body->compoundDirty = true;
        }
    }
    e.shape = BuiltShape{};
    e.body = nullptr;
    e.tag.body = nullptr;
    e.childIndex = -1;
    e.built = false;
}

void PhysicsWorld::removeCollider(std::size_t index) {
    // The last entry takes the freed place, so removal costs the same for any index, but the moved
    // component must be told its new slot or later lookups would fail.
    unbuild(*colliders_[index]);
    colliders_[index] = std::move(colliders_.back());
    colliders_.pop_back();
    if (index < colliders_.size())
        if (Collider* moved = colliders_[index]->ref.get()) moved->slot_ = int(index);
}

// Solids are reset by hand instead of through unbuild(), since the whole compound goes away with
// the entry and need not be taken apart. Each unbuild() of a trigger takes it off the `ghosts`
// list, which is what ends that loop.
void PhysicsWorld::removeBody(std::size_t index) {
    BodyEntry& b = *bodies_[index];
    if (b.inWorld) world_->removeRigidBody(b.body.get());
    // Its colliders are built again at this sync: static, or with another body above them.
    for (ColliderEntry* s : b.solids) {
        s->shape = BuiltShape{};
        s->built = false;
        s->body = nullptr;
        s->tag.body = nullptr;
        s->childIndex = -1;
    }
    b.solids.clear();
    while (!b.ghosts.empty()) unbuild(*b.ghosts.back());
    bodies_[index] = std::move(bodies_.back());
    bodies_.pop_back();
    if (index < bodies_.size())
        if (Rigidbody* moved = bodies_[index]->ref.get()) moved->slot_ = int(index);
    // Cached parent searches may still name this body, so they have to be made again.
    ++bodiesEpoch_;
}

// The entry, its Bullet body and its compound are kept for a return. Its colliders take themselves
// out in syncCollider() when they find the body out of the world.
void PhysicsWorld::takeOutOfWorld(BodyEntry& b) {
    if (!b.inWorld) return;
    world_->removeRigidBody(b.body.get());
    b.inWorld = false;
    b.detectedBefore = false;
}

// Sets a body up for a mode and (re)inserts it. It is taken out first because Bullet looks at the
// flags when a body is added, for instance to decide whether it gets the world's gravity.
void PhysicsWorld::configureBody(BodyEntry& b, BodyMode mode) {
    btRigidBody& body = *b.body;
    if (b.inWorld) world_->removeRigidBody(&body);
    // Setting a mass of 0 marks a body as static in Bullet, so going back to Dynamic has to clear
    // that flag along with the kinematic one.
    const int flags = body.getCollisionFlags() &
                      ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    b.mode = mode;
    const btTransform pose = toBt(b.pose);
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    if (mode == BodyMode::Dynamic) {
        body.setCollisionFlags(flags);
        body.setLinearVelocity(toBt(b.rb->velocity_));
        body.setAngularVelocity(toBt(b.rb->angularVelocity_));
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0);
    } else {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
    }
    body.setInterpolationLinearVelocity(body.getLinearVelocity());
    body.setInterpolationAngularVelocity(body.getAngularVelocity());
    // syncBody() lets no negative mass or drag through, so -1 differs from any real value and
    // makes updateBodySettings() send everything.
    b.mass = b.drag = b.angularDrag = -1;
    world_->addRigidBody(&body, kBodyGroup, kStaticGroup | kBodyGroup);
    b.inWorld = true;
    updateBodySettings(b);
}

// Sends Bullet only what differs from the values last sent. Bodies in the other modes have no mass
// in Bullet, and moveDriven() applies drag and constraints itself.
void PhysicsWorld::updateBodySettings(BodyEntry& b) {
    if (b.mode != BodyMode::Dynamic) return;
    const Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    // Has to be read before the mass below is stored, which ends the fresh state.
    const bool fresh = b.mass < 0;  // just (re)configured: every setting goes to Bullet
    if (rb.mass != b.mass) {
        // A solid ball has an inertia of 2/5 · m · r², and 0.4 · 0.25 = 0.1 for each kilogram; a
        // body of 3 kg without colliders gets 0.3 on each axis.
        btVector3 inertia(0.1f, 0.1f, 0.1f);  // a ball of radius 0.5 per kilogram, when it has no shape
        if (b.compound->getNumChildShapes() > 0)
            b.compound->calculateLocalInertia(rb.mass, inertia);
        else
            inertia *= rb.mass;
        body.setMassProps(rb.mass, inertia);
        body.updateInertiaTensor();
        b.mass = rb.mass;
    }
    if (rb.drag != b.drag || rb.angularDrag != b.angularDrag) {
        body.setDamping(dampingOf(rb.drag), dampingOf(rb.angularDrag));
        b.drag = rb.drag;
        b.angularDrag = rb.angularDrag;
    }
    if (rb.constraints != b.constraints || fresh) {
        body.setLinearFactor(toBt(freeAxes(rb.constraints, false)));
        body.setAngularFactor(toBt(freeAxes(rb.constraints, true)));
        b.constraints = rb.constraints;
    }
}

// Builds a new compound instead of editing the old one, so that child indices match positions in
// `solids` again. The body leaves the world meanwhile, which drops the pairs and contacts Bullet
// kept for the old shape.
void PhysicsWorld::rebuildCompound(BodyEntry& b) {
    b.compoundDirty = false;
    btRigidBody& body = *b.body;
    world_->removeRigidBody(&body);
    auto compound = std::make_unique<btCompoundShape>(false, int(b.solids.size()));
    float smallest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < b.solids.size(); ++i) {
        ColliderEntry& s = *b.solids[i];
        s.childIndex = int(i);
        compound->addChildShape(toBt(s.local) * s.shape.offset, s.shape.shape.get());
        smallest = std::min(smallest, s.shape.minExtent);
    }
    body.setCollisionShape(compound.get());
    // The old compound is freed by this assignment, so the body has to point at the new one first.
    b.compound = std::move(compound);
    // Continuous collision keeps a fast body from passing through solid scenery within one step.
    const bool ccd = !b.solids.empty() && smallest > 0;
    body.setCcdMotionThreshold(ccd ? 0.5f * smallest : 0.0f);
    body.setCcdSweptSphereRadius(ccd ? 0.4f * smallest : 0.0f);
    // The inertia depends on the shape, so the mass is marked as unsent to have it computed again.
    b.mass = -1;
    world_->addRigidBody(&body, kBodyGroup, kStaticGroup | kBodyGroup);
    updateBodySettings(b);
}

void PhysicsWorld::placeGhost(ColliderEntry& e) {
    const btTransform at = toBt(compose(e.body->pose, e.local)) * e.shape.offset;
    if (at == e.object->getWorldTransform()) return;  // its bounds are already there
    e.object->setWorldTransform(at);
    world_->updateSingleAabb(e.object.get());
}

// Takes transform changes made by scripts into Bullet, then places each body's triggers, which
// must follow even when the body was moved by the last step and not by a script.
void PhysicsWorld::carryIn() {
    for (auto& entry : bodies_) {
        BodyEntry& b = *entry;
        if (!b.inWorld) continue;
        btRigidBody& body = *b.body;
        if (b.mode == BodyMode::Dynamic) {
            // A script moved the transform since the last step: the body goes there, keeping its velocity.
            if (!(b.transformPose == b.synced)) {
                b.pose = b.transformPose;
                const btTransform pose = toBt(b.pose);
                body.setWorldTransform(pose);
                body.setInterpolationWorldTransform(pose);
                body.activate(true);
                world_->updateSingleAabb(&body);
            }
        } else if (!(b.transformPose == b.pose)) {
            b.pose = b.transformPose;
            body.setWorldTransform(toBt(b.pose));
            world_->updateSingleAabb(&body);
        }
        b.synced = b.transformPose;
        for (ColliderEntry* g : b.ghosts) placeGhost(*g);
    }
}

// Step -------------------------------------------------------------------------------------------

void PhysicsWorld::step(float dt) {
    sync();
    beforeSimulation(dt);
    // No sub-steps: the runtime already runs fixed steps, one call each.
    world_->stepSimulation(dt, 0, dt);
    afterSimulation(dt);
    collectContacts();
    sweepBodies();
    tracker_.finishStep(*this);
}

void PhysicsWorld::beforeSimulation(float dt) {
    for (auto& entry : bodies_) {
        BodyEntry& b = *entry;
        if (!b.inWorld) continue;
        b.stepStart = b.pose;
        Rigidbody& rb = *b.rb;
        if (b.mode != BodyMode::Dynamic) {
            // Bullet holds no velocity for these bodies, so it is taken from the distance between
            // two detections: 0.1 units in a step of 0.02 s is 5 units per second. Without an
            // earlier detection it is zero.
            b.stepVelocity = b.detectedBefore ? (b.pose.position - b.detectedAt.position) / dt : Vec3(0);
            // Pushes have no effect on a kinematic body and are dropped, so they do not pile up
            // and fire when it changes mode. A driven body keeps them for moveDriven().
            if (b.mode == BodyMode::Kinematic) {
                rb.pendingMomentum_ = rb.pendingVelocity_ = Vec3(0);
                rb.velocitySet_ = false;
            }
            continue;
        }
        btRigidBody& body = *b.body;
        bool wake = false;
        // A velocity set by a script replaces the current one first, and the collected pushes are
        // then added on top of it.
        if (rb.velocitySet_) {
            body.setLinearVelocity(toBt(rb.velocity_));
            body.setAngularVelocity(toBt(rb.angularVelocity_));
            rb.velocitySet_ = false;
            wake = true;
        }
        // Momentum is divided by the mass, velocity changes are not: a momentum of 6 on a mass of
        // 2 plus a velocity change of 1 adds 4. syncBody() has already kept out bodies whose mass
        // is not above 0.
        const Vec3 change = rb.pendingMomentum_ / rb.mass + rb.pendingVelocity_;
        rb.pendingMomentum_ = rb.pendingVelocity_ = Vec3(0);
        if (change != Vec3(0)) {
            body.setLinearVelocity(body.getLinearVelocity() + toBt(change));
            wake = true;
        }
        // Frozen axes stay still, whatever the velocity was when they froze.
        const Vec3 linear = toVec3(body.getLinearVelocity()) * freeAxes(rb.constraints, false);
        body.setLinearVelocity(toBt(linear));
        body.setAngularVelocity(toBt(toVec3(body.getAngularVelocity()) * freeAxes(rb.constraints, true)));
        // Bullet does not move a sleeping body, so a new velocity would have no effect without
        // this.
        if (wake) body.activate(true);
        // The velocity before the solver changes it, which is what velocityOf() passes on with
        // contacts.
        b.stepVelocity = linear;
    }
}

// Kinematic bodies are left out, as their pose comes from the transform and not the other way
// round.
void PhysicsWorld::afterSimulation(float dt) {
    for (auto& entry : bodies_) {
        BodyEntry& b = *entry;
        if (!b.inWorld) continue;
        if (b.mode == BodyMode::Dynamic)
            moveDynamic(b);
        else if (b.mode == BodyMode::Driven)
            moveDriven(b, dt);
    }
}

void PhysicsWorld::moveDynamic(BodyEntry& b) {
    btRigidBody& body = *b.body;
    Rigidbody& rb = *b.rb;
    Pose p = toPose(body.getWorldTransform());
    Vec3 linear = toVec3(body.getLinearVelocity());
    Vec3 angular = toVec3(body.getAngularVelocity());
    bool reset = false;
    if (!isFinite(p.position) || !isFinite(p.rotation) || !isFinite(linear) || !isFinite(angular)) {
        reportOnce(b.problem, EntryProblem::Simulation, rb.gameObject(),
                   [] { return std::string("the simulation lost the rigid body; it is put back, at rest"); });
        // One value that is not finite would spread to the transform and on to later steps, so the
        // body returns to where this step began, without speed.
        p = b.stepStart;
        linear = angular = Vec3(0);
        reset = true;
    }
    const RigidbodyConstraints c = rb.constraints;
    // Bit i freezes position axis i. Zeroed velocity alone is not enough, because Bullet can also
    // shift a body while pushing overlapping shapes apart, so the coordinate is put back to that
    // of the step's start.
    for (int i = 0; i < 3; ++i)
        if (int(c) & (1 << i) && p.position[i] != b.stepStart.position[i]) {
            p.position[i] = b.stepStart.position[i];
            reset = true;
        }
    // The rotation is restored as a whole, which is right only when every axis is frozen. With
    // some axes free, the angular factor and the zeroed velocity below do the holding.
    if (hasAll(c, RigidbodyConstraints::FreezeRotation) && !(p.rotation == b.stepStart.rotation)) {
        p.rotation = b.stepStart.rotation;
        reset = true;
    }
    linear *= freeAxes(c, false);
    angular *= freeAxes(c, true);
    if (reset) {
        body.setWorldTransform(toBt(p));
        body.setInterpolationWorldTransform(toBt(p));
    }
    body.setLinearVelocity(toBt(linear));
    body.setAngularVelocity(toBt(angular));
    // Stored on the component so that scripts read the velocity that resulted from the step.
    rb.velocity_ = linear;
    rb.angularVelocity_ = angular;
    writeBack(b, p);
}

// Moves a body without gravity by plain integration, using the pushes that beforeSimulation() left
// pending for it.
void PhysicsWorld::moveDriven(BodyEntry& b, float dt) {
    Rigidbody& rb = *b.rb;
    Vec3 linear = rb.velocity_ + rb.pendingMomentum_ / rb.mass + rb.pendingVelocity_;
    Vec3 angular = rb.angularVelocity_;
    rb.pendingMomentum_ = rb.pendingVelocity_ = Vec3(0);
    rb.velocitySet_ = false;
    // Dividing by 1 + drag * dt slows the body without ever turning it round, however large the
    // drag. A speed of 10 with drag 2 and a step of 0.02 becomes 10 / 1.04, about 9.62.
    linear *= freeAxes(rb.constraints, false) / (1 + rb.drag * dt);
    angular *= freeAxes(rb.constraints, true) / (1 + rb.angularDrag * dt);
    rb.velocity_ = linear;
    rb.angularVelocity_ = angular;
    if (linear == Vec3(0) && angular == Vec3(0)) return;
    Pose p = b.pose;
    p.position += linear * dt;
    // The angular velocity's length is the turning speed in radians per second and its direction
    // is the axis, in world space since the turn is multiplied on the left. The test for a
    // positive angle also avoids normalizing a zero vector.
    const float turn = glm::length(angular) * dt;
    if (turn > 0) p.rotation = glm::normalize(glm::angleAxis(turn, glm::normalize(angular)) * p.rotation);
    b.body->setWorldTransform(toBt(p));
    writeBack(b, p);
}

void PhysicsWorld::writeBack(BodyEntry& b, const Pose& p) {
    const bool moved = !(p == b.pose);
    b.pose = p;
    // A body at rest leaves its transform untouched.
    if (!moved) return;
    Transform& t = b.rb->transform();
    t.setPosition(p.position);
    t.setRotation(p.rotation);
    // Reads the pose back because passing through the parents' transforms may round it; storing
    // what was written would make the next carryIn() take the rounding for a script's move.
    b.synced = b.transformPose = {t.position(), t.rotation()};
}

// Contacts ---------------------------------------------------------------------------------------

Vec3 PhysicsWorld::velocityOf(const ColliderEntry& e) const {
    return e.body ? e.body->stepVelocity : Vec3(0);
}

// Finds the entry through the component's slot; the id check catches a slot that has gone stale
// and now holds another component's entry.
ColliderEntry* PhysicsWorld::entryOf(const Collider& c) const {
    if (c.slot_ < 0 || std::size_t(c.slot_) >= colliders_.size()) return nullptr;
    ColliderEntry* e = colliders_[std::size_t(c.slot_)].get();
    return e->ref.id() == c.objectId() ? e : nullptr;
}

// An object of its own already includes the shape's offset, and so does the child transform in a
// compound. For a solid the entry must have a child index, which gap() checks beforehand.
btTransform PhysicsWorld::shapeTransformOf(const ColliderEntry& e) const {
    if (e.object) return e.object->getWorldTransform();
    return e.body->body->getWorldTransform() * e.body->compound->getChildTransform(e.childIndex);
}

// Distance between two built convex colliders, negative when they overlap, as the depth solver
// takes over where the distance search ends. Anything that cannot be measured gives the largest
// float, so it reads as far apart.
float PhysicsWorld::gap(const Collider& a, const Collider& b) {
    constexpr float kUnknown = std::numeric_limits<float>::max();
    const ColliderEntry* ea = entryOf(a);
    const ColliderEntry* eb = entryOf(b);
    if (!ea || !eb || !ea->built || !eb->built || !ea->shape.convex || !eb->shape.convex) return kUnknown;
    if (!ea->object && ea->childIndex < 0) return kUnknown;  // a compound not rebuilt yet
    if (!eb->object && eb->childIndex < 0) return kUnknown;
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector gjk(static_cast<const btConvexShape*>(ea->shape.shape.get()),
                          static_cast<const btConvexShape*>(eb->shape.shape.get()), &simplex, &depth);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = shapeTransformOf(*ea);
    input.m_transformB = shapeTransformOf(*eb);
    btPointCollector result;
    gjk.getClosestPoints(input, result, nullptr);
    return result.m_hasResult ? result.m_distance : kUnknown;
}

// Reads Bullet's contact points one by one, since a single manifold between two bodies can hold
// points of several pairs of solids.
void PhysicsWorld::collectContacts() {
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        // Bullet keeps a manifold while the bounds of two objects overlap, even if the shapes do
        // not touch.
        if (points == 0) continue;
        const ObjectTag* tag0 = tagOf(m->getBody0());
        const ObjectTag* tag1 = tagOf(m->getBody1());
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            ColliderEntry* a = colliderFor(tag0, pt.m_index0);
            ColliderEntry* b = colliderFor(tag1, pt.m_index1);
            // A collider may have been destroyed since it was synced, which leaves its entry with
            // a null pointer.
            if (!a || !b || !a->collider || !b->collider || !a->built || !b->built) continue;
            // Halfway between the two surface points, so the result does not depend on which
            // object Bullet put first.
            const Vec3 point = toVec3((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            tracker_.add(*a->collider, *b->collider, a->key.trigger || b->key.trigger, pt.getDistance(),
                         point, toVec3(pt.m_normalWorldOnB), velocityOf(*a), velocityOf(*b));
        }
    }
}

// Finds what a body passed between two detections, which contacts at the two end poses would miss.
// A body first seen at x = 0 and now starting its step at x = 3 is swept over those 3 units.
// Turning on the spot is not swept.
void PhysicsWorld::sweepBodies() {
    for (auto& entry : bodies_) {
        BodyEntry& b = *entry;
        if (!b.inWorld) continue;
        if (b.detectedBefore) {
            const float moved = glm::length(b.stepStart.position - b.detectedAt.position);
            if (moved > 0 && moved <= kMaxSweep) {
                // Shapes that moved less than their own thickness overlapped everything on the way
                // at one of the two steps already.
                for (ColliderEntry* s : b.solids)
                    if (s->shape.convex && moved > 0.5f * s->shape.minExtent) sweepCollider(b, *s);
                for (ColliderEntry* g : b.ghosts)
                    if (g->shape.convex && moved > 0.5f * g->shape.minExtent) sweepCollider(b, *g);
            }
        }
        // Updated after a teleport or a standstill as well, so the next sweep starts from here and
        // not from an older place.
        b.detectedAt = b.stepStart;
        b.detectedBefore = true;
    }
}

void PhysicsWorld::sweepCollider(BodyEntry& b, ColliderEntry& e) {
    if (!e.collider) return;
    SweepCallback sweep;
    sweep.self = &b;
    // A solid collider of a simulated body is kept out of solids by continuous collision already.
    sweep.anything = e.key.trigger || b.mode != BodyMode::Dynamic;
    // Both ends use the collider's present local pose, so only the body's own movement is swept.
    const btTransform from = toBt(compose(b.detectedAt, e.local)) * e.shape.offset;
    const btTransform to = toBt(compose(b.stepStart, e.local)) * e.shape.offset;
    world_->convexSweepTest(static_cast<const btConvexShape*>(e.shape.shape.get()), from, to, sweep);
    for (std::size_t i = 0; i < sweep.count; ++i) {
        const SweepHit& hit = sweep.hits[i];
        ColliderEntry* other = colliderFor(tagOf(hit.object), hit.childIndex);
        if (!other || !other->collider || !other->built) continue;
        if (tracker_.wasTouching(*e.collider, *other->collider)) continue;
        // Passes kSwept in place of a measured distance, as a sweep yields none.
        tracker_.add(*e.collider, *other->collider, e.key.trigger || other->key.trigger,
                     ContactTracker::kSwept, toVec3(hit.point), toVec3(hit.normal), velocityOf(e),
                     velocityOf(*other));
    }
}

// Queries ----------------------------------------------------------------------------------------

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                bool hitTriggers, bool syncFirst) {
    // An infinite distance is accepted, since the ray is clipped to the world below; only NaN is
    // refused. A distance of 0 or less finds nothing and is not logged.
    if (!isFinite(origin) || !isFinite(direction) || std::isnan(maxDistance)) {
        Log::error("PHYSICS: raycast needs a finite origin, direction and distance");
        return std::nullopt;
    }
    const float length = glm::length(direction);
    if (!(length > 0)) {
        Log::error("PHYSICS: raycast needs a direction that is not zero");
        return std::nullopt;
    }
    if (!(maxDistance > 0)) return std::nullopt;
    // Without a sync the ray sees the world as the last sync or step left it, including entries
    // whose collider is gone, hence the null test further down.
    if (syncFirst) sync();
    const Vec3 dir = direction / length;
    // An endless ray ends where the world does, so its far end keeps float precision.
    btVector3 lo, hi;
    broadphase_->getBroadphaseAabb(lo, hi);
    const float leaves =
        exitDistance(origin, dir, toVec3(lo) - Vec3(kRayMargin), toVec3(hi) + Vec3(kRayMargin));
    // For an infinite distance and a world left after 40 units the reach is 40. The result is
    // negative when the ray does not meet the bounds at all.
    const float reach = std::min(maxDistance, leaves);
    if (!(reach > 0)) return std::nullopt;
    const btVector3 from = toBt(origin), to = toBt(origin + dir * reach);
    RayCallback ray(from, to, hitTriggers);
    RayWalk walk(from, to, ray);
    broadphase_->rayTest(from, to, walk);
    if (!ray.hasHit()) return std::nullopt;
    ColliderEntry* e = colliderFor(tagOf(ray.m_collisionObject), ray.childIndex);
    if (!e || !e->collider) return std::nullopt;
    RaycastHit hit;
    hit.point = toVec3(ray.m_hitPointWorld);
    // The fraction counts along the clipped ray and the direction has unit length, so 0.25 of a
    // reach of 40 is a distance of 10.
    hit.distance = ray.m_closestHitFraction * reach;
    hit.normal = glm::normalize(toVec3(ray.m_hitNormalWorld));
    hit.collider = e->collider;
    return hit;
}

// Casts rays whose results are thrown away, so the code and data a query uses have been touched
// once beforehand. They run without a sync and leave the world as it is.
void PhysicsWorld::warmQueries() {
    btVector3 lo, hi;
    broadphase_->getBroadphaseAabb(lo, hi);
    // The ray starts one margin above the bounds and ends one below: for y from -2 to 10 it starts
    // at 11 and is 14 long, ending at -3.
    const float top = float(hi.y()) + kRayMargin, depth = float(hi.y() - lo.y()) + 2 * kRayMargin;
    if (!(depth > 0) || !std::isfinite(depth)) return;
    const Vec3 middle = toVec3((lo + hi) * btScalar(0.5));
    if (!isFinite(middle)) return;
    raycast({middle.x, top, middle.z}, {0, -1, 0}, depth, false, false);
    for (const auto& b : bodies_)
        if (b->inWorld) raycast(b->pose.position, {0, -1, 0}, depth, false, false);
}

}  // namespace sky
