/*
 * Exposes the speed setting; the scrolling itself is inherited from TextureScroll.
 */
#include "game/scenery/MovingTextures.h"

namespace sky {

void MovingTextures::registerType() {
    TypeRegistry::add<MovingTextures>("MovingTextures").field("speed", &MovingTextures::speed);
}

}  // namespace sky
