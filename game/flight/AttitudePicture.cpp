#include "game/flight/AttitudePicture.h"

#include <algorithm>

#include "game/flight/HeliController.h"

namespace sky {

void AttitudePicture::registerType() {
    TypeRegistry::add<AttitudePicture>("AttitudePicture")
        .field("picture", &AttitudePicture::picture)
        .field("unitsPerDegree", &AttitudePicture::unitsPerDegree)
        .field("maxOffset", &AttitudePicture::maxOffset);
}

void AttitudePicture::lateUpdate() {
    RectTransform* shown = picture.get();
    const HeliController* flown = HeliController::instance.get();
    if (!shown || !flown) return;
    // Pitch up is a negative x angle and lowers the horizon; a right bank (negative z) turns the
    // picture anticlockwise.
    const float pitch = wrap180(flown->rot.x);
    shown->anchoredPosition.y = std::clamp(pitch * unitsPerDegree, -maxOffset, maxOffset);
    shown->transform().setLocalEulerAngles({0, 0, -wrap180(flown->rot.z)});
}

}  // namespace sky
