#include "app/PilotSteering.h"

#include <algorithm>
#include <cmath>

namespace sky {
namespace {

constexpr float kDegPerRad = 57.2957795f;
// Seconds over which a height error is closed, and the steepest climb or descent flown.
constexpr float kHeightSeconds = 4.0f;
constexpr float kMaxClimbDeg = 24.0f;
// How strongly the wanted stick leads the lagging pitch.
constexpr float kPitchLead = 1.0f;

}  // namespace

float headingErrorDeg(Vec3 forward, Vec3 from, Vec3 to) {
    const float bearing = std::atan2(to.x - from.x, to.z - from.z);
    const float heading = std::atan2(forward.x, forward.z);
    return wrap180((bearing - heading) * kDegPerRad);
}

int TurnSteering::update(float errorDeg, float coastDeg) {
    const float predicted = errorDeg - coastDeg;
    if (turn_ == 0) {
        if (predicted > kStartDeg)
            turn_ = 1;
        else if (predicted < -kStartDeg)
            turn_ = -1;
    } else if (float(turn_) * predicted < kEndDeg) {
        turn_ = 0;
    }
    return turn_;
}

int PitchSteering::update(float wanted, float smoothed) {
    if (smoothed < wanted - kBand)
        pitch_ = wanted >= 0 ? 1 : 0;
    else if (smoothed > wanted + kBand)
        pitch_ = wanted <= 0 ? -1 : 0;
    return pitch_;
}

float wantedPitchStick(float heightError, float groundSpeed, float pitchDeg, float degPerUnit,
                       float pathClimbDeg) {
    const float run = std::max(groundSpeed * kHeightSeconds, 5.0f);
    const float climbDeg =
        std::clamp(pathClimbDeg + std::atan2(heightError, run) * kDegPerRad, -kMaxClimbDeg, kMaxClimbDeg);
    const float wantedPitch = -climbDeg;
    const float lead = kPitchLead * (wantedPitch - wrap180(pitchDeg));
    return degPerUnit > 0 ? (wantedPitch + lead) / degPerUnit : 0.0f;
}

int throughCentre(int last, int next) {
    return last * next < 0 ? 0 : next;
}

Vec3 tiltFor(int turn, int pitch) {
    // The pad centres its pitch for a device held upright, raises the nose when it leans back past
    // upright and lowers it when it leans forward; sideways tilt beyond its threshold turns.
    const float x = 0.5f * float(turn);
    if (pitch < 0) return {x, -0.95f, 0.3f};
    if (pitch > 0) return {x, -0.8f, -0.6f};
    return {x, -1.0f, 0.0f};
}

}  // namespace sky
