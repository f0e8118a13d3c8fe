/*
 * After the frame's updates, asks for the next target, turns the arrow by the angle between the
 * aircraft's nose and that target, and writes distance and climb as text. Without an aircraft or a
 * target both are blanked. The last shown values are kept so the text is rebuilt only when a
 * rounded number or the landing state changes.
 */
#include "game/mission/RoutePointer.h"

#include <fmt/format.h>

#include <cmath>

#include "game/flight/HeliController.h"
#include "game/mission/NextRouteItem.h"

namespace sky {

void RoutePointer::registerType() {
    TypeRegistry::add<RoutePointer>("RoutePointer")
        .field("arrow", &RoutePointer::arrow)
        .field("readout", &RoutePointer::readout)
        .field("bearing", &RoutePointer::bearing);
}

void RoutePointer::show(bool on) {
    if (GameObject* a = arrow.get(); a && a->activeSelf() != on) a->setActive(on);
    if (Text* t = readout.get(); t && !on && !t->text.empty()) {
        t->text.clear();
        // No real distance is -1, so the next target always rewrites the cleared text, even at the
        // same distance as before.
        shownDistance_ = -1;
    }
}

void RoutePointer::lateUpdate() {
    const HeliController* flown = HeliController::instance.get();
    const RouteTarget target = nextRouteTarget(landingZone_);
    const GameObject* item = target.object;
    if (!flown || !item) return show(false);
    show(true);

    const Vec3 from = flown->transform().position();
    const Vec3 to = item->transform().position() - from;
    const Vec3 ahead = flown->transform().forward();
    const float heading = glm::degrees(std::atan2(ahead.x, ahead.z));
    // Both angles are measured from +z towards +x. Heading 170 and target -170 differ by -340,
    // which wraps to 20, the short way round.
    bearing = wrap180(glm::degrees(std::atan2(to.x, to.z)) - heading);
    if (GameObject* a = arrow.get()) a->transform().setLocalEulerAngles({0, 0, -bearing});

    Text* t = readout.get();
    if (!t) return;
    // Straight-line distance including height, not distance over the ground.
    const int distance = int(std::lround(std::sqrt(to.x * to.x + to.y * to.y + to.z * to.z)));
    const int climb = int(std::lround(to.y));
    if (distance == shownDistance_ && climb == shownClimb_ && target.landing == shownLanding_) return;
    shownDistance_ = distance;
    shownClimb_ = climb;
    shownLanding_ = target.landing;
    // Within 3 m of its height the item needs no climb or descent; the landing zone's height is the
    // runway's, which the approach finds by itself.
    char buffer[48];
    // A target 120 m away and 15 m lower reads "120 m  DOWN 15"; at 3 m lower it reads "120 m".
    // The size limit stops writing at the buffer's end, and the returned end gives the length, as
    // no terminator is written.
    const auto end = target.landing ? fmt::format_to_n(buffer, sizeof buffer, "LAND  {} m", distance).out
                     : std::abs(climb) <= 3 ? fmt::format_to_n(buffer, sizeof buffer, "{} m", distance).out
                                            : fmt::format_to_n(buffer, sizeof buffer, "{} m  {} {}", distance,
                                                               climb > 0 ? "UP" : "DOWN", std::abs(climb))
                                                  .out;
    t->text.assign(buffer, std::size_t(end - buffer));
}

}  // namespace sky
