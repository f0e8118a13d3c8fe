#pragma once
// A thin line in the world from the aircraft to the next route item (after the last one, to the
// landing zone), so a missed ring can be found again from any view; gone once the level has ended.
// Its object carries a unit box mesh; the line is that box stretched between the two points, starting
// `gap` metres out from the aircraft so it does not stick out of its tail. The part within
// `cameraClearance` of the main camera is left out: a box of even width close to the eye would fill a
// band of the screen (the chase camera sits just behind the aircraft, and a ring behind it sends the
// line right past the camera).
#include "engine/core/Core.h"
#include "engine/render/MeshRenderer.h"

namespace sky {

class RouteLine : public Behaviour {
  public:
    static void registerType();

    /// Metres across.
    float width = 0.15f;
    /// Metres left free in front of the aircraft.
    float gap = 6;
    /// Metres around the main camera the line keeps out of.
    float cameraClearance = 30;

    void start() override;
    void lateUpdate() override;

  private:
    Ref<MeshRenderer> renderer_;
    Ref<GameObject> landingZone_;
};

}  // namespace sky
