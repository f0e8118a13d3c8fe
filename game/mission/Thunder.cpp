/*
 * Reacts to tagged colliders entering its trigger by switching camera and effect objects and
 * playing thunder. Later steps are scheduled by method name, to hide an object or repeat the
 * sound.
 */
#include "game/mission/Thunder.h"

#include "engine/physics/Collider.h"
#include "game/audio/PlaySound.h"
#include "game/state/SceneRefs.h"

namespace sky {

namespace {

// Goes through the shared PlaySound instance and does nothing when that is null.
void thunderEffect() {
    if (PlaySound* s = PlaySound::instance.get()) s->play_thunder();
}

constexpr float kSwitchBack = 2;
constexpr float kSecondClap = 1;

}  // namespace

void Thunder::registerType() {
    // The invoke calls in onTriggerEnter use these registered names, so the strings must stay in
    // step.
    TypeRegistry::add<Thunder>("Thunder")
        .field("plane_col_2", &Thunder::plane_col_2)
        .field("plane_col_3", &Thunder::plane_col_3)
        .field("fire", &Thunder::fire)
        .field("cam1", &Thunder::cam1)
        .field("cam2", &Thunder::cam2)
        .method("Thunder1", &Thunder::Thunder1)
        .method("Thunder2", &Thunder::Thunder2)
        .method("Thunder3", &Thunder::Thunder3)
        .method("sound1", &Thunder::sound1)
        .method("sound2", &Thunder::sound2)
        .method("sound3", &Thunder::sound3);
}

void Thunder::onTriggerEnter(Collider& other) {
    const GameObject& entering = other.gameObject();
    if (entering.compareTag("Planecol")) {
        show(cam1, true);
        show(cam2, false);
        thunderEffect();
        // After 2 s this hides plane_col_2; the cameras keep the state set above.
        invoke("Thunder1", kSwitchBack);
    }
    // Thunder sounds at once and again after 1 s through sound1; Thunder3 hides plane_col_3 after
    // 2 s, while fire stays shown.
    if (entering.compareTag("fire")) {
        show(cam1, false);
        show(cam2, true);
        show(fire, true);
        thunderEffect();
        show(plane_col_3, true);
        invoke("Thunder3", kSwitchBack);
        invoke("sound1", kSecondClap);
    }
    // Only cam2 changes here; cam1 keeps its last state.
    if (entering.compareTag("time2")) show(cam2, false);
}

void Thunder::Thunder1() {
    show(plane_col_2, false);
}
void Thunder::Thunder2() {
    show(plane_col_2, false);
}
void Thunder::Thunder3() {
    show(plane_col_3, false);
}
void Thunder::sound1() {
    thunderEffect();
}
void Thunder::sound2() {
    thunderEffect();
}
void Thunder::sound3() {
    thunderEffect();
}

}  // namespace sky
