/*
 * Each frame takes the aircraft's position, measures its angle to the forward vector of each live
 * target in list order, and turns this object by the result. Each target overwrites angleVal, so
 * it ends as the last live target's angle.
 */
#include "game/mission/indictorDir.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace sky {

void indictorDir::registerType() {
    TypeRegistry::add<indictorDir>("indictorDir")
        .field("targets", &indictorDir::targets)
        .field("player_obj", &indictorDir::player_obj)
        .field("player", &indictorDir::player)
        .field("angleVal", &indictorDir::angleVal);
}

float indictorDir::angleBetween(const Vec3& a, const Vec3& b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine slightly past 1 or -1, where acos returns NaN, hence the clamp.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

void indictorDir::update() {
    if (const GameObject* p = player_obj.get()) player = p->transform().position();
    for (const Ref<Transform>& target : targets) {
        const Transform* t = target.get();
        if (!t) continue;
        angleVal = angleBetween(player, t->forward());
        // The quaternion's own x and y components stand in for angles, as the indicator always had.
        const Quat q = transform().rotation();
        // An angle of 90 degrees gives a z of 0, and 120 gives 30.
        transform().setEulerAngles({q.x, q.y, angleVal - 90});
    }
}

}  // namespace sky
