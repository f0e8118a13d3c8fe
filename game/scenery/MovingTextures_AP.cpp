/*
 * Exposes the speed setting; the sideways direction is fixed in the constructor.
 */
#include "game/scenery/MovingTextures_AP.h"

namespace sky {

void MovingTextures_AP::registerType() {
    TypeRegistry::add<MovingTextures_AP>("MovingTextures_AP").field("speed", &MovingTextures_AP::speed);
}

}  // namespace sky
