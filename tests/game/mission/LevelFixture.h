#pragma once
// A level in a fresh run: the flight fixture's aircraft, HUD, sound manager and world
// (tests/fixtures/flight/heli_flight.json) with the level manager of tests/fixtures/mission/level.json
// in place of the flight fixture's bare one, its panels, the fuel gauge, an opening camera, a
// pass-through square 200 ahead and a "SliderMgr" whose probe records the build index asked for.
// The aircraft's controller starts disabled: the level manager enables it.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Anim.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiTypes.h"
#include "game/GameTypes.h"
#include "game/audio/PlaySound.h"
#include "game/flight/Aircraft_Handle.h"
#include "game/flight/HeliController.h"
#include "game/flight/plane_activator.h"
#include "game/flight/rayCast.h"
#include "game/mission/ArrowLine1.h"
#include "game/mission/Follow_Checkpoints.h"
#include "game/mission/GameManager_AP.h"
#include "game/mission/LevelCompRecue.h"
#include "game/mission/Levelcomplete.h"
#include "game/mission/Levelcomplete_trainny.h"
#include "game/mission/RotateCheckpoint.h"
#include "game/mission/destroy_this.h"
#include "game/mission/objectives.h"
#include "game/mission/objectives_trainny.h"
#include "game/state/Keys.h"
#include "game/state/SharedStateTypes.h"
#include "tests/support/RecordedAudio.h"
#include "tests/support/SceneDocs.h"

