/*
 * Handles one pickup: the first Player collider to enter activates the checkpoint with this item's
 * number, raises the shared count, plays the collect sound and queues the object's removal.
 */
#include "game/mission/destroy_this.h"

#include "engine/physics/BoxCollider.h"
#include "game/audio/PlaySound.h"
#include "game/mission/Follow_Checkpoints.h"
#include "game/mission/GameManager_AP.h"

namespace sky {

void destroy_this::registerType() {
    TypeRegistry::add<destroy_this>("destroy_this")
        .field("this_number", &destroy_this::this_number)
        .field("play_once", &destroy_this::play_once)
        .method("destroy_this_obj", &destroy_this::destroy_this_obj);
}

void destroy_this::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player") || !play_once) return;
    // Cleared before anything else, so a second Player collider entering during the 0.1 s wait
    // cannot count the item twice; the box is switched off below for the same span.
    play_once = false;
    invoke("destroy_this_obj", kRemoveDelay);
    if (Follow_Checkpoints* route = Follow_Checkpoints::Chk_instance.get())
        route->activate_checkpoint(this_number);
    ++GameManager_AP::sprite_obj_count;
    if (BoxCollider* box = getComponent<BoxCollider>()) box->setEnabled(false);
    if (PlaySound* s = PlaySound::instance.get()) s->PlayCollectSound();
}

void destroy_this::destroy_this_obj() {
    play_once = true;
    Runtime::destroy(&gameObject());
}

}  // namespace sky
