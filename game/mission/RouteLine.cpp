#include "game/mission/RouteLine.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "game/flight/HeliController.h"
#include "game/mission/GameManager_AP.h"
#include "game/mission/NextRouteItem.h"

namespace sky {

namespace {

// How far along the line from `start` (unit `direction`, `length` long) it first leaves the ball of
// `radius` round `eye` for good; 0 when it starts outside and never comes in.
float pastEye(const Vec3& start, const Vec3& direction, float length, const Vec3& eye, float radius) {
    const Vec3 offset = start - eye;
    const float b = glm::dot(direction, offset);
    const float c = glm::dot(offset, offset) - radius * radius;
    const float disc = b * b - c;
    if (disc <= 0) return 0;
    const float root = std::sqrt(disc);
    const float leave = -b + root;
    if (leave <= 0 || -b - root >= length) return 0;  // the ball lies behind the start or past the end
    return leave;
}

}  // namespace

void RouteLine::registerType() {
    TypeRegistry::add<RouteLine>("RouteLine")
        .field("width", &RouteLine::width)
        .field("gap", &RouteLine::gap)
        .field("cameraClearance", &RouteLine::cameraClearance);
}

void RouteLine::start() {
    renderer_ = getComponent<MeshRenderer>();
    if (!renderer_)
        Log::error("MISSION: " + gameObject().path() + ": RouteLine needs a MeshRenderer to draw with");
}

void RouteLine::lateUpdate() {
    MeshRenderer* line = renderer_.get();
    if (!line) return;
    const HeliController* flown = HeliController::instance.get();
    const GameObject* item = nextRouteTarget(landingZone_).object;
    const Vec3 to = item ? item->transform().position() : Vec3(0);
    const Vec3 from = flown ? flown->transform().position() : Vec3(0);
    float length = glm::length(to - from) - gap;
    const bool ended = GameManager_AP::isComplete || GameManager_AP::isFailed;
    const Vec3 direction = length > 0 ? (to - from) / (length + gap) : Vec3(0, 0, 1);
    Vec3 start = from + direction * gap;
    if (const Camera* eye = Camera::main(); eye && length > 0) {
        const float skip = pastEye(start, direction, length, eye->transform().position(), cameraClearance);
        start += direction * skip;
        length -= skip;
    }
    const bool on = flown && item && !ended && length > 1;
    line->setEnabled(on);
    if (!on) return;
    Transform& self = transform();
    self.setPosition((start + to) * 0.5f);
    // Straight up or down, lookAt's up would be the line itself.
    const bool vertical = std::abs(direction.y) > 0.999f;
    self.lookAt(to, vertical ? Vec3(0, 0, 1) : Vec3(0, 1, 0));
    self.setLocalScale({width, width, length});
}

}  // namespace sky
