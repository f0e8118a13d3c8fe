/*
 * Derives the texture offset from the clock on each update, so frame steps do not add up to a
 * drift.
 */
#include "game/scenery/MovingTextures_AP.h"

namespace sky {

void MovingTextures_AP::registerType() {
    TypeRegistry::add<MovingTextures_AP>("MovingTextures_AP").field("speed", &MovingTextures_AP::speed);
}

void MovingTextures_AP::start() {
    renderer_ = getComponent<MeshRenderer>();
}

void MovingTextures_AP::update() {
    if (!renderer_) return;
    Material* own = renderer_->material();
    if (!own) return;
    const float t = float(Time::time());
    // Speed 0.5 at 3 seconds gives (-1.5, 0).
    own->setTextureOffset("_MainTex", Vec2(-t * speed, 0.0f));
}

}  // namespace sky
