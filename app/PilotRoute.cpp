/*
 * Finds the point to steer for on a curved leg. The leg is sampled at even steps of t to find the
 * sample nearest the aircraft, then the lead distance is walked along the samples from there,
 * running over into the next leg if this one ends first. Distances are measured on the ground, so
 * height never affects the choice.
 */
#include "app/PilotRoute.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace sky {
namespace {

constexpr int kSamples = 24;

float groundDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec3(b.x - a.x, 0, b.z - a.z));
}

// Walks `distance` along the leg from t; leaves in `distance` what is left over at its end.
Vec3 walk(const RouteLeg& leg, float t, float& distance) {
    const float step = 1.0f / kSamples;
    Vec3 p = leg.at(t);
    while (t < 1.0f) {
        const float nextT = std::min(1.0f, t + step);
        const Vec3 q = leg.at(nextT);
        const float d = groundDistance(p, q);
        if (d >= distance) {
            // Interpolates within the step: with 3 left of a 12 unit step, f is 0.25. The check
            // avoids 0 / 0 when samples coincide.
            const float f = d > 0 ? distance / d : 0.0f;
            distance = 0;
            return glm::mix(p, q, f);
        }
        distance -= d;
        p = q;
        t = nextT;
    }
    return p;
}

}  // namespace

Vec3 RouteLeg::at(float t) const {
    const float t2 = t * t, t3 = t2 * t;
    // Scaling the end directions by the leg's ground length keeps the curve's shape the same for
    // short and long legs.
    const float m = groundDistance(from, to);
    const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    Vec3 p = from * h00 + fromDir * (m * h10) + to * h01 + toDir * (m * h11);
    p.y = from.y + (to.y - from.y) * t;
    return p;
}

RouteAim followRoute(Vec3 position, const RouteLeg& leg, const RouteLeg* next, float lead, float offPath) {
    float nearestT = 0, nearest = groundDistance(position, leg.from);
    for (int i = 1; i <= kSamples; ++i) {
        const float t = float(i) / kSamples;
        const float d = groundDistance(position, leg.at(t));
        if (d < nearest) nearest = d, nearestT = t;
    }
    const Vec3 beyond(position.x - leg.to.x, 0, position.z - leg.to.z);
    const bool past = nearestT >= 1.0f && glm::dot(beyond, leg.toDir) > 0;
    if (past || nearest > offPath) return {leg.to, true};
    float left = lead;
    const Vec3 aim = walk(leg, nearestT, left);
    // With a lead of 30 and 12 left on this leg, the aim lies 18 into the next; without one it
    // stays at the leg's end.
    if (left > 0 && next) return {walk(*next, 0, left), false};
    return {aim, false};
}

}  // namespace sky
