/*
 * Sets the target frame rate once, in awake, and only on a mobile platform.
 */
#include "game/scenery/FPS60.h"

#include "engine/platform/Application.h"

namespace sky {

void FPS60::registerType() {
    TypeRegistry::add<FPS60>("FPS60");
}

void FPS60::awake() {
    if (Application::isMobilePlatform()) Application::setTargetFrameRate(kMobileFrameRate);
}

}  // namespace sky
