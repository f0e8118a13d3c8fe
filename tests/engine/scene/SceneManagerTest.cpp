// Scene changes through the frame: when they happen, what survives them, and what a failed or
// unknown load leaves.
#include <algorithm>

#include "tests/engine/scene/SceneFixture.h"

namespace sky::test {
namespace {

using Events = std::vector<std::string>;

// Every test begins with Hangar loaded, the persistent object Keeper beside it and one frame
// already run. That frame uses up the start calls still owed to the fresh components, and SetUp
// then empties the event list and the log, so what a test reads afterwards was caused by the test
// itself.
class SceneManagerTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        std::string error;
        ASSERT_TRUE(SceneManager::loadNow("Hangar", error)) << error;
        keeper = GameObject::create("Keeper");
        keeper->addComponent<Probe>()->label = "keeper";
        // Without this Keeper would go with Hangar at the first scene change.
        GameObject::dontDestroyOnLoad(*keeper);
        Runtime::frame(1 / 60.f);
        takeEvents();
        Log::clear();
    }

    static void frame() { Runtime::frame(1 / 60.f); }

    // Not owned here: the runtime holds the object, and the pointer stays good across scene
    // changes because the object is persistent.
    GameObject* keeper = nullptr;
};

// load() only files a request, so the old scene and its objects are still found right after it;
// the swap happens inside frame(). A handle stands for one loaded copy of a scene, so it must
// differ from Hangar's, and SceneManager, Runtime and the new objects must agree on it.
TEST_F(SceneManagerTest, ALoadReplacesTheSceneAtTheStartOfTheNextFrame) {
    const int hangarHandle = SceneManager::activeScene().handle;
    SceneManager::load("Runway");
    EXPECT_EQ(SceneManager::activeScene().name, "Hangar");
    EXPECT_NE(at("Hangar/Door"), nullptr);

    frame();
    const SceneInfo now = SceneManager::activeScene();
    EXPECT_EQ(now.name, "Runway");
    EXPECT_EQ(now.buildIndex, 1);
    EXPECT_NE(now.handle, hangarHandle);
    EXPECT_EQ(Runtime::activeScene(), now.handle);
    EXPECT_EQ(at("Hangar"), nullptr);
    EXPECT_EQ(at("Crew"), nullptr);
    ASSERT_NE(at("Strip"), nullptr);
    EXPECT_EQ(at("Strip")->scene(), now.handle);
    EXPECT_EQ(at("Keeper"), keeper);  // persistent
    // The old scene is gone before the new one wakes; the new one starts in the same frame.
    EXPECT_EQ(takeEvents(), (Events{"hangar:onDestroy", "crew:onDestroy", "runway:awake", "runway:onEnable",
                                    "tower:awake", "tower:onEnable", "beacon:awake", "beacon:onEnable",
                                    "runway:start", "tower:start", "beacon:start"}));
    EXPECT_EQ(Log::errorCount(), 0u);
}

// Index 1 is Runway and 0 is Hangar. Each request gets a frame of its own, because a second one in
// the same frame would replace the first.
TEST_F(SceneManagerTest, ALoadByIndexUsesTheBuildList) {
    SceneManager::load(1);
    frame();
    EXPECT_EQ(SceneManager::activeScene().name, "Runway");
    SceneManager::load(0);
    frame();
    EXPECT_EQ(SceneManager::activeScene().name, "Hangar");
    EXPECT_EQ(SceneManager::activeScene().buildIndex, 0);
    EXPECT_NE(at("Crew"), nullptr);
}

TEST_F(SceneManagerTest, OnlyTheLastRequestOfAFrameCounts) {
    // This operation never gets its scene, yet it has to end, or code polling isDone() would wait
    // forever.
    auto replaced = SceneManager::loadAsync("Runway");
    SceneManager::load("Hangar");  // the same scene again: a fresh copy
    // Kept only to compare addresses: the frame destroys this copy of Crew, so the pointer must
    // not be followed afterwards.
    Probe* oldCrew = probeAt("Crew");
    frame();
    EXPECT_EQ(SceneManager::activeScene().name, "Hangar");
    EXPECT_EQ(at("Strip"), nullptr);
    ASSERT_NE(probeAt("Crew"), nullptr);
    EXPECT_NE(probeAt("Crew"), oldCrew);
    EXPECT_EQ(pathOf(probeAt("Crew")->target), "Hangar/Door");
    EXPECT_TRUE(replaced->isDone());  // finished by the change that replaced it
}

