/*
 * Schedules a delayed call by registered name on awake; the call then enables the animator of the
 * first child.
 */
#include "game/mission/ObjectOn.h"

#include "engine/anim/Animator.h"

namespace sky {

void ObjectOn::registerType() {
    TypeRegistry::add<ObjectOn>("ObjectOn").method("MoveNExt", &ObjectOn::MoveNExt);
}

void ObjectOn::awake() {
    invoke("MoveNExt", kDelay);
}

void ObjectOn::MoveNExt() {
    // Without this return, child(0) would be asked of an empty list.
    if (transform().childCount() == 0) return;
    if (Animator* animator = transform().child(0)->gameObject().getComponent<Animator>())
        animator->setEnabled(true);
}

}  // namespace sky
