/*
 * Chooses a target by plane number once at start, then moves the object towards it in a straight
 * line at constant speed while mov is set.
 */
#include "game/mission/segal_mov.h"

#include <glm/geometric.hpp>

#include "engine/prefs/Prefs.h"
#include "game/state/Keys.h"
#include "game/store/Store_Manager.h"

namespace sky {

void segal_mov::registerType() {
    TypeRegistry::add<segal_mov>("segal_mov")
        .field("target_obj", &segal_mov::target_obj)
        .field("target", &segal_mov::target)
        .field("mov", &segal_mov::mov);
}

void segal_mov::start() {
    const int plane = Store_Manager::plane_number;
    // A number outside 0 to 6, or past the end of the list, leaves target as it was.
    if (plane >= 0 && plane <= 6 && plane < int(target_obj.size())) target = target_obj[std::size_t(plane)];
    mov = Prefs::getInt(keys::health_Index) > 0;
}

void segal_mov::update() {
    if (!mov) return;
    const Transform* goal = target.get();
    if (!goal) return;
    const Vec3 from = transform().position();
    const Vec3 to = goal->position();
    const Vec3 gap = to - from;
    const float distance = glm::length(gap);
    const float stepLength = kSpeed * Time::deltaTime();
    // Within one step it lands exactly on the goal, which prevents overshooting and a division by
    // a zero distance. A 0.02 s frame gives a step of 0.1, so a gap of 2 is scaled by 0.05.
    transform().setPosition(distance <= stepLength ? to : from + gap * (stepLength / distance));
}

}  // namespace sky
