/*
 * Backs the two probe behaviours and publishes them by name in the type registry. The counter
 * moves its object and may log on each update, while its other methods change counts, store them,
 * set the time scale or load a scene when called. The input probe folds each frame's touches,
 * Escape key and tilt into plain fields for later reading. Hit counts and input tallies belong to
 * the instance, but the total and mode are static, and nothing here resets them between objects or
 * scenes.
 */
#include "tests/app/ProbeTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"

namespace sky {

int ProbeCounter::total = 0;
std::string ProbeCounter::mode = "idle";

void ProbeCounter::update() {
    ++updates;
    transform().translate(Vec3(speed * Time::deltaTime(), 0, 0), Space::World);
    // The count is raised first, so a logAt of 1 logs on the first update; zero or less turns
    // logging off.
    if (logAt > 0 && updates == logAt)
        Log::info("PROBE: " + gameObject().name() + " reached " + std::to_string(logAt));
}

void ProbeCounter::hit() {
    add(1);
}

void ProbeCounter::add(int n) {
    hits += n;
    total += n;
}

void ProbeCounter::saveHits() {
    Prefs::setInt("probe_hits", hits);
}

void ProbeCounter::freeze() {
    Time::setTimeScale(0);
}

void ProbeCounter::loadScene(std::string name) {
    SceneManager::load(name);
}

void ProbeInput::update() {
    for (const Touch& t : Input::touches()) {
        // Each comparison adds 0 or 1, so two touches beginning in one frame raise began by 2.
        began += t.phase == TouchPhase::Began;
        ended += t.phase == TouchPhase::Ended;
        moved += t.phase == TouchPhase::Moved;
        // The last touch in the list wins, and a frame without touches keeps the earlier position.
        lastX = t.position.x;
        lastY = t.position.y;
    }
    // Counts frames, not fingers: three touches at once add 1.
    touchFrames += Input::touchCount() > 0;
    escapeDowns += Input::getKeyDown(Key::Escape);
    escapeHeldFrames += Input::getKey(Key::Escape);
    tiltX = Input::acceleration().x;
    tiltY = Input::acceleration().y;
    tiltZ = Input::acceleration().z;
}

void registerProbeTypes() {
    TypeRegistry::add<ProbeCounter>("ProbeCounter")
        .field("updates", &ProbeCounter::updates)
        .field("speed", &ProbeCounter::speed)
        .field("hits", &ProbeCounter::hits)
        .field("label", &ProbeCounter::label)
        .field("logAt", &ProbeCounter::logAt)
        .method("hit", &ProbeCounter::hit)
        .method("add", &ProbeCounter::add)
        .method("rename", &ProbeCounter::rename)
        .method("saveHits", &ProbeCounter::saveHits)
        .method("freeze", &ProbeCounter::freeze)
        .method("loadScene", &ProbeCounter::loadScene)
        .staticField("total", &ProbeCounter::total)
        .staticField("mode", &ProbeCounter::mode);
    TypeRegistry::add<ProbeInput>("ProbeInput")
        .field("began", &ProbeInput::began)
        .field("ended", &ProbeInput::ended)
        .field("moved", &ProbeInput::moved)
        .field("touchFrames", &ProbeInput::touchFrames)
        .field("lastX", &ProbeInput::lastX)
        .field("lastY", &ProbeInput::lastY)
        .field("escapeDowns", &ProbeInput::escapeDowns)
        .field("escapeHeldFrames", &ProbeInput::escapeHeldFrames)
        .field("tiltX", &ProbeInput::tiltX)
        .field("tiltY", &ProbeInput::tiltY)
        .field("tiltZ", &ProbeInput::tiltZ);
}

}  // namespace sky
