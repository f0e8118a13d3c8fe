/*
 * Chooses an orbit centre by aircraft number in start and moves the camera in lateUpdate. A fixed
 * `target` takes precedence, and `target_2` is used only without one. Orbit steps scale with the
 * time scale but not with the frame time, so they stop in a pause and turn faster at higher frame
 * rates.
 */
#include "game/cameras/Smooth_Look_At.h"

#include "game/store/Store_Manager.h"

namespace sky {
namespace {

const Vec3 kUp{0, 1, 0};
// Degrees per frame are OrbitDegrees × time scale divided by these.
constexpr float kTargetOrbitDivisor = 1.1f;
constexpr float kAircraftOrbitDivisor = 100;

}  // namespace

void Smooth_Look_At::registerType() {
    TypeRegistry::add<Smooth_Look_At>("Smooth_Look_At")
        .field("target", &Smooth_Look_At::target)
        .field("target2", &Smooth_Look_At::target2)
        .field("target_2", &Smooth_Look_At::target_2)
        .field("smooth", &Smooth_Look_At::smooth)
        .field("OrbitDegrees", &Smooth_Look_At::OrbitDegrees);
}

void Smooth_Look_At::start() {
    const int plane = Store_Manager::plane_number;
    // A number outside the range leaves `target_2` as it was, without a log entry.
    if (plane < 0 || plane >= kAircraft) return;
    if (std::size_t(plane) >= target2.size()) {
        // A fixed target does without the orbit centres.
        if (!target)
            Log::error("CAMERA: " + gameObject().path() + ": Smooth_Look_At.target2 has no item " +
                       std::to_string(plane));
        return;
    }
    target_2 = target2[std::size_t(plane)];
}

void Smooth_Look_At::lateUpdate() {
    Transform& self = transform();
    if (Transform* fixed = target.get()) {
        if (smooth) {
            // OrbitDegrees of 1.1 at time scale 1 gives 1 degree per frame, about 60 degrees per
            // second at 60 frames per second.
            self.rotateAround(fixed->position(), kUp, OrbitDegrees * Time::timeScale() / kTargetOrbitDivisor);
        } else {
            self.lookAt(fixed->position());
        }
        return;
    }
    if (Transform* centre = target_2.get()) {
        // The much larger divisor makes this orbit slow: OrbitDegrees of 50 gives half a degree
        // per frame.
        self.rotateAround(centre->position(), kUp, OrbitDegrees * Time::timeScale() / kAircraftOrbitDivisor);
        // Aimed after the orbit step, so that the view is taken from the new position.
        self.lookAt(centre->position());
    }
}

}  // namespace sky
