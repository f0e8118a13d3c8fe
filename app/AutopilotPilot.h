#pragma once
// The game's autopilot: an input source between the device and Input. Handed back, it passes the
// device through untouched; engaged, it reads the device and then puts its own tilt in place of the
// device's and adds its own fingers on the throttle slider and the hold button, so the aircraft is
// flown through exactly what a player could do. It lets go when the level completes or fails.
#include <vector>

#include "app/Autopilot.h"
#include "app/PilotLanding.h"
#include "app/PilotPlan.h"
#include "app/PilotPrompts.h"
#include "app/PilotRoute.h"
#include "app/PilotSteering.h"
#include "app/PilotTargets.h"
#include "engine/core/Core.h"
#include "engine/input/InputSource.h"

namespace sky {

class Follow_Checkpoints;
class HeliController;

class AutopilotPilot final : public Autopilot, public InputSource {
  public:
    void setEngaged(bool on) override;
    bool engaged() const override { return engaged_; }
    InputSource& wrap(InputSource& device) override;
    void read(RawInput& frame) override;

    /// Finger ids of the pilot's touches, well clear of a player's.
    static constexpr int kThrottleFinger = 9;
    static constexpr int kHoldFinger = 10;
    static constexpr int kTapFinger = 11;

  private:
    struct Finger {
        int id = 0;
        bool down = false;
        bool lifting = false;  // lifted since the last read: reported once
        Vec2 at{0, 0};
    };

    void fly(RawInput& frame);
    void takeAircraft(HeliController& heli);
    void rememberRoute(const Follow_Checkpoints& route);
    Vec3 passDirectionOf(std::size_t item) const;
    PilotPhase plan(HeliController& heli, Vec3& aim, float& height, float& climbDeg);
    void workThrottle(HeliController& heli, float wanted);
    void workHold(bool wanted);
    void workPrompts();
    void workToggles(PilotPhase phase, const AircraftTraits& traits);
    bool tap(GameObject& widget);
    void letGo();
    static void press(Finger& finger, Vec2 at);
    static void lift(Finger& finger);
    static void report(Finger& finger, RawInput& frame);

    InputSource* device_ = nullptr;
    bool engaged_ = false;
    bool sawLevel_ = false;

    Ref<HeliController> heli_;
    Ref<GameObject> holdButton_;
    Ref<GameObject> zone_;
    Ref<GameObject> boostButton_;
    Ref<GameObject> modeButton_;
    PilotPrompts prompts_;
    PilotTargets targets_;
    bool begun_ = false;  // the level's controls have been shown: the flight is on
    int toggleWait_ = 0;  // frames before the boost or the steering mode is tapped again
    bool runwayChosen_ = false;
    Runway runway_;
    std::vector<RouteItemState> items_;
    std::vector<Vec3> itemAt_;  // where each route item stands: collected ones are gone
    Vec3 startAt_{0, 0, 0};
    Vec3 startDir_{0, 0, 1};
    bool directAim_ = true;  // flying straight for the aim point, not along the route's path

    TurnSteering turn_;
    PitchSteering pitch_;
    LandingPlanner landing_;
    int turnShown_ = 0, pitchShown_ = 0;  // the tilt given last frame

    Finger throttleFinger_{kThrottleFinger};
    Finger holdFinger_{kHoldFinger};
    Finger tapFinger_{kTapFinger};
    int dragFrame_ = 0;  // 0: no drag; then press, move, arrive, lift
    Vec2 dragFrom_{0, 0}, dragTo_{0, 0};
};

}  // namespace sky