// Where load() needs one frame, loadAsync() needs two: the first leaves Hangar untouched with
// progress strictly between 0 and 1, the second swaps the scenes. The end values are exactly 0 and
// 1, so they are compared without a tolerance.
TEST_F(SceneManagerTest, AnAsyncLoadIsDoneInTheFrameTheSceneIsInPlace) {
    auto op = SceneManager::loadAsync(1);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(op->progress(), 0.0f);

    frame();  // file read
    EXPECT_FALSE(op->isDone());
    EXPECT_GT(op->progress(), 0.0f);
    EXPECT_LT(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::activeScene().name, "Hangar");
    EXPECT_NE(at("Crew"), nullptr);

    frame();  // in place
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::activeScene().name, "Runway");
    EXPECT_EQ(at("Crew"), nullptr);
    EXPECT_NE(at("Keeper"), nullptr);
}

// One request the build list cannot answer. A non-empty name is requested by name and the index is
// not read; an empty name switches to the index, so this table cannot express a request for the
// empty name.
struct UnknownScene {
    std::string name;  // empty: by index
    int index;
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of UnknownScene.
void PrintTo(const UnknownScene& c, std::ostream* os) {
    *os << (c.name.empty() ? std::to_string(c.index) : c.name);
}

class UnknownSceneTest : public SceneManagerTest, public ::testing::WithParamInterface<UnknownScene> {};

// The first request logs one error, then the log is cleared, and the second request and the
// loadAsync() log two more. Clearing the log does not touch failedLoads(), which ends at 1 + 2 =
// 3.
TEST_P(UnknownSceneTest, IsOneErrorLineAndChangesNothing) {
    const UnknownScene& c = GetParam();
    auto request = [&] { c.name.empty() ? SceneManager::load(c.index) : SceneManager::load(c.name); };
    SceneManager::load("Runway");
    request();  // does not undo the valid request before it
    // Checked before any frame runs: an unknown scene is reported by the call itself, not when the
    // load would have been carried out.
    EXPECT_EQ(Log::errorCount(), 1u);
    EXPECT_TRUE(Log::containsError("SCENE: " + c.message)) << Log::lines().back().text;
    frame();
    EXPECT_EQ(SceneManager::activeScene().name, "Runway");

    const SceneInfo runway = SceneManager::activeScene();
    const std::size_t objects = Runtime::objects().size();
    Log::clear();
    request();
    auto op = c.name.empty() ? SceneManager::loadAsync(c.index) : SceneManager::loadAsync(c.name);
    ASSERT_NE(op, nullptr);
    // Two frames, as many as a valid async load needs, so that a late change would show.
    frame();
    frame();
    EXPECT_EQ(Log::errorCount(), 2u);
    EXPECT_EQ(SceneManager::activeScene().handle, runway.handle);
    EXPECT_EQ(Runtime::objects().size(), objects);
    // No scene will ever come for it, and whoever waits is told so at once.
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_EQ(SceneManager::failedLoads(), 3);
    EXPECT_NE(SceneManager::lastFailure().find(c.message), std::string::npos);
    EXPECT_NE(SceneManager::takeLoadFailure().find(c.message), std::string::npos);
}

// With five scenes the valid indices are 0 to 4, so 5 is the first past the end and -1 the first
// before the start. The 0 beside "Nowhere" is not read.
INSTANTIATE_TEST_SUITE_P(
    Requests, UnknownSceneTest,
    ::testing::Values(UnknownScene{"Nowhere", 0, "no scene named \"Nowhere\" in the build list"},
                      UnknownScene{"", 5, "no scene at build index 5 (the build list holds 5)"},
                      UnknownScene{"", -1, "no scene at build index -1"}));

// A scene the build list knows but whose load fails, with a piece of the text expected in the
// failure.
struct FailingScene {
    const char* name;
    const char* message;
};

void PrintTo(const FailingScene& c, std::ostream* os) {
    *os << c.name;
}

class FailingSceneTest : public SceneManagerTest, public ::testing::WithParamInterface<FailingScene> {};

// Unlike an unknown scene, these requests are accepted and fail only within the frame. The
// unchanged handle and object count, together with an empty event list, show that the old scene
// was not torn down and rebuilt and that no objects of the failed one stayed behind.
TEST_P(FailingSceneTest, KeepsTheOldSceneAndReportsTheFailureOnce) {
    const FailingScene& c = GetParam();
    const SceneInfo before = SceneManager::activeScene();
    const std::size_t objectsBefore = Runtime::objects().size();
    int changes = 0;
    SceneManager::onSceneChanged([&] { ++changes; });

    SceneManager::load(c.name);
    frame();
    EXPECT_EQ(SceneManager::activeScene().name, "Hangar");
    EXPECT_EQ(SceneManager::activeScene().handle, before.handle);
    EXPECT_EQ(Runtime::activeScene(), before.handle);
    EXPECT_EQ(Runtime::objects().size(), objectsBefore);
    EXPECT_NE(probeAt("Crew"), nullptr);
    EXPECT_EQ(at("Apron"), nullptr);
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_EQ(changes, 0);

    EXPECT_EQ(Log::errorCount(), 1u);
    // takeLoadFailure() hands the text over and clears it, so the result is kept in a variable;
    // the second call below must come back empty.
    const std::string failure = SceneManager::takeLoadFailure();
    EXPECT_NE(failure.find(c.message), std::string::npos) << failure;
    EXPECT_NE(failure.find(std::string(c.name) + ".json"), std::string::npos) << failure;
    EXPECT_TRUE(Log::containsError(failure));
    EXPECT_TRUE(SceneManager::takeLoadFailure().empty());

    // Objects made from now on still go into the old scene.
    EXPECT_EQ(GameObject::create("Late")->scene(), before.handle);
}

// Three ways to fail: a component field its type does not have, a file that is not there, and a
// file whose own scene name disagrees with its build list entry.
INSTANTIATE_TEST_SUITE_P(
    Files, FailingSceneTest,
    ::testing::Values(FailingScene{"Broken", "Fuel: Probe.litres: unknown field"},
                      FailingScene{"Missing", "no such file"},
                      FailingScene{"Misnamed",
                                   "named \"Elsewhere\" but the build list calls it \"Misnamed\""}));

// isDone() says that the operation is over, not that it worked; failed() tells the two apart.
TEST_F(SceneManagerTest, AFailedAsyncLoadIsOverAndKeepsTheOldScene) {
    auto op = SceneManager::loadAsync("Broken");
    frame();
    frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_EQ(SceneManager::activeScene().name, "Hangar");
    EXPECT_EQ(SceneManager::failedLoads(), 1);
    EXPECT_NE(SceneManager::lastFailure().find("Broken.json"), std::string::npos);
    // Taking the failure does not clear lastFailure(), and failedLoads() keeps its count through
    // the good load below.
    EXPECT_NE(SceneManager::takeLoadFailure().find("Probe.litres"), std::string::npos);
    EXPECT_FALSE(SceneManager::lastFailure().empty()) << "kept for screens that look later";

    auto good = SceneManager::loadAsync("Runway");
    frame();
    frame();
    EXPECT_TRUE(good->isDone());
    EXPECT_FALSE(good->failed());
    EXPECT_EQ(SceneManager::failedLoads(), 1);
}

// Listeners run in the order they were added, and by then the new scene is active and its objects
// can be found. loadNow() calls them before it returns, so no frame follows it here.
TEST_F(SceneManagerTest, ListenersRunAfterEachChange) {
    std::vector<std::string> seen;
    SceneManager::onSceneChanged([&] { seen.push_back(SceneManager::activeScene().name); });
    SceneManager::onSceneChanged([&] { seen.push_back(at("Strip") ? "strip" : "no strip"); });
    SceneManager::load("Runway");
    EXPECT_TRUE(seen.empty());
    frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"Runway", "strip"}));
    std::string error;
    ASSERT_TRUE(SceneManager::loadNow("Hangar", error)) << error;
    EXPECT_EQ(seen, (std::vector<std::string>{"Runway", "strip", "Hangar", "no strip"}));
}

