#pragma once
// How the pilot works the tilt: each axis has three positions (one way, centred, the other way) and
// the aircraft smooths them over about a second, so both axes switch with hysteresis on where the
// aircraft is heading for, not on where it is now; otherwise they would chatter and overshoot.
#include "engine/core/Math.h"

namespace sky {

/// Heading to a point, degrees: positive when it lies to the right of `forward` (seen from above).
float headingErrorDeg(Vec3 forward, Vec3 from, Vec3 to);

/// Left (−1), centred (0) or right (+1) tilt.
class TurnSteering {
  public:
    /// `errorDeg`: heading to the aim point (positive right); `coastDeg`: how far the aircraft goes on
    /// turning if the tilt centres now (positive right).
    int update(float errorDeg, float coastDeg);
    int current() const { return turn_; }
    void reset() { turn_ = 0; }

    /// A turn starts beyond this predicted error and ends inside kEndDeg.
    static constexpr float kStartDeg = 4.0f;
    static constexpr float kEndDeg = 1.0f;

  private:
    int turn_ = 0;
};

/// Nose up (−1), centred (0) or nose down (+1) tilt: the sign of the aircraft's stick, which raises
/// the nose for negative values. Centring lets the smoothed stick fall back towards 0, so holding a
/// value between alternates the centre with the side of that value.
class PitchSteering {
  public:
    /// `wanted` and `smoothed`: the stick value wanted and the aircraft's smoothed one.
    int update(float wanted, float smoothed);
    int current() const { return pitch_; }
    void reset() { pitch_ = 0; }

    static constexpr float kBand = 0.08f;

  private:
    int pitch_ = 0;
};

/// The smoothed stick value that brings the aircraft to a height: a climb or descent angle that closes
/// `heightError` over a few seconds at `groundSpeed` (units a second), led by how far the pitch
/// (`pitchDeg`, nose down positive) still lags behind it; `degPerUnit` is the pitch of a stick value 1.
/// A height that moves (an approach line) gives its climb angle as `pathClimbDeg`, so the aircraft
/// keeps to the line instead of trailing behind it.
float wantedPitchStick(float heightError, float groundSpeed, float pitchDeg, float degPerUnit,
                       float pathClimbDeg = 0);

/// The tilt position to give this frame for `next` after `last`: the pad lets go of one side only when
/// its axis reads centred, so a reversal goes through the centre for a frame.
int throughCentre(int last, int next);

/// The accelerometer reading that makes the control pad read this turn and pitch.
Vec3 tiltFor(int turn, int pitch);

}  // namespace sky
