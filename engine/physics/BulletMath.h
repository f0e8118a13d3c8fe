#pragma once
// Module-private: conversions between the engine's math and Bullet's.
#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"

namespace sky {

/// A world pose without scale, as Bullet knows bodies.
struct Pose {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    bool operator==(const Pose&) const = default;
};

inline btVector3 toBt(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline Vec3 toVec3(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBt(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat toQuat(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform toBt(const Pose& p) {
    return btTransform(toBt(p.rotation), toBt(p.position));
}
inline Pose toPose(const btTransform& t) {
    return {toVec3(t.getOrigin()), toQuat(t.getRotation())};
}

/// `local` expressed in the world, seen from `frame`.
inline Pose compose(const Pose& frame, const Pose& local) {
    return {frame.position + frame.rotation * local.position, frame.rotation * local.rotation};
}
/// `world` expressed in the frame of `frame`.
inline Pose relative(const Pose& frame, const Pose& world) {
    const Quat inv = glm::inverse(frame.rotation);
    return {inv * (world.position - frame.position), inv * world.rotation};
}

}  // namespace sky
