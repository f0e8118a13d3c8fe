/*
 * Scalar interpolation and angle wrapping, plus conversion between Euler degrees and quaternions.
 * The two conversions share one rotation order, and the matrix entries read in eulerFromQuat hold
 * only for the product built in quatFromEuler, so they must change together.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace sky {

float clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}

float wrap180(float d) {
    // Removes whole turns: -190 becomes 170, while 270 stays 270 and is returned as -90. The clamp
    // below absorbs rounding just outside 0 to 360.
    float r = d - 360.0f * std::floor(d / 360.0f);
    r = std::clamp(r, 0.0f, 360.0f);
    return r > 180.0f ? r - 360.0f : r;
}

// Takes the shorter way round: from 350 to 10 the difference -340 wraps to 20, so t = 0.5 gives
// 360.
float lerpAngle(float a, float b, float t) {
    return a + wrap180(b - a) * clamp01(t);
}

float wrap360(float x) {
    float r = std::fmod(x, 360.0f);
    if (r < 0) r += 360.0f;
    // fmod of a tiny negative number plus 360 rounds to 360 in float.
    return r >= 360.0f ? 0.0f : r;
}

Quat quatFromEuler(const Vec3& e) {
    const Vec3 r = glm::radians(e);
    const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    // The rightmost factor acts first.
    return qy * qx * qz;
}

Vec3 eulerFromQuat(const Quat& qIn) {
    // mat3_cast yields a pure rotation only for a unit quaternion.
    const Quat q = glm::normalize(qIn);
    // m = Ry * Rx * Rz; glm matrices are column-major: m[col][row].
    const glm::mat3 m = glm::mat3_cast(q);
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    // A length is never negative, so pitch comes out between -90 and 90 before wrapping.
    const float cosX = std::hypot(m[2][0], m[2][2]);
    const float x = std::atan2(sinX, cosX);
    float y, z;
    // Near vertical pitch both arguments of these atan2 calls approach zero and their angles turn
    // to noise.
    if (cosX > 1e-6f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: heading and roll turn about the same axis; give it all to heading.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {wrap360(glm::degrees(x)), wrap360(glm::degrees(y)), wrap360(glm::degrees(z))};
}

Vec3 forwardOf(const Quat& q) {
    return q * Vec3(0, 0, 1);
}
Vec3 rightOf(const Quat& q) {
    return q * Vec3(1, 0, 0);
}
Vec3 upOf(const Quat& q) {
    return q * Vec3(0, 1, 0);
}

bool isFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool isFinite(const Quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace sky
