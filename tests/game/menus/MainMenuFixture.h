#pragma once
// The main menu fixture (tests/fixtures/menus/main_menu.json) in a fresh run: the title, mode choice,
// the three level lists with their buttons (not yet interactable), play buttons, markers and cards,
// loading, quit and settings panels, the aircraft selection (cards, buy button, ownership markers,
// glows, the start button and six alert panels), the 3D surroundings with the seven previews, the
// cash label, the sound marker, and audio sources for the click, the aircraft buttons and the six
// preview engines, each with a named clip played into the recording device.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Core.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiTypes.h"
#include "game/menus/Loadings.h"
#include "game/menus/MainMenuManager_AP.h"
#include "game/menus/RecueLevelSelect.h"
#include "game/menus/Rescue.h"
#include "game/menus/levelslect_AP.h"
#include "game/menus/levelslect_trainny.h"
#include "game/menus/unlocking.h"
#include "game/menus/unlocking_trainny.h"
#include "game/mission/GameManager_AP.h"
#include "game/state/Keys.h"
#include "game/state/SharedStateTypes.h"
#include "tests/game/menus/RecordingUrlOpener.h"
#include "tests/support/RecordedAudio.h"
#include "tests/support/SceneDocs.h"

namespace sky::test {

class MainMenuTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        Log::setPrinting(false);
        Log::clear();
        Runtime::startApplication();
        Application::setUrlOpener(&urls);
        registerAudioTypes();
        registerUiTypes();
        registerRenderTypes();
        registerSharedStateTypes();
        MainMenuManager_AP::registerType();
        levelslect_AP::registerType();
        levelslect_trainny::registerType();
        RecueLevelSelect::registerType();
        unlocking::registerType();
        unlocking_trainny::registerType();
        Rescue::registerType();
        recorder = recordSound();
    }

    void TearDown() override {
        if (!errorsExpected) expectNoErrorLines();
        Runtime::startApplication();
    }

    static Json fixture() {
        std::ifstream in(std::string(SKYROUTE_SOURCE_DIR) + "/tests/fixtures/menus/main_menu.json");
        return Json::parse(in);
    }

    /// Loads the fixture and runs its first frame.
    void load(const std::function<void(Json&)>& patch = {}) {
        Json doc = fixture();
        if (patch) patch(doc);
        std::string error;
        ASSERT_TRUE(SceneLoader::loadDocument(doc, "main_menu.json", error)) << error;
        menu = GameObject::find("MainMenu")->getComponent<MainMenuManager_AP>();
        ASSERT_NE(menu, nullptr);
        const char* sources[] = {"Click",   "Swipe",   "Engine1", "Engine2",
                                 "Engine3", "Engine4", "Engine5", "Engine6"};
        for (const char* name : sources)
            object(std::string("Sounds/") + name)->getComponent<AudioSource>()->clip =
                AudioClip::fromSamples(name, 1, 8000, std::vector<std::int16_t>(800, 1200));
        frame();
    }

    /// A fresh run with an empty store, for the next case of a table: the engine as at program
    /// start, then this fixture's link opener and recording output again.
    void restart() {
        Runtime::startApplication();
        Application::setUrlOpener(&urls);
        recorder = recordSound();
    }

    void frame() { Runtime::frame(kDt); }
    void call(const char* method, const Arg& arg = {}) {
        ASSERT_TRUE(menu->callMethod(method, arg)) << method;
    }

    GameObject* object(const std::string& path) const {
        for (const auto& o : Runtime::objects())
            if (o->path() == path) return o.get();
        return nullptr;
    }
    bool shown(const std::string& path) const {
        GameObject* o = object(path);
        return o && o->activeSelf();
    }
    void setShown(const std::string& path, bool on) { object(path)->setActive(on); }
    bool interactable(const std::string& path) const {
        return object(path)->getComponent<Button>()->interactable;
    }
    int plays(const char* clip) const { return recorder->startsOf(clip); }
    /// Which of a numbered row of objects are shown, as "0100".
    std::string row(const std::string& prefix, int from, int to) const {
        std::string s;
        for (int i = from; i <= to; ++i) s += shown(prefix + std::to_string(i)) ? '1' : '0';
        return s;
    }
    /// Which buttons of a level list are interactable, as "1100".
    std::string enabledButtons(const std::string& prefix, int count) const {
        std::string s;
        for (int i = 1; i <= count; ++i) s += interactable(prefix + std::to_string(i)) ? '1' : '0';
        return s;
    }
    /// The seven previews: aircraft 1 for missions and training, then aircraft 2 to 6.
    std::string previews() const {
        return std::string(shown("Environment/Helicopter") ? "1" : "0") +
               (shown("Environment/Plane") ? "1" : "0") + row("Environment/Heli", 2, 6);
    }

    bool errorsExpected = false;
    RecordingUrlOpener urls;
    RecordingAudioDevice* recorder = nullptr;
    MainMenuManager_AP* menu = nullptr;
};

}  // namespace sky::test
