#pragma once
// The store fixture (tests/fixtures/store/store.json) in a fresh run: the store with its seven
// display models, four rating bars and percentage texts, the level panel's percentages, price, owned
// mark, cash and life labels, the life and coin dialogues, the cash alert and the arrows; a sound
// manager whose click is a named clip played into the recording device; and a "Main_Menu" object
// (with a child) whose probes record the level messages they receive. The local clock is pinned.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Core.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiTypes.h"
#include "game/audio/PlaySound.h"
#include "game/menus/Menu_Manager.h"
#include "game/mission/GameManager_AP.h"
#include "game/state/Keys.h"
#include "game/state/SharedStateTypes.h"
#include "game/store/LocalClock.h"
#include "game/store/Store_Manager.h"
#include "tests/support/RecordedAudio.h"
#include "tests/support/SceneDocs.h"

namespace sky::test {

/// Records the level messages that reach "Main_Menu" and its children.
class StoreTestLevelProbe : public Behaviour {
  public:
    static inline std::vector<std::string> received;
    void level1_Button() { received.push_back(gameObject().name() + ":level1_Button"); }
    void level2_Button() { received.push_back(gameObject().name() + ":level2_Button"); }
    void level3_Button() { received.push_back(gameObject().name() + ":level3_Button"); }
    void level4_Button() { received.push_back(gameObject().name() + ":level4_Button"); }
    void level5_Button() { received.push_back(gameObject().name() + ":level5_Button"); }
    void level6_Button() { received.push_back(gameObject().name() + ":level6_Button"); }
    static void registerType() {
        TypeRegistry::add<StoreTestLevelProbe>("StoreTestLevelProbe")
            .method("level1_Button", &StoreTestLevelProbe::level1_Button)
            .method("level2_Button", &StoreTestLevelProbe::level2_Button)
            .method("level3_Button", &StoreTestLevelProbe::level3_Button)
            .method("level4_Button", &StoreTestLevelProbe::level4_Button)
            .method("level5_Button", &StoreTestLevelProbe::level5_Button)
            .method("level6_Button", &StoreTestLevelProbe::level6_Button);
    }
};

class StoreTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;
    /// 12/22/2026 22:52:41, the moment the clock is pinned to.
    static LocalTime base() {
        namespace c = std::chrono;
        return c::local_days{c::year{2026} / c::December / 22} + c::hours{22} + c::minutes{52} +
               c::seconds{41};
    }

    void SetUp() override {
        Log::setPrinting(false);
        Log::clear();
        Runtime::startApplication();
        registerAudioTypes();
        registerUiTypes();
        registerRenderTypes();
        registerSharedStateTypes();
        PlaySound::registerType();
        Store_Manager::registerType();
        StoreTestLevelProbe::registerType();
        StoreTestLevelProbe::received.clear();
        recorder = recordSound();
        LocalClock::setFixed(base());
    }

    void TearDown() override {
        if (!errorsExpected) expectNoErrorLines();
        Runtime::startApplication();
        LocalClock::setFixed(std::nullopt);
    }

    static Json fixture() {
        std::ifstream in(std::string(SKYROUTE_SOURCE_DIR) + "/tests/fixtures/store/store.json");
        return Json::parse(in);
    }

    static Json& storeFields(Json& doc) {
        for (Json& o : doc["objects"])
            if (o["name"] == "StoreManager") return o["components"][0];
        throw std::runtime_error("fixture has no StoreManager");
    }

    /// Loads the fixture (the store's creation step runs here) and runs its first frame.
    void load(const std::function<void(Json&)>& patch = {}) {
        Json doc = fixture();
        if (patch) patch(doc);
        std::string error;
        ASSERT_TRUE(SceneLoader::loadDocument(doc, "store.json", error)) << error;
        store = GameObject::find("StoreManager")->getComponent<Store_Manager>();
        ASSERT_NE(store, nullptr);
        GameObject::find("SoundManager")->getComponent<PlaySound>()->buttonClickSound =
            AudioClip::fromSamples("click", 1, 8000, std::vector<std::int16_t>(800, 1200));
        frame();
    }

    /// A store whose "lastTime" was written at `stamp` and whose life balance is `life`.
    void loadWithStamp(LocalTime stamp, int life = 30000) {
        Prefs::setString(keys::lastTime, LocalClock::format(stamp));
        Prefs::setInt(keys::health_Index, life);
        load();
    }

    /// A fresh run with an empty store and the clock back at base(), for the next case of a table.
    void restart() {
        Runtime::startApplication();
        recorder = recordSound();
        LocalClock::setFixed(base());
        StoreTestLevelProbe::received.clear();
    }

    void frame() { Runtime::frame(kDt); }
    void runFor(float seconds) {
        for (int i = 0; i < int(seconds / kDt + 0.5f); ++i) frame();
    }
    void call(const char* method, const Arg& arg = {}) {
        ASSERT_TRUE(store->callMethod(method, arg)) << method;
    }

    GameObject* object(const std::string& path) const {
        for (const auto& o : Runtime::objects())
            if (o->path() == path) return o.get();
        return nullptr;
    }
    bool shown(const std::string& path) const {
        GameObject* o = object(path);
        return o && o->activeInHierarchy();
    }
    const std::string& text(const std::string& path) const {
        return object(path)->getComponent<Text>()->text;
    }
    int clicks() const { return recorder->startsOf("click"); }
    /// Which of the seven display models are shown, as "0100000".
    std::string models() const {
        std::string s;
        for (int i = 0; i < 7; ++i) s += shown("Store/Planes/Plane" + std::to_string(i)) ? '1' : '0';
        return s;
    }

    bool errorsExpected = false;
    RecordingAudioDevice* recorder = nullptr;
    Store_Manager* store = nullptr;
};

}  // namespace sky::test
