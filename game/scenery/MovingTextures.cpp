/*
 * Scrolls a texture vertically, deriving the offset from total game time instead of adding a step
 * each frame.
 */
#include "game/scenery/MovingTextures.h"

namespace sky {

void MovingTextures::registerType() {
    TypeRegistry::add<MovingTextures>("MovingTextures").field("speed", &MovingTextures::speed);
}

void MovingTextures::start() {
    renderer_ = getComponent<MeshRenderer>();
}

void MovingTextures::update() {
    if (!renderer_) return;
    Material* own = renderer_->material();
    if (!own) return;
    const float t = float(Time::time());
    // Speed 0.5 at 3 seconds gives (0, 1.5).
    own->setTextureOffset("_MainTex", Vec2(0.0f, t * speed));
}

}  // namespace sky
