/*
 * Stores each pose relative to the parent and derives the world pose on demand. Setters given
 * world values convert them to local ones through the parent, then mark the subtree stale; the
 * next read rebuilds the cache from the topmost stale ancestor down. Re-parenting also bumps the
 * hierarchy epoch and passes scene and active state on to the game object.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace sky {

Transform& Component::transform() const {
    return owner_->transform();
}

// The same arithmetic as walking the parents on every read, so a cached pose is the exact value a
// fresh walk would give.
void Transform::refreshWorld() const {
    const glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                            glm::scale(glm::mat4(1), localScale_);
    if (parent_) {
        // Reading the parent's pose refreshes it first, so no object becomes fresh below a stale
        // parent. The early return in markStale depends on that.
        const WorldPose& up = parent_->world();
        world_.position = parent_->transformPoint(localPosition_);
        world_.rotation = up.rotation * localRotation_;
        world_.scale = up.scale * localScale_;
        world_.matrix = up.matrix * local;
    } else {
        world_ = {localPosition_, localRotation_, localScale_, local};
    }
    stale_ = false;
}

void Transform::markStale() {
    if (stale_) return;
    stale_ = true;
    poseStamp_ = ++lastPoseStamp_;
    for (Transform* child : children_) child->markStale();
}

void Transform::setPosition(const Vec3& world) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
    markStale();
}

void Transform::setRotation(const Quat& world) {
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding errors from building up over repeated turns.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * world : world);
    markStale();
}

void Transform::translate(const Vec3& v, Space space) {
    setPosition(position() + (space == Space::Self ? rotation() * v : v));
}

void Transform::rotate(const Vec3& euler, Space space) {
    const Quat turn = quatFromEuler(euler);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world case puts the turn
        // on the left.
        localRotation_ = glm::normalize(localRotation_ * turn);
        markStale();
    } else {
        setRotation(turn * rotation());
    }
}

void Transform::rotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    if (glm::length(axis) == 0) return;
    const Quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // A quarter turn about +Y around the origin takes (1, 0, 0) to (0, 0, -1); the object itself
    // then turns by the same amount.
    setPosition(point + turn * (position() - point));
    setRotation(turn * rotation());
}

void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
    const Vec3 dir = target - position();
    if (glm::length(dir) < 1e-6f) return;
    const Vec3 f = glm::normalize(dir);
    Vec3 r = glm::cross(worldUp, f);
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, 1), f);  // looking straight up or down
    // Reached when worldUp and the direction both lie along Z, which makes both cross products
    // vanish.
    if (glm::length(r) < 1e-6f) r = Vec3(1, 0, 0);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    setRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

// Uses local values all the way up, never the cached pose, so it is correct on stale objects and
// refreshWorld can call it.
Vec3 Transform::transformPoint(const Vec3& local) const {
    Vec3 p = localPosition_ + localRotation_ * (localScale_ * local);
    return parent_ ? parent_->transformPoint(p) : p;
}

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
    Vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
    p = glm::inverse(localRotation_) * (p - localPosition_);
    // An axis scaled to zero has no inverse, so it yields 0: an offset of 6 gives 3 at scale 2 and
    // 0 at scale 0.
    auto safeDiv = [](float a, float s) { return s == 0 ? 0.0f : a / s; };
    return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

void Transform::setParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->isChildOf(*this))) return;  // no cycles
    // The world pose must be read before the link changes, since afterwards it would be worked out
    // from the new parent.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    hierarchyChanged();
    // Marking comes before attaching, so a fresh object never hangs below a stale parent.
    markStale();
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPose) {
        setPosition(worldPos);
        setRotation(worldRot);
        const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
        auto safeDiv = [](float a, float s) { return s == 0 ? 0.0f : a / s; };
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
        markStale();
    }
    gameObject().setSceneRecursive(parent_ ? parent_->gameObject().scene() : gameObject().scene());
    gameObject().propagateActive(parent_ ? parent_->gameObject().activeInHierarchy() : true);
}

std::size_t Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return std::size_t(it - parent_->children_.begin());
}

// An empty path gives this object. Among children of equal name the first wins, without going back
// to try the others.
Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        // The npos test matters: npos + 1 wraps to 0, and the last name would be searched again
        // one level down.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = parent_; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

}  // namespace sky
