#pragma once
// A direction indicator: turns by the angle between the aircraft's position (seen from the world
// origin) and the forward direction of its reference targets.
#include <vector>

#include "engine/core/Core.h"

namespace sky {

class indictorDir : public Behaviour {
  public:
    static void registerType();

    std::vector<Ref<Transform>> targets;
    Ref<GameObject> player_obj;
    /// The aircraft's position, taken every frame.
    Vec3 player{0, 0, 0};
    /// Latest computed angle, degrees.
    float angleVal = 0;

    void update() override;

    /// Degrees between two directions; 0 when either is (nearly) zero.
    static float angleBetween(const Vec3& a, const Vec3& b);
};

}  // namespace sky