namespace sky::test {

/// Stands in for the loading slider: records what the level asks it to load.
class SliderProbe : public Behaviour {
  public:
    std::vector<int> requested;
    void enableSlider(int levelIndex) { requested.push_back(levelIndex); }
    static void registerType() {
        TypeRegistry::add<SliderProbe>("SliderProbe").method("enableSlider", &SliderProbe::enableSlider);
    }
};

/// Registers the types a level scene needs, in a fresh run.
inline void registerLevelTypes() {
    registerPhysicsTypes();
    registerAudioTypes();
    registerAnimTypes();
    registerUiTypes();
    registerRenderTypes();
    registerGameTypes();
    SliderProbe::registerType();
}

/// The flight fixture with the mission objects merged in.
inline Json levelDocument() {
    Json doc = readSourceJson("tests/fixtures/flight/heli_flight.json");
    Json& objects = doc["objects"];
    for (auto it = objects.begin(); it != objects.end(); ++it)
        if ((*it)["name"] == "Level") {
            objects.erase(it);
            break;
        }
    componentIn(doc, "Aircraft", "HeliController")["enabled"] = false;
    const Json mission = readSourceJson("tests/fixtures/mission/level.json");
    for (const Json& o : mission["objects"]) objects.push_back(o);
    doc["name"] = "MissionLevel";
    return doc;
}

/// Adds the objects of another mission fixture file ("route.json") to a level document.
inline void addFixture(Json& doc, const std::string& file) {
    const Json extra = readSourceJson("tests/fixtures/mission/" + file);
    for (const Json& o : extra["objects"]) doc["objects"].push_back(o);
}

class LevelTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        Log::setPrinting(false);
        Log::clear();
        Runtime::startApplication();
        Input::setSource(&input);
        input.setTilt({0, -1, 0});
        Runtime::addService(&inputService);
        registerLevelTypes();
        recorder = recordSound();
    }

    void TearDown() override {
        // Unknown names in scheduled calls and messages show up as error lines; the fuel step's own
        // diagnostic line is expected.
        EXPECT_EQ(unexpectedErrors(), "");
        Runtime::startApplication();
        Runtime::removeService(&inputService);
    }

    static std::string unexpectedErrors() {
        std::string all;
        for (const LogLine& line : Log::lines())
            if (line.channel == LogChannel::Error && line.text.rfind("Fuelllllllllllllllllllll + ", 0) != 0)
                all += line.text + "\n";
        return all;
    }

    /// Loads the level after `patch` has changed its document; the first frame has not run yet.
    void load(const std::function<void(Json&)>& patch = {}) {
        Json doc = levelDocument();
        if (patch) patch(doc);
        std::string error;
        ASSERT_TRUE(SceneLoader::loadDocument(doc, "mission_level.json", error)) << error;
        manager = object("Level")->getComponent<GameManager_AP>();
        ASSERT_NE(manager, nullptr);
        heli = object("Aircraft")->getComponent<HeliController>();
        throttle = object("HUD/throtle Slider")->getComponent<Slider>();
        slider = object("SliderMgr")->getComponent<SliderProbe>();
        giveClips();
    }

    /// Gives the scene's sound manager a clip named after each effect, so the recorder can tell them apart.
    void giveClips() {
        sound = object("SoundManager")->getComponent<PlaySound>();
        for (const EffectClip& e : kEffects)
            sound->*e.member = AudioClip::fromSamples(e.name, 1, 8000, tone());
    }

    /// A sound manager and the camera it plays at, for small scenes of their own.
    static Json soundObjects() {
        return Json::array({
            {{"name", "Main Camera"}, {"components", Json::array({{{"type", "Camera"}}})}},
            {{"name", "SoundManager"},
             {"components",
              Json::array({{{"type", "PlaySound"},
                            {"main_camera", {{"ref", "Main Camera"}, {"component", "Transform"}}}}})}},
        });
    }

    /// Loads a small scene of its own (objects only) instead of the level.
    void loadScene(const Json& objects) {
        Json doc = {{"name", "MissionScene"}, {"objects", objects}};
        std::string error;
        ASSERT_TRUE(SceneLoader::loadDocument(doc, "mission_scene.json", error)) << error;
    }

    /// Patches a field of the level manager before loading.
    static std::function<void(Json&)> levelField(const std::string& field, Json value) {
        return [=](Json& doc) { componentIn(doc, "Level", "GameManager_AP")[field] = value; };
    }

    void frame(float dt = kDt) { Runtime::frame(dt); }
    void frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
    void runFor(float seconds, float dt = kDt) { frames(int(seconds / dt + 0.5f), dt); }
    void pressBack() {
        input.pressKeyForOneFrame(Key::Escape);
        frame();
    }

    GameObject* object(const char* path) const {
        for (const auto& o : Runtime::objects())
            if (o->path() == path) return o.get();
        return nullptr;
    }
    bool shown(const char* path) const {
        GameObject* o = object(path);
        return o && o->activeSelf();
    }
    void setShown(const char* path, bool on) const { object(path)->setActive(on); }
    const std::string& text(const char* path) const { return object(path)->getComponent<Text>()->text; }
    /// The HUD's engine sound, which the level manager mutes and unmutes.
    AudioSource& engineSound() const { return *object("Panels/GamePlay")->getComponent<AudioSource>(); }
    int plays(const char* clip) const { return recorder->startsOf(clip); }
    int fuelShown() const {
        int found = -1;
        for (int i = 0; i < 12; ++i)
            if (shown(("Panels/Fuel/F" + std::to_string(i)).c_str())) found = found == -1 ? i : -2;
        return found;
    }

    struct EffectClip {
        const char* name;
        AudioClipRef PlaySound::*member;
    };
    static constexpr EffectClip kEffects[] = {
        {"buttonClickSound", &PlaySound::buttonClickSound},
        {"star_Sound", &PlaySound::star_Sound},
        {"Welldone", &PlaySound::Welldone},
        {"mission_complete", &PlaySound::mission_complete},
        {"mission_failed", &PlaySound::mission_failed},
        {"follow_route_line", &PlaySound::follow_route_line},
        {"increase_speed", &PlaySound::increase_speed},
        {"pass_through_squares", &PlaySound::pass_through_squares},
        {"collectSound", &PlaySound::collectSound},
        {"thunder_audio", &PlaySound::thunder_audio},
    };
    static std::vector<std::int16_t> tone() { return std::vector<std::int16_t>(4000, 1200); }

    ScriptedInput input;
    InputService inputService;
    RecordingAudioDevice* recorder = nullptr;
    GameManager_AP* manager = nullptr;
    HeliController* heli = nullptr;
    Slider* throttle = nullptr;
    SliderProbe* slider = nullptr;
    PlaySound* sound = nullptr;
};

}  // namespace sky::test
