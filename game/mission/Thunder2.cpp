/*
 * Lights one of four bolts when a collider tagged active3 to active6 enters the trigger, and puts
 * it out again by a delayed call. onTriggerEnter shows the bolt, claps at once and schedules the
 * matching Inv method, which hides it. The delayed calls are made by name, so the strings given to
 * invoke must stay in step with the names in registerType.
 */
#include "game/mission/Thunder2.h"

#include "engine/physics/Collider.h"
#include "game/audio/PlaySound.h"
#include "game/state/SceneRefs.h"

namespace sky {

namespace {

void playThunder() {
    // Silent when no PlaySound instance exists; the bolt still shows.
    if (PlaySound* s = PlaySound::instance.get()) s->play_thunder();
}

// Delays in seconds: only thunder3 stays lit for the long time.
constexpr float kLongBolt = 4;
constexpr float kShortBolt = 2;
constexpr float kRolling = 2;

}  // namespace

void Thunder2::registerType() {
    TypeRegistry::add<Thunder2>("Thunder2")
        .field("thunder3", &Thunder2::thunder3)
        .field("thunder4", &Thunder2::thunder4)
        .field("thunder5", &Thunder2::thunder5)
        .field("thunder6", &Thunder2::thunder6)
        .method("Inv3", &Thunder2::Inv3)
        .method("Inv4", &Thunder2::Inv4)
        .method("Inv5", &Thunder2::Inv5)
        .method("Inv6", &Thunder2::Inv6)
        .method("sound1", &Thunder2::sound1)
        .method("sound2", &Thunder2::sound2)
        .method("sound3", &Thunder2::sound3)
        .method("sound4", &Thunder2::sound4);
}

void Thunder2::onTriggerEnter(Collider& other) {
    const GameObject& entering = other.gameObject();
    // At most one branch runs per entry, and any other tag is ignored.
    if (entering.compareTag("active3")) {
        show(thunder3, true);
        playThunder();
        invoke("Inv3", kLongBolt);
        // All four fall due together, 2 s after the first clap and halfway through this bolt's 4
        // s.
        invoke("sound1", kRolling);
        invoke("sound2", kRolling);
        invoke("sound3", kRolling);
        invoke("sound4", kRolling);
    } else if (entering.compareTag("active4")) {
        show(thunder4, true);
        playThunder();
        invoke("Inv4", kShortBolt);
    } else if (entering.compareTag("active5")) {
        show(thunder5, true);
        playThunder();
        invoke("Inv5", kShortBolt);
    } else if (entering.compareTag("active6")) {
        show(thunder6, true);
        playThunder();
        invoke("Inv6", kShortBolt);
    }
}

void Thunder2::Inv3() {
    show(thunder3, false);
}
void Thunder2::Inv4() {
    show(thunder4, false);
}
void Thunder2::Inv5() {
    show(thunder5, false);
}
void Thunder2::Inv6() {
    show(thunder6, false);
}
void Thunder2::sound1() {
    playThunder();
}
void Thunder2::sound2() {
    playThunder();
}
void Thunder2::sound3() {
    playThunder();
}
void Thunder2::sound4() {
    playThunder();
}

}  // namespace sky
