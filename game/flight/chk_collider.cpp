/*
 * Advances its object along its own x axis until a tagged contact returns it to a reference
 * position.
 */
#include "game/flight/chk_collider.h"

#include "engine/physics/Collision.h"

namespace sky {

void chk_collider::registerType() {
    TypeRegistry::add<chk_collider>("chk_collider").field("trnsfrm", &chk_collider::trnsfrm);
}

void chk_collider::update() {
    transform().translate(Vec3(kStep, 0, 0), Space::Self);
}

void chk_collider::onCollisionEnter(Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->compareTag("Arrow")) return;
    // Rotation is kept, so the direction of travel is unchanged.
    if (trnsfrm) transform().setPosition(trnsfrm->position());
}

}  // namespace sky
