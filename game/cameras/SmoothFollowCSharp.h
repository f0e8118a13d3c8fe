#pragma once
// The in-flight chase camera: after every frame it follows the chosen aircraft from behind at
// `distance`, `height` above it, easing towards its heading and height, and looks at it. With a
// `groundClearance` it never goes lower than that above the ground or sea under it: its eased
// height lags a steep dive and would otherwise sink under the runway when the aircraft levels off.
#include <vector>

#include "engine/core/Core.h"

namespace sky {

class SmoothFollowCSharp : public Behaviour {
  public:
    static void registerType();

    /// Follow point of each aircraft number (MainMenuManager_AP.plane_number 0 … 6).
    std::vector<Ref<Transform>> all_target;
    /// The point being followed, chosen before the first frame.
    Ref<Transform> target;
    float distance = 0;
    float height = 0;
    /// Easing rates, fraction per second.
    float heightDamping = 0;
    float rotationDamping = 0;
    /// Metres kept above the first solid collider under the camera; 0 leaves the height as eased.
    float groundClearance = 0;

    static constexpr int kAircraft = 7;

    void start() override;
    void lateUpdate() override;

  private:
    float keptAboveGround(const Vec3& p, const Vec3& target) const;
};

}  // namespace sky
