#pragma once
// A fresh run whose content is tests/fixtures/loading: a build list of every scene the loading
// screen can pick (plain scenes holding one object "In NAME"), a start splash, a splash with the
// loading slider, the classic menu and a level with their own "SliderMgr" and loading slider, and
// the loading screen with its bar and six alert panels.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Core.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Ui.h"
#include "game/menus/GameSplash_AP.h"
#include "game/menus/LoadingSplash.h"
#include "game/menus/Loadings.h"
#include "game/menus/sliderMgr.h"
#include "game/mission/GameManager_AP.h"
#include "game/state/Keys.h"
#include "game/state/SharedStateTypes.h"
#include "tests/support/SceneDocs.h"

namespace sky::test {

/// In the level that the loading slider brings up: whether the slider object kept from the
/// previous scene ("LoadingCanvas") is still there, one entry per frame.
class LoadingTestWatcher : public Behaviour {
  public:
    static inline std::vector<bool> keptSliderSeen;
    void update() override { keptSliderSeen.push_back(GameObject::find("LoadingCanvas") != nullptr); }
};

class LoadingTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        Log::setPrinting(false);
        Runtime::startApplication();
        registerUiTypes();
        registerAudioTypes();
        registerRenderTypes();
        registerSharedStateTypes();
        Loadings::registerType();
        LoadingSplash::registerType();
        GameSplash_AP::registerType();
        sliderMgr::registerType();
        TypeRegistry::add<LoadingTestWatcher>("LoadingTestWatcher");
        LoadingTestWatcher::keptSliderSeen.clear();
        Content::setRoot(std::filesystem::path(SKYROUTE_SOURCE_DIR) / "tests/fixtures/loading");
        std::string error;
        ASSERT_TRUE(Content::loadBuildList(error)) << error;
        Log::clear();
    }

    void TearDown() override {
        if (!errorsExpected) expectNoErrorLines();
        Runtime::startApplication();
    }

    /// Opens a scene of the build list as the run's first scene; the first frame has not run.
    static void open(const std::string& scene) {
        std::string error;
        ASSERT_TRUE(SceneManager::loadNow(scene, error)) << error;
    }

    static std::string sceneName() { return SceneManager::activeScene().name; }

    static GameObject* find(const std::string& path) {
        for (const auto& o : Runtime::objects())
            if (o->path() == path && !o->destroyRequested()) return o.get();
        return nullptr;
    }
    static GameObject& object(const std::string& path) {
        GameObject* o = find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    template <class T>
    static T& component(const std::string& path) {
        T* c = object(path).getComponent<T>();
        if (!c) throw std::runtime_error(path + " has no such component");
        return *c;
    }

    static void frame(float dt = kDt) { Runtime::frame(dt); }
    static void frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
    /// Runs frames until game time reaches `t` (at least one frame).
    static void runUntil(double t, float dt = kDt) {
        do frame(dt);
        while (Time::time() < t);
    }
    /// Runs frames until the active scene is `name`; false after `limit` frames.
    static bool framesUntilScene(const std::string& name, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (sceneName() == name) return true;
            frame();
        }
        return sceneName() == name;
    }

    bool errorsExpected = false;
};

}  // namespace sky::test
