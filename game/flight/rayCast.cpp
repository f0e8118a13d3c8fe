/*
 * Probes on a timer, not each frame, and keeps the results in static flags that hold between
 * probes. Once the flight has failed a probe returns at once, so the last answers stay.
 */
#include "game/flight/rayCast.h"

#include <glm/geometric.hpp>

#include "engine/physics/Physics.h"
#include "game/mission/GameManager_AP.h"

namespace sky {

void rayCast::registerType() {
    TypeRegistry::add<rayCast>("rayCast")
        .staticField("isWater", &rayCast::isWater)
        .field("distance", &rayCast::distance)
        .staticField("isLandDistance", &rayCast::isLandDistance)
        .field("myPos", &rayCast::myPos)
        .field("rayEmiter", &rayCast::rayEmiter)
        .method("raycaster", &rayCast::raycaster);
}

void rayCast::start() {
    GameObject* emitter = GameObject::findWithTag("rayEm");
    rayEmiter = emitter ? &emitter->transform() : nullptr;
    invokeRepeating("raycaster", kPeriod, kPeriod);
    isWater = false;
}

void rayCast::raycaster() {
    if (GameManager_AP::isFailed) return;
    if (rayEmiter) {
        myPos = rayEmiter->position();
    } else if (!warnedNoEmitter_) {
        // Without an emitter the distance is measured from the last known position.
        Log::error("RAYCAST: " + gameObject().path() + ": no object tagged \"rayEm\"");
        warnedNoEmitter_ = true;
    }
    // Down is this object's own: when it tilts, the ray tilts with it.
    const Vec3 down = transform().transformDirection(Vec3(0, -1, 0));
    const auto hit = Physics::raycast(transform().position(), down);
    if (!hit) return;  // over the edge of the world: keep the last answer
    if (hit->collider && hit->collider->gameObject().compareTag("Water")) {
        isWater = true;
        // Over water, distance and isLandDistance keep the values of the last hit that was not
        // water.
        return;
    }
    isWater = false;
    // Measured from the emitter: 2.3 away counts as near land, 2.4 does not.
    distance = glm::distance(myPos, hit->point);
    isLandDistance = distance < kLandDistance;
}

}  // namespace sky
