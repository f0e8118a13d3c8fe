#pragma once
// The flight fixture (tests/fixtures/flight/heli_flight.json) in a fresh run: an aircraft on the
// runway at height 2 with its controller, the steering pad, the switchboard, the ground probe, a
// sound manager with a clip for every effect (played into the recording device), the HUD widgets,
// an out-of-route zone, a landing zone, a sea and the mission centre. The device is held upright,
// so the pad's tilt check steers nowhere unless a test tilts it.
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
#include "game/menus/MainMenuManager_AP.h"
#include "game/mission/GameManager_AP.h"
#include "game/state/Keys.h"
#include "game/state/SharedStateTypes.h"
#include "tests/support/RecordedAudio.h"
#include "tests/support/SceneDocs.h"

namespace sky::test {

class HeliControllerTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;
    /// Upright: neither the pitch nor the roll condition of the pad's tilt check holds.
    static constexpr glm::vec3 kUpright{0, -1, 0};

    void SetUp() override {
        Log::setPrinting(false);
        Log::clear();
        Runtime::startApplication();
        Input::setSource(&input);
        input.setTilt(kUpright);
        Runtime::addService(&inputService);
        registerPhysicsTypes();
        registerAudioTypes();
        registerAnimTypes();
        registerUiTypes();
        registerRenderTypes();
        registerGameTypes();
        recorder = recordSound();
    }

    void TearDown() override {
        // Unknown names in scheduled calls, messages and clips show up as error lines.
        if (!errorsExpected) expectNoErrorLines();
        Runtime::startApplication();
        Runtime::removeService(&inputService);
    }

    static Json fixture() {
        std::ifstream in(std::string(SKYROUTE_SOURCE_DIR) + "/tests/fixtures/flight/heli_flight.json");
        return Json::parse(in);
    }

    static Json& heliFields(Json& doc) { return componentIn(doc, "Aircraft", "HeliController"); }

    /// Loads the fixture after `patch` has changed it; the first frame has not run yet.
    void load(const std::function<void(Json&)>& patch = {}) {
        Json doc = fixture();
        if (patch) patch(doc);
        std::string error;
        ASSERT_TRUE(SceneLoader::loadDocument(doc, "heli_flight.json", error)) << error;
        aircraft = GameObject::find("Aircraft");
        ASSERT_NE(aircraft, nullptr);
        heli = aircraft->getComponent<HeliController>();
        ASSERT_NE(heli, nullptr);
        throttle = GameObject::find("HUD/throtle Slider")->getComponent<Slider>();
        sound = GameObject::find("SoundManager")->getComponent<PlaySound>();
        for (const EffectClip& e : kEffects)
            sound->*e.member = AudioClip::fromSamples(e.name, 1, 8000, tone());
        pad = GameObject::find("Pad")->getComponent<Aircraft_Handle>();
        board = GameObject::find("Switchboard")->getComponent<plane_activator>();
        // The level manager's own work is not part of these tests: its object only carries the
        // fields the aircraft reads.
        GameManager_AP::instance = GameObject::find("Level")->getComponent<GameManager_AP>();
    }

    /// An air start: `isFly` on, the aircraft placed at `height`.
    static std::function<void(Json&)> airStart(float height, float throttleValue = 0) {
        return [=](Json& doc) {
            heliFields(doc)["isFly"] = true;
            objectIn(doc, "Aircraft")["transform"]["position"] = {0, height, 0};
            componentIn(doc, "HUD/throtle Slider", "Slider")["value"] = throttleValue;
        };
    }

    /// The switchboard's aircraft list with the fixture's aircraft at index `plane` (the switchboard
    /// hides every other entry at creation).
    static std::function<void(Json&)> boardChooses(int plane) {
        return [=](Json& doc) {
            Json players = Json::array();
            for (int i = 0; i < plane; ++i) players.push_back(nullptr);
            players.push_back({{"ref", "Aircraft"}});
            componentIn(doc, "Switchboard", "plane_activator")["players"] = players;
        };
    }

    void frame(float dt = kDt) { Runtime::frame(dt); }
    void frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
    void runFor(float seconds, float dt = kDt) { frames(int(seconds / dt + 0.5f), dt); }

    /// Holds the stick where the test wants it: the pad clears it after the controller has read it.
    void frameWithStick(Vec2 stick, float dt = kDt) {
        Aircraft_Handle::position = stick;
        frame(dt);
    }

    GameManager_AP& level() const { return *GameManager_AP::instance; }
    GameObject* object(const char* path) const {
        for (const auto& o : Runtime::objects())
            if (o->path() == path) return o.get();
        return nullptr;
    }
    bool shown(const char* path) const {
        GameObject* o = object(path);
        return o && o->activeSelf();
    }
    Vec3 position() const { return aircraft->transform().position(); }
    void placeAircraft(Vec3 p) const { aircraft->transform().setPosition(p); }
    Animation& gearPlayer() const { return *object("Aircraft/Gear")->getComponent<Animation>(); }
    Text& label(const char* path) const { return *object(path)->getComponent<Text>(); }
    int plays(const char* clip) const { return recorder->startsOf(clip); }

    struct EffectClip {
        const char* name;
        AudioClipRef PlaySound::*member;
    };
    /// The effects the controller asks for, each with a clip named after its field.
    static constexpr EffectClip kEffects[] = {
        {"buttonClickSound", &PlaySound::buttonClickSound},
        {"landing_in", &PlaySound::landing_in},
        {"landing_out", &PlaySound::landing_out},
        {"LandedSuccessfully", &PlaySound::LandedSuccessfully},
        {"out_of_route", &PlaySound::out_of_route},
        {"brake", &PlaySound::brake},
    };
    static std::vector<std::int16_t> tone() { return std::vector<std::int16_t>(4000, 1200); }

    bool errorsExpected = false;
    ScriptedInput input;
    InputService inputService;
    RecordingAudioDevice* recorder = nullptr;
    GameObject* aircraft = nullptr;
    HeliController* heli = nullptr;
    Slider* throttle = nullptr;
    PlaySound* sound = nullptr;
    Aircraft_Handle* pad = nullptr;
    plane_activator* board = nullptr;
};

}  // namespace sky::test
