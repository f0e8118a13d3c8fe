/*
 * Keeps its object on a tagged target through a cached lookup, searching the scene only when the
 * last target no longer qualifies.
 */
#include "game/scenery/HaloMaker.h"

namespace sky {

void HaloMaker::registerType() {
    TypeRegistry::add<HaloMaker>("HaloMaker").field("player", &HaloMaker::player);
}

GameObject* HaloMaker::tagged(const char* tag) {
    GameObject* o = target_.get();
    if (o && o->activeInHierarchy() && !o->destroyRequested() && o->compareTag(tag)) return o;
    o = GameObject::findWithTag(tag);
    // A failed search stores null, so the next call searches again.
    target_ = o;
    return o;
}

void HaloMaker::update() {
    if (gameObject().destroyRequested()) return;
    if (player) {
        // A missing aircraft leaves the glow where it was.
        if (GameObject* aircraft = tagged("Player"))
            transform().setPosition(aircraft->transform().position());
        return;
    }
    GameObject* item = tagged("Sprite_trigger");
    if (!item) {
        Runtime::destroy(&gameObject());
        return;
    }
    transform().setPosition(item->transform().position());
}

}  // namespace sky
