#include "game/mission/RouteLine.h"

#include <cmath>

#include "game/flight/HeliController.h"
#include "game/mission/GameManager_AP.h"
#include "game/mission/NextRouteItem.h"

namespace sky {

void RouteLine::registerType() {
    TypeRegistry::add<RouteLine>("RouteLine").field("width", &RouteLine::width).field("gap", &RouteLine::gap);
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
    const GameObject* item = nextRouteItem();
    const Vec3 to = item ? item->transform().position() : Vec3(0);
    const Vec3 from = flown ? flown->transform().position() : Vec3(0);
    const float length = glm::length(to - from) - gap;
    const bool ended = GameManager_AP::isComplete || GameManager_AP::isFailed;
    const bool on = flown && item && !ended && length > 1;
    line->setEnabled(on);
    if (!on) return;
    const Vec3 direction = (to - from) / (length + gap);
    const Vec3 start = from + direction * gap;
    Transform& self = transform();
    self.setPosition((start + to) * 0.5f);
    // Straight up or down, lookAt's up would be the line itself.
    const bool vertical = std::abs(direction.y) > 0.999f;
    self.lookAt(to, vertical ? Vec3(0, 0, 1) : Vec3(0, 1, 0));
    self.setLocalScale({width, width, length});
}

}  // namespace sky
