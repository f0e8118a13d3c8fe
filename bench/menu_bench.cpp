// One frame of the main menu fixture (tests/fixtures/menus/main_menu.json) in missions mode with the
// aircraft selection, the three level lists and the cash label shown: the menu reads more than ten
// preference keys (mode, mission, cash, five ownership keys, "Sounds_on", "NewLevels" again) and the
// training and rescue lists re-read their progress key for every button. Budget: 20 µs per frame.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Core.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiTypes.h"
#include "game/menus/MainMenuManager_AP.h"
#include "game/menus/RecueLevelSelect.h"
#include "game/menus/Rescue.h"
#include "game/menus/levelslect_AP.h"
#include "game/menus/levelslect_trainny.h"
#include "game/menus/unlocking.h"
#include "game/menus/unlocking_trainny.h"
#include "game/state/Keys.h"
#include "game/state/SharedStateTypes.h"
#include "tests/support/CountingAllocator.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void registerTypes() {
    sky::registerAudioTypes();
    sky::registerUiTypes();
    sky::registerRenderTypes();
    sky::registerSharedStateTypes();
    sky::MainMenuManager_AP::registerType();
    sky::levelslect_AP::registerType();
    sky::levelslect_trainny::registerType();
    sky::RecueLevelSelect::registerType();
    sky::unlocking::registerType();
    sky::unlocking_trainny::registerType();
    sky::Rescue::registerType();
}

bool loadMenu(std::string& error) {
    std::ifstream in(std::string(SKYROUTE_SOURCE_DIR) + "/tests/fixtures/menus/main_menu.json");
    if (!in) {
        error = "cannot open the main menu fixture";
        return false;
    }
    const sky::Json doc = sky::Json::parse(in, nullptr, false);
    if (doc.is_discarded()) {
        error = "the main menu fixture is not JSON";
        return false;
    }
    return sky::SceneLoader::loadDocument(doc, "main_menu.json", error);
}

void BM_MainMenuFrame(benchmark::State& state) {
    sky::Log::setPrinting(false);
    sky::Prefs::detach();
    sky::Runtime::startApplication();
    registerTypes();
    sky::Prefs::setInt(sky::keys::ModeSelection, sky::keys::ModeMissions);
    sky::Prefs::setInt(sky::keys::NewLevels, 6);
    sky::Prefs::setInt(sky::keys::p_Cash, 42000);
    sky::Prefs::setInt(sky::keys::Sounds_on, 1);
    sky::Prefs::setInt(sky::keys::RedCircle, 5);
    sky::Prefs::setInt(sky::keys::T_RedCircle, 4);
    sky::Prefs::setInt(sky::keys::R_RedCircle, 3);
    sky::Prefs::setInt(sky::keys::Plan[3], 1);
    std::string error;
    if (!loadMenu(error)) {
        state.SkipWithError(("the main menu fixture did not load: " + error).c_str());
        return;
    }
    // Shown the way the menu's buttons would show them (find() sees only active objects).
    for (const char* panel : {"UI/Selection", "Environment", "UI/Missions", "UI/Training", "UI/Rescue"})
        for (const auto& o : sky::Runtime::objects())
            if (o->path() == panel) o->setActive(true);
    for (int i = 0; i < 60; ++i) sky::Runtime::frame(kFrame);

    const sky::test::AllocationCounter allocations;
    for (auto _ : state) sky::Runtime::frame(kFrame);
    const std::size_t allocated = allocations.count();

    sky::GameObject* coins = sky::GameObject::find("UI/Coins");
    const sky::Text* label = coins ? coins->getComponent<sky::Text>() : nullptr;
    if (!label || label->text != "42000") state.SkipWithError("the main menu did not run its frames");
    state.counters["behaviours"] = double(sky::Runtime::behaviourCount());
    // Everything the frame allocates, the engine's and every behaviour's (no frame should).
    state.counters["frame_allocs"] =
        benchmark::Counter(double(allocated), benchmark::Counter::kAvgIterations);
    sky::Runtime::startApplication();
    sky::Prefs::detach();
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
