#include "app/PilotLanding.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace sky {
namespace {

Vec3 flat(Vec3 v) {
    v.y = 0;
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : Vec3(0, 0, 1);
}

Vec3 rightOfAxis(Vec3 axis) {
    return {axis.z, 0, -axis.x};
}

// The final approach starts only heading within about 50 degrees of the runway's direction, and is
// given up below this height while still beside the runway.
constexpr float kLinedCos = 0.64f;
constexpr float kWideCheckHeight = 10.0f;

}  // namespace

Runway Runway::of(Vec3 centre, Vec3 sideX, float halfX, Vec3 sideZ, float halfZ, Vec3 from) {
    Runway r;
    r.centre = centre;
    const bool longZ = halfZ >= halfX;
    r.axis = flat(longZ ? sideZ : sideX);
    r.halfLength = longZ ? halfZ : halfX;
    r.halfWidth = longZ ? halfX : halfZ;
    // Landed on from the aircraft's side: it starts before the centre.
    if (r.along(from) > 0) r.axis = -r.axis;
    return r;
}

float Runway::along(Vec3 p) const {
    return glm::dot(Vec3(p.x - centre.x, 0, p.z - centre.z), axis);
}

float Runway::across(Vec3 p) const {
    const Vec3 d(p.x - centre.x, 0, p.z - centre.z);
    return glm::dot(d, rightOfAxis(axis));
}

bool Runway::contains(Vec3 p) const {
    return std::abs(along(p)) <= halfLength && std::abs(across(p)) <= halfWidth;
}

float LandingPlanner::finalLength(float turnRadius) {
    // Room to line up out of the last turn, and to settle on the line at the approach speed.
    return std::max(3.0f * turnRadius + 60.0f, 180.0f);
}

float LandingPlanner::touchdownAlong(const Runway& runway) {
    return -0.5f * runway.halfLength;
}

LandingStep LandingPlanner::update(const Runway& runway, const AircraftState& aircraft) {
    const Vec3 p = aircraft.position;
    const float along = runway.along(p);
    const float across = runway.across(p);
    const float touchdown = touchdownAlong(runway);
    const float length = finalLength(aircraft.turnRadius);
    const auto onAxis = [&](float a) { return runway.centre + runway.axis * a; };
    LandingStep step;

    if (aircraft.onGround) {
        if (along > runway.halfLength) {
            // Rolled past the zone: lift off again and come round.
            final_ = false;
        } else {
            // Rolling: stop once well inside the zone, else taxi along the centre line towards it.
            const bool inside = along > -0.9f * runway.halfLength && std::abs(across) < runway.halfWidth;
            step.phase = inside ? PilotPhase::Stop : PilotPhase::Taxi;
            step.aim = onAxis(std::max(along, -runway.halfLength) + 2 * aircraft.turnRadius);
            step.height = kRunwayHeight - 1;
            return step;
        }
    }

    if (final_) {
        // Low and still beside the runway: it will not be reached by the touchdown either.
        const bool wide = p.y < kWideCheckHeight && std::abs(across) > runway.halfWidth;
        const bool missed = along > runway.halfLength || std::abs(across) > 0.5f * length || wide ||
                            (!aircraft.gearDown && p.y < kGearCheckHeight);
        if (missed) final_ = false;
    } else {
        const Vec3 fix = onAxis(touchdown - length);
        const float toFix = glm::length(Vec3(fix.x - p.x, 0, fix.z - p.z));
        const bool onLine = along > touchdown - 1.3f * length && along < touchdown - 0.3f * length &&
                            std::abs(across) < 0.15f * length;
        // With the gear up the way down starts above the height where it comes down by itself.
        const bool mayDescend = aircraft.gearDown || p.y > kGearCheckHeight + 10;
        const bool lined = glm::dot(aircraft.forward, runway.axis) > kLinedCos;
        if (mayDescend && lined && (toFix < 1.5f * aircraft.turnRadius || onLine)) final_ = true;
    }

    const float approachHeight = aircraft.gearDown ? kGearDownApproachHeight : kApproachHeight;
    if (!final_) {
        step.phase = PilotPhase::Approach;
        step.aim = onAxis(touchdown - length);
        step.height = approachHeight;
        return step;
    }
    step.phase = PilotPhase::Final;
    // A point ahead on the centre line: heading for it closes on the line without overshooting it.
    step.aim = onAxis(along + std::max(1.5f * aircraft.turnRadius, 40.0f));
    const float toGo = touchdown - along;
    const float onLine = kRunwayHeight + toGo * std::tan(glm::radians(kGlideDeg));
    step.height = toGo > 0 ? std::min(onLine, approachHeight) : kRunwayHeight - 1;
    if (toGo > 0 && onLine < approachHeight) step.climbDeg = -kGlideDeg;
    if (p.y < kFlareHeight) {
        // Level off over the runway so that the nose is up off the ground when the wheels touch.
        step.height = kRunwayHeight - 1;
        step.climbDeg = -kFlareDeg;
    }
    return step;
}

}  // namespace sky
