#include "game/scenery/blink.h"

namespace sky {

void blink::registerType() {
    TypeRegistry::add<blink>("blink").method("blinking", &blink::blinking);
}

void blink::start() {
    sp = getComponent<SpriteRenderer>();
    invokeRepeating("blinking", kPeriod, kPeriod);
}

void blink::blinking() {
    // The call keeps falling due while the object is hidden; the sprite keeps its state then.
    if (!gameObject().activeInHierarchy() || !sp) return;
    sp->setEnabled(!sp->enabled());
}

}  // namespace sky
