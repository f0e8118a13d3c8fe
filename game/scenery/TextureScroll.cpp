/*
 * Finds the renderer once, then recomputes the texture offset from total game time on each update.
 */
#include "game/scenery/TextureScroll.h"

namespace sky {

void TextureScroll::start() {
    renderer_ = getComponent<MeshRenderer>();
}

void TextureScroll::update() {
    if (!renderer_) return;
    Material* own = renderer_->material();
    if (!own) return;
    const float t = float(Time::time());
    // Not accumulated, so changing speed mid-game makes the texture jump: at t = 10, going from
    // 0.1 to 0.2 moves it from 1 to 2.
    own->setTextureOffset("_MainTex", direction_ * (t * speed));
}

}  // namespace sky
