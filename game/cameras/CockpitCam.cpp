#include "game/cameras/CockpitCam.h"

#include <algorithm>

namespace sky {

void CockpitCam::registerType() {
    TypeRegistry::add<CockpitCam>("CockpitCam")
        .field("MinFOV", &CockpitCam::MinFOV)
        .field("MaxFOV", &CockpitCam::MaxFOV);
}

void CockpitCam::start() {
    camera_ = getComponent<Camera>();
    if (!camera_) Log::error("CAMERA: " + gameObject().path() + ": CockpitCam needs a Camera on its object");
}

void CockpitCam::update() {
    Camera* camera = camera_.get();
    if (!camera) return;
    // The upper limit goes first, so crossed limits leave the lower one.
    camera->fieldOfView = std::max(MinFOV, std::min(camera->fieldOfView, MaxFOV));
}

}  // namespace sky
