#pragma once
// The classic menu fixture (tests/fixtures/menus/classic_menu.json) in a fresh run: "Main_Menu" with
// the menu behaviour on a child, the title, store and level panels (each with its one-second clip),
// settings with the audio markers, quit panel, six level buttons in two forms, fee and level-number
// labels, six objective labels (level 3's text is empty, level 6's holds a letter of three bytes),
// start buttons, lock overlays, loading overlays and the two dialogues; a sound manager whose click
// is a named clip; and a "SliderMgr" whose probe records the build indices it is asked to load.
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
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiTypes.h"
#include "game/audio/MyAudioSettings.h"
#include "game/audio/PlaySound.h"
#include "game/menus/Menu_Manager.h"
#include "game/mission/GameManager_AP.h"
#include "game/state/Keys.h"
#include "game/state/SharedStateTypes.h"
#include "tests/game/menus/RecordingUrlOpener.h"
#include "tests/support/RecordedAudio.h"
#include "tests/support/SceneDocs.h"

namespace sky::test {

/// Stands in for the loading slider: records every build index it is asked to load.
class MenuTestSliderProbe : public Behaviour {
  public:
    static inline std::vector<int> loads;
    void enableSlider(int index) { loads.push_back(index); }
    static void registerType() {
        TypeRegistry::add<MenuTestSliderProbe>("MenuTestSliderProbe")
            .method("enableSlider", &MenuTestSliderProbe::enableSlider);
    }
};

class ClassicMenuTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        Log::setPrinting(false);
        Log::clear();
        Runtime::startApplication();
        Application::setUrlOpener(&urls);
        Input::setSource(&input);
        Runtime::addService(&inputService);
        registerAudioTypes();
        registerAnimTypes();
        registerUiTypes();
        registerRenderTypes();
        registerSharedStateTypes();
        PlaySound::registerType();
        MyAudioSettings::registerType();
        Menu_Manager::registerType();
        MenuTestSliderProbe::registerType();
        MenuTestSliderProbe::loads.clear();
        recorder = recordSound();
    }

    void TearDown() override {
        if (!errorsExpected) expectNoErrorLines();
        Runtime::startApplication();
        Runtime::removeService(&inputService);
    }

    static Json fixture() {
        std::ifstream in(std::string(SKYROUTE_SOURCE_DIR) + "/tests/fixtures/menus/classic_menu.json");
        return Json::parse(in);
    }

    static Json& menuFields(Json& doc) {
        for (Json& o : doc["objects"])
            if (o["name"] == "Main_Menu") return o["children"][0]["components"][0];
        throw std::runtime_error("fixture has no Main_Menu");
    }

    /// Loads the fixture (the menu's creation step runs here) and runs its first frame.
    void load(const std::function<void(Json&)>& patch = {}) {
        Json doc = fixture();
        if (patch) patch(doc);
        std::string error;
        ASSERT_TRUE(SceneLoader::loadDocument(doc, "classic_menu.json", error)) << error;
        menu = GameObject::find("Main_Menu/Manager")->getComponent<Menu_Manager>();
        ASSERT_NE(menu, nullptr);
        GameObject::find("SoundManager")->getComponent<PlaySound>()->buttonClickSound =
            AudioClip::fromSamples("click", 1, 8000, std::vector<std::int16_t>(800, 1200));
        frame();
    }

    /// A fresh run with an empty store, for the next case of a table.
    void restart() {
        Runtime::startApplication();
        Application::setUrlOpener(&urls);
        Input::setSource(&input);
        recorder = recordSound();
        MenuTestSliderProbe::loads.clear();
    }

    void frame() { Runtime::frame(kDt); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void runFor(float seconds) { frames(int(seconds / kDt + 0.5f)); }
    void backKey() {
        input.pressKeyForOneFrame(Key::Escape);
        frame();
    }
    void call(const char* method, const Arg& arg = {}) {
        ASSERT_TRUE(menu->callMethod(method, arg)) << method;
    }

    GameObject* object(const std::string& path) const {
        for (const auto& o : Runtime::objects())
            if (o->path() == path) return o.get();
        return nullptr;
    }
    bool shown(const std::string& name) const {
        GameObject* o = object("Main_Menu/" + name);
        return o && o->activeSelf();
    }
    void setShown(const std::string& name, bool on) { object("Main_Menu/" + name)->setActive(on); }
    Text& label(const std::string& name) const { return *object("Main_Menu/" + name)->getComponent<Text>(); }
    int clicks() const { return recorder->startsOf("click"); }
    /// Which of a row of six objects are shown, as "100000".
    std::string row(const std::string& prefix) const {
        std::string s;
        for (int i = 1; i <= 6; ++i) s += shown(prefix + std::to_string(i)) ? '1' : '0';
        return s;
    }

    bool errorsExpected = false;
    ScriptedInput input;
    InputService inputService;
    RecordingUrlOpener urls;
    RecordingAudioDevice* recorder = nullptr;
    Menu_Manager* menu = nullptr;
};

}  // namespace sky::test