// Services prepare for a scene once it is complete: after every awake and onEnable of the new
// objects, before any start, and only for loads that put a scene in place.
TEST_F(SceneManagerTest, ServicesHearEachCompletedLoadBeforeAnyStart) {
    // Writes into the same event list as the probes, which puts its calls in order with their
    // onEnable and start.
    struct Preparer final : FrameService {
        void sceneLoaded() override { events().push_back("prepared:" + SceneManager::activeScene().name); }
    } preparer;
    Runtime::addService(&preparer);
    SceneManager::load("Runway");
    frame();
    SceneManager::load("Broken");
    frame();
    auto op = SceneManager::loadAsync("Hangar");
    frame();
    EXPECT_FALSE(op->isDone());
    frame();
    std::string error;
    EXPECT_FALSE(SceneManager::loadNow("Missing", error));
    // The preparer lives on this test's stack, so the runtime must let go of it before the test
    // returns.
    Runtime::removeService(&preparer);
    // Taking empties the list, so it is taken once; the filter and the index lookup both work on
    // this copy.
    const Events heard = takeEvents();
    const Events prepared = [&] {
        Events only;
        for (const std::string& e : heard)
            if (e.starts_with("prepared:")) only.push_back(e);
        return only;
    }();
    EXPECT_EQ(prepared, (Events{"prepared:Runway", "prepared:Hangar"}));
    // Gives the position of the first match. SetUp has already drained the start of the first
    // Hangar, so "hangar:start" can only come from the async load.
    const auto index = [&](const std::string& e) {
        const auto at = std::find(heard.begin(), heard.end(), e);
        EXPECT_NE(at, heard.end()) << e;
        return at - heard.begin();
    };
    // beacon is the last to be enabled and runway the first to start, so these two comparisons
    // cover the other objects of the scene as well.
    EXPECT_LT(index("beacon:onEnable"), index("prepared:Runway"));
    EXPECT_LT(index("prepared:Runway"), index("runway:start"));
    EXPECT_LT(index("prepared:Hangar"), index("hangar:start"));
}

