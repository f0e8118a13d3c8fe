/*
 * At start, fits four marks to the sides of the box collider on this object. It finds the ground
 * height in world space, converts it to the zone's local space and places each mark there, once,
 * so a zone moved or resized later is not measured again.
 */
#include "game/mission/LandingZoneMarks.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace sky {

namespace {
constexpr float kThickness = 0.04f;
constexpr int kEdges = 4;
}  // namespace

void LandingZoneMarks::registerType() {
    TypeRegistry::add<LandingZoneMarks>("LandingZoneMarks")
        .field("marks", &LandingZoneMarks::marks)
        .field("width", &LandingZoneMarks::width)
        .field("lift", &LandingZoneMarks::lift);
}

void LandingZoneMarks::start() {
    const BoxCollider* box = getComponent<BoxCollider>();
    if (!box || marks.size() != std::size_t(kEdges)) {
        Log::error(gameObject().path() + ": LandingZoneMarks needs a BoxCollider and four marks");
        return;
    }
    const Transform& zone = transform();
    const Vec3 half = box->size * 0.5f;
    // The surface under the middle of the zone; without one, the bottom of the box.
    const Vec3 top = zone.transformPoint(box->center + Vec3(0, half.y + 1, 0));
    // The ray starts 1 above the box and is 2 longer than its height, so in an unscaled zone it
    // also finds ground up to 1 below the bottom.
    float surface = zone.transformPoint(box->center - Vec3(0, half.y, 0)).y;
    if (const auto hit = Physics::raycast(top, {0, -1, 0}, box->size.y + 2)) surface = hit->point.y;
    const float y = zone.inverseTransformPoint({top.x, surface + lift, top.z}).y;

    const Vec3 c = box->center;
    // Capped at half of each side, so opposite strips can meet but never overlap.
    const float w = std::min({width, half.x, half.z});
    // Half a strip inwards keeps the paint inside the box: 20 wide with w = 2 puts the left centre
    // at -9 from the middle, covering -10 to -8.
    const Vec3 places[kEdges] = {{c.x - half.x + w / 2, y, c.z},
                                 {c.x + half.x - w / 2, y, c.z},
                                 {c.x, y, c.z - half.z + w / 2},
                                 {c.x, y, c.z + half.z - w / 2}};
    const Vec3 sizes[kEdges] = {{w, kThickness, box->size.z},
                                {w, kThickness, box->size.z},
                                {box->size.x, kThickness, w},
                                {box->size.x, kThickness, w}};
    for (int i = 0; i < kEdges; ++i) {
        Transform* mark = marks[std::size_t(i)].get();
        if (!mark) continue;
        mark->setLocalPosition(places[i]);
        mark->setLocalRotation(Quat(1, 0, 0, 0));
        mark->setLocalScale(sizes[i]);
    }
}

}  // namespace sky
