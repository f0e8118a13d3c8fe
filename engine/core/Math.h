#pragma once
// Angle and smoothing helpers shared by the engine and the game.
//
// Angles are Euler angles in degrees, applied in the order z, x, y (roll, then pitch, then heading);
// y is up, z is forward, x is right. A positive x angle lowers the nose, a positive y angle turns the
// nose right, a positive z angle raises the right wing.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace sky {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

/// A linear colour with alpha, components 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

float clamp01(float t);
/// a + (b − a) × clamp(t, 0, 1).
float lerp(float a, float b, float t);
/// The angle d brought into (−180, 180]; d = 180 stays 180.
float wrap180(float d);
/// a + wrap180(b − a) × clamp(t, 0, 1); the result is not brought back into any range.
float lerpAngle(float a, float b, float t);
/// x brought into [0, 360).
float wrap360(float x);

/// Rotation for Euler angles in degrees, applied z first, then x, then y.
Quat quatFromEuler(const Vec3& eulerDegrees);
/// Euler angles in degrees of a rotation, each in [0, 360). Inverse of quatFromEuler up to
/// equivalent angle triples; at ±90° pitch the roll reads 0.
Vec3 eulerFromQuat(const Quat& q);

/// Forward (+z), right (+x) and up (+y) of a rotation.
Vec3 forwardOf(const Quat& q);
Vec3 rightOf(const Quat& q);
Vec3 upOf(const Quat& q);

bool isFinite(const Vec3& v);
bool isFinite(const Quat& q);

}  // namespace sky