TEST_F(SceneManagerTest, LoadNowTakesANameAnIndexOrAFile) {
    std::string error;
    ASSERT_TRUE(SceneManager::loadNow("1", error)) << error;
    EXPECT_EQ(SceneManager::activeScene().name, "Runway");
    EXPECT_EQ(SceneManager::activeScene().buildIndex, 1);

    ASSERT_TRUE(SceneManager::loadNow(fixtureFile("scenes/Hangar.json").string(), error)) << error;
    EXPECT_EQ(SceneManager::activeScene().name, "Hangar");
    EXPECT_EQ(SceneManager::activeScene().buildIndex, 0);  // the build list's own file

    ASSERT_TRUE(SceneManager::loadNow("scenes/Hangar.json", error)) << error;  // under the content folder
    EXPECT_EQ(SceneManager::activeScene().name, "Hangar");
    EXPECT_FALSE(SceneManager::loadNow("../scene/scenes/Hangar.json", error))
        << "only inside the content folder";

    // Round is loaded from its path alone; a scene outside the build list gets index -1.
    ASSERT_TRUE(SceneManager::loadNow(fixtureFile("scenes/Round.json").string(), error)) << error;
    EXPECT_EQ(SceneManager::activeScene().name, "Round");
    EXPECT_EQ(SceneManager::activeScene().buildIndex, -1);
    EXPECT_NE(at("Ship"), nullptr);
    EXPECT_EQ(at("Strip"), nullptr);
    EXPECT_NE(at("Keeper"), nullptr);

    // 42 lies beyond the five entries of the build list. Each refusal leaves the same text in
    // error and in takeLoadFailure().
    for (const char* unknown : {"Nope", "42", ""}) {
        EXPECT_FALSE(SceneManager::loadNow(unknown, error)) << unknown;
        EXPECT_NE(error.find("no scene"), std::string::npos) << error;
        EXPECT_EQ(SceneManager::takeLoadFailure(), error);
    }
    EXPECT_FALSE(SceneManager::loadNow("Broken", error));
    EXPECT_NE(error.find("Probe.litres"), std::string::npos) << error;
    EXPECT_EQ(SceneManager::activeScene().name, "Round");
    EXPECT_NE(at("Ship"), nullptr);
}

// Were the Runway request still pending, the frame would carry it out and replace Hangar.
TEST_F(SceneManagerTest, LoadNowDropsLoadsAskedForBeforeIt) {
    SceneManager::load("Runway");
    std::string error;
    ASSERT_TRUE(SceneManager::loadNow("Hangar", error)) << error;
    frame();
    EXPECT_EQ(SceneManager::activeScene().name, "Hangar");
}

// The request and the listener are both set up before reset(), so that both are there to be
// forgotten.
TEST_F(SceneManagerTest, ResetForgetsTheSceneAndPendingLoads) {
    SceneManager::load("Runway");
    int changes = 0;
    SceneManager::onSceneChanged([&] { ++changes; });
    SceneManager::reset();
    frame();
    EXPECT_EQ(SceneManager::activeScene().name, "");
    EXPECT_EQ(SceneManager::activeScene().buildIndex, -1);
    EXPECT_EQ(at("Strip"), nullptr);
    std::string error;
    // A successful loadNow() calls the listeners, so a count of 0 after it shows that reset()
    // dropped this one. The build list still answers, as Runway is found by name.
    ASSERT_TRUE(SceneManager::loadNow("Runway", error)) << error;
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace sky::test
