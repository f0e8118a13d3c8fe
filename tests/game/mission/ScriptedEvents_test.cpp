// Storms, the seagull, the rescue drop, scenery triggers and the menu's story and level markers.
#include <filesystem>

#include "engine/physics/Rigidbody.h"
#include "engine/render/SmoothFollow.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/mission/ButtonTrigger.h"
#include "game/mission/EnterCalls.h"
#include "game/mission/LevelUnlocked.h"
#include "game/mission/Lvl5Scripts.h"
#include "game/mission/OneTimeButton.h"
#include "game/mission/SingleCalled.h"
#include "game/mission/StoryCompletion.h"
#include "game/mission/Thunder.h"
#include "game/mission/Thunder2.h"
#include "game/mission/city.h"
#include "game/mission/segal_mov.h"
#include "game/mission/triggerEnterRing.h"
#include "game/store/Store_Manager.h"
#include "tests/game/mission/LevelFixture.h"
#include "tests/support/CaseNames.h"

namespace sky::test {
namespace {

// Builds small scenes from JSON, or loads a whole level, and checks how scripted events change
// objects, sounds, stored state and the time scale. In the trigger tests a tagged body is put into
// a volume with enter, the clock is run to just before and just after a moment of interest, and
// leave takes the body out so that the next entry is a new one. The menu tests store a preference
// before loading and read what the components show after the first frame. The derived classes add
// case tables or a scene of their own on top of the same helpers.
class ScriptedEventsTest : public LevelTest {
  protected:
    /// A scene of the sound manager, `objects` and a small body ("Mover") that the test carries
    /// into trigger volumes.
    void loadEvents(Json objects) {
        for (const Json& o : soundObjects()) objects.push_back(o);
        // The body waits at z = -500, far from the volumes, and has no gravity, so it stays
        // wherever a test puts it. It is 1 unit wide and has a Rigidbody as well as a collider to
        // take part in trigger contacts.
        objects.push_back({{"name", "Mover"},
                           {"transform", {{"position", {0, 0, -500}}}},
                           {"components", Json::array({{{"type", "Rigidbody"}, {"useGravity", false}},
                                                       {{"type", "BoxCollider"}, {"size", {1, 1, 1}}}})}});
        loadScene(objects);
        giveClips();
        frame();
    }

    /// A trigger volume at `z` carrying `component` (with the other objects it names as children).
    static Json triggerAt(const std::string& name, float z, Json component, Json children = Json::array()) {
        // The box reaches 2 units to each side of its centre. Children are addressed through the
        // parent's name, so the child "Fire" of "Storm" is "Storm/Fire".
        return {
            {"name", name},
            {"transform", {{"position", {0, 0, z}}}},
            {"components",
             Json::array({{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {4, 4, 4}}}, component})},
            {"children", children}};
    }

    // For objects that an event is expected to show: they start inactive, so being shown later is
    // the event's doing.
    static Json hidden(const std::string& name) { return {{"name", name}, {"active", false}}; }
    static Json plain(const std::string& name) { return {{"name", name}}; }
    // The form in which a component's field names an object. Where a field needs a particular
    // component, the tests write the reference out with an added "component" entry.
    static Json ref(const std::string& path) { return {{"ref", path}}; }

    // The tag is set before the move, because the volumes choose their reaction by the tag of what
    // enters. Both the body and the named object must exist; a seagull strike removes the body,
    // after which this can't be called again.
    void enter(const char* path, const std::string& tag) {
        GameObject* mover = object("Mover");
        mover->setTag(tag);
        mover->transform().setPosition(object(path)->transform().position());
        frames(3);
    }
    // Returns the body to its starting place and runs three frames, so that the exit is handled
    // before the next enter.
    void leave() {
        object("Mover")->transform().setPosition({0, 0, -500});
        frames(3);
    }
    // A running total for the scene, so later checks in a test either add up the earlier claps or
    // compare with a count taken beforehand.
    int thunders() const { return plays("thunder_audio"); }
};

// ---- Thunder ----

TEST_F(ScriptedEventsTest, ThunderSwitchesCamerasFireAndAircraftPartsByTag) {
    // One volume carries the whole sequence, and its children start in mixed states: Cam2 and Col2
    // are on, the rest off. Each switch therefore shows as a change from a known state.
    loadEvents(Json::array(
        {triggerAt("Storm", 0,
                   {{"type", "Thunder"},
                    {"plane_col_2", ref("Storm/Col2")},
                    {"plane_col_3", ref("Storm/Col3")},
                    {"fire", ref("Storm/Fire")},
                    {"cam1", ref("Storm/Cam1")},
                    {"cam2", ref("Storm/Cam2")}},
                   {plain("Col2"), hidden("Col3"), hidden("Fire"), hidden("Cam1"), plain("Cam2")})}));
    enter("Storm", "Planecol");
    EXPECT_TRUE(shown("Storm/Cam1"));
    EXPECT_FALSE(shown("Storm/Cam2"));
    EXPECT_EQ(thunders(), 1);
    // 1.8 s plus the frames run by enter is still short of the 2 s delay; the next 0.3 s goes past
    // it.
    runFor(1.8f);
    EXPECT_TRUE(shown("Storm/Col2"));
    runFor(0.3f);
    EXPECT_FALSE(shown("Storm/Col2")) << "2 s after the strike";
    leave();

    // This tag swaps the cameras back. It plays one clap on entry and one 1 s later, so the total
    // goes from 1 to 2 and then to 3.
    enter("Storm", "fire");
    EXPECT_FALSE(shown("Storm/Cam1"));
    EXPECT_TRUE(shown("Storm/Cam2"));
    EXPECT_TRUE(shown("Storm/Fire"));
    EXPECT_TRUE(shown("Storm/Col3"));
    EXPECT_EQ(thunders(), 2);
    runFor(1.0f);
    EXPECT_EQ(thunders(), 3) << "a second clap after 1 s";
    runFor(1.0f);
    EXPECT_FALSE(shown("Storm/Col3"));
    EXPECT_TRUE(shown("Storm/Fire")) << "the fire stays";
    leave();

    // Turns off the camera left on by the previous tag and adds no clap.
    enter("Storm", "time2");
    EXPECT_FALSE(shown("Storm/Cam2"));
    EXPECT_EQ(thunders(), 3);
    leave();
    enter("Storm", "Untagged");
    EXPECT_EQ(thunders(), 3);
}

TEST_F(ScriptedEventsTest, BoltsShowForTheirTimeAndTheLongOneRollsFourTimesAtTwoSeconds) {
    loadEvents(Json::array({triggerAt("Bolts", 0,
                                      {{"type", "Thunder2"},
                                       {"thunder3", ref("Bolts/T3")},
                                       {"thunder4", ref("Bolts/T4")},
                                       {"thunder5", ref("Bolts/T5")},
                                       {"thunder6", ref("Bolts/T6")}},
                                      {hidden("T3"), hidden("T4"), hidden("T5"), hidden("T6")})}));
    // The long bolt runs on two delays: one clap on entry, four more at 2 s for a total of 5, and
    // hiding at 4 s. The waits land at about 1.9, 2.1, 3.9 and 4.1 s, on both sides of each
    // moment.
    enter("Bolts", "active3");
    EXPECT_TRUE(shown("Bolts/T3"));
    EXPECT_EQ(thunders(), 1);
    runFor(1.9f);
    EXPECT_EQ(thunders(), 1);
    runFor(0.2f);
    EXPECT_EQ(thunders(), 5) << "four together at 2 s";
    runFor(1.8f);
    EXPECT_TRUE(shown("Bolts/T3"));
    runFor(0.2f);
    EXPECT_FALSE(shown("Bolts/T3")) << "4 s";
    leave();

    struct Case {
        const char* tag;
        const char* bolt;
    };
    for (const Case c :
         {Case{"active4", "Bolts/T4"}, Case{"active5", "Bolts/T5"}, Case{"active6", "Bolts/T6"}}) {
        SCOPED_TRACE(c.tag);
        // The total already holds five claps from the long bolt and grows with each tag, so every
        // pass measures from its own start.
        const int before = thunders();
        enter("Bolts", c.tag);
        EXPECT_TRUE(shown(c.bolt));
        EXPECT_EQ(thunders(), before + 1);
        runFor(1.9f);
        EXPECT_TRUE(shown(c.bolt));
        // These bolts hide at 2 s, where the long one would roll, and the count must stay at one
        // clap more than before.
        runFor(0.2f);
        EXPECT_FALSE(shown(c.bolt));
        EXPECT_EQ(thunders(), before + 1);
        leave();
    }
}

// ---- Seagull ----

struct SeagullCase {
    const char* name;
    // Index into the bird's target list, which has entries 0 to 6; 7 points past its end.
    int plane;
    // Stored as the remaining life; at 0 the bird must not move.
    int life;
    bool moves;
};

class SeagullTest : public ScriptedEventsTest, public ::testing::WithParamInterface<SeagullCase> {};

TEST_P(SeagullTest, SeagullFliesAtFiveUnitsASecondTowardsTheTargetOfTheAircraftInUse) {
    const SeagullCase& c = GetParam();
    // Both values are set before the load, so they already hold in the bird's first frame.
    Store_Manager::plane_number = c.plane;
    Prefs::setInt(keys::health_Index, c.life);
    Json targets = Json::array();
    Json children = Json::array();
    // Target i lies at z = 10 + i, so the place where the bird stops tells which target it chose:
    // aircraft 6 must end at 16.
    for (int i = 0; i < 7; ++i) {
        children.push_back(
            {{"name", "T" + std::to_string(i)}, {"transform", {{"position", {0, 0, 10.0f + float(i)}}}}});
        targets.push_back({{"ref", "Targets/T" + std::to_string(i)}, {"component", "Transform"}});
    }
    loadEvents(
        Json::array({{{"name", "Targets"}, {"children", children}},
                     {{"name", "Bird"},
                      {"components", Json::array({{{"type", "segal_mov"}, {"target_obj", targets}}})}}}));
    Transform& bird = object("Bird")->transform();
    runFor(1, 0.05f);
    if (!c.moves) {
        EXPECT_EQ(bird.position(), Vec3(0, 0, 0));
        return;
    }
    // One second at 5 units a second covers 5 units. A single 0.05 s step is 0.25 units, so the
    // tolerance leaves room for one step more or less.
    EXPECT_NEAR(bird.position().z, 5.0f, 0.3f);
    // Six seconds would carry the bird 30 units, well beyond the farthest target, so an exact
    // match shows that it stops there and does not overshoot.
    runFor(5, 0.05f);
    EXPECT_EQ(bird.position(), Vec3(0, 0, 10.0f + float(c.plane))) << "lands exactly on the target";
}

INSTANTIATE_TEST_SUITE_P(Aircraft, SeagullTest,
                         ::testing::Values(SeagullCase{"aircraft 2", 2, 10000, true},
                                           SeagullCase{"aircraft 6, last life", 6, 1, true},
                                           SeagullCase{"no life left", 2, 0, false},
                                           SeagullCase{"no such aircraft", 7, 10000, false}),
                         CaseName());

TEST_F(ScriptedEventsTest, SeagullStrikeJoltsTheAircraftOnceAndRestoresTheView) {
    loadEvents(Json::array({
        triggerAt("Ring", 0,
                  {{"type", "triggerEnterRing"},
                   {"activate_SmokeTrail", ref("Smoke")},
                   {"segull_obj", ref("Feathers")},
                   {"main_camera", {{"ref", "Chase"}, {"component", "Camera"}}},
                   {"game_play", ref("HUD")},
                   {"joystick", ref("Pad")}}),
        hidden("Smoke"),
        plain("Feathers"),
        hidden("HUD"),
        hidden("Pad"),
        {{"name", "Chase"},
         {"components", Json::array({{{"type", "Camera"}, {"enabled", false}},
                                     {{"type", "SmoothFollow"}, {"enabled", false}}})}},
    }));
    // The feathers travel with the bird.
    GameObject* feathers = object("Feathers");
    // The feathers become a child of the body and would be removed together with it, unless the
    // strike detaches them first. Passing false keeps local values, and the next line then puts
    // them 1 unit above the bird.
    feathers->transform().setParent(&object("Mover")->transform(), false);
    feathers->transform().setLocalPosition({0, 1, 0});
    Time::setTimeScale(0.5f);  // the scene slowed the game down before the strike

    enter("Ring", "segull");
    EXPECT_EQ(object("Mover"), nullptr) << "the bird is gone";
    ASSERT_NE(object("Feathers"), nullptr) << "left behind at the root";
    // Detaching must keep the world position: the bird was at y = 0 and the feathers 1 above it.
    EXPECT_NEAR(object("Feathers")->transform().position().y, 1.0f, 1e-4f);
    EXPECT_TRUE(shown("Smoke"));
    EXPECT_TRUE(HeliController::isPlane_hitted);
    // The strike itself leaves the slowed time as it is; normal speed comes back after a delay.
    EXPECT_EQ(Time::timeScale(), 0.5f);
    runFor(1.0f);  // 0.5 s of game time
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(shown("HUD"));
    EXPECT_TRUE(shown("Pad"));
    // The view returns in two stages. Time, HUD and pad are back by now, while the chase camera is
    // still off.
    EXPECT_FALSE(object("Chase")->getComponent<Camera>()->enabled());
    // Time runs at full speed again, so this is 0.35 s of game time too. Within it the camera and
    // its follower come on, and the feathers and the ring are removed.
    runFor(0.35f);
    EXPECT_TRUE(object("Chase")->getComponent<Camera>()->enabled());
    EXPECT_TRUE(object("Chase")->getComponent<SmoothFollow>()->enabled());
    EXPECT_EQ(object("Feathers"), nullptr);
    EXPECT_EQ(object("Ring"), nullptr);
}

TEST_F(ScriptedEventsTest, ASecondSeagullAfterTheStrikeChangesNothing) {
    loadEvents(Json::array(
        {triggerAt("Ring", 0, {{"type", "triggerEnterRing"}, {"activate_SmokeTrail", ref("Smoke")}}),
         hidden("Smoke"),
         {{"name", "Bird2"},
          {"tag", "segull"},
          {"transform", {{"position", {0, 0, -300}}}},
          {"components", Json::array({{{"type", "Rigidbody"}, {"useGravity", false}},
                                      {{"type", "BoxCollider"}, {"size", {1, 1, 1}}}})}}}));
    enter("Ring", "segull");
    // The marks of the first strike are wiped by hand, so a second strike would show itself by
    // setting them again.
    setShown("Smoke", false);
    HeliController::isPlane_hitted = false;
    object("Bird2")->transform().setPosition({0, 0, 0});
    frames(3);
    // The first bird was removed by its strike, so this one still being there is part of the proof
    // that nothing happened.
    EXPECT_NE(object("Bird2"), nullptr);
    EXPECT_FALSE(shown("Smoke"));
    EXPECT_FALSE(HeliController::isPlane_hitted);
}

// ---- Rescue opening and water drop ----

class ButtonTriggerTest : public ScriptedEventsTest {
  protected:
    /// Loads the drop scene under a scene name of its own, as the build list would name it.
    void loadDrop(const std::string& sceneName) {
        // The volume's fields refer to objects in three places: UI for what the player sees, Plane
        // for the sound and the water, and the root for the cameras and the fire. The water hangs
        // 1 unit below a plane at height 40, which puts it at a world height of 39.
        Json objects = Json::array({
            triggerAt("Target", 0,
                      {{"type", "ButtonTrigger"},
                       {"Button", ref("UI/Button")},
                       {"Water_Supply", ref("Plane/Water")},
                       {"Checkpoint", ref("UI/Checkpoint")},
                       {"gameplay", ref("UI/Gameplay")},
                       {"CompCam", ref("CompCam")},
                       {"Fire", ref("Fire")},
                       {"startCAm", ref("StartCam")},
                       {"ObjectivePannal", ref("UI/Objective")},
                       {"AirplanSound", {{"ref", "Plane"}, {"component", "AudioSource"}}}}),
            {{"name", "UI"},
             {"children",
              Json::array(
                  {{{"name", "Button"}, {"active", false}, {"components", {{{"type", "OneTimeButton"}}}}},
                   hidden("Checkpoint"),
                   plain("Gameplay"),
                   hidden("Objective")})}},
            {{"name", "Plane"},
             {"transform", {{"position", {5, 40, 0}}}},
             {"components", Json::array({{{"type", "AudioSource"}, {"playOnAwake", false}}})},
             {"children",
              Json::array(
                  {{{"name", "Water"}, {"active", false}, {"transform", {{"position", {0, -1, 0}}}}}})}},
            hidden("CompCam"),
            plain("Fire"),
            hidden("StartCam"),
        });
        for (const Json& o : soundObjects()) objects.push_back(o);
        // The body is the player from the start but waits far away, so the drop button stays
        // hidden until a test moves it in.
        objects.push_back({{"name", "Mover"},
                           {"tag", "Player"},
                           {"transform", {{"position", {0, 0, -500}}}},
                           {"components", Json::array({{{"type", "Rigidbody"}, {"useGravity", false}},
                                                       {{"type", "BoxCollider"}, {"size", {1, 1, 1}}}})}});
        // The way a drop ends depends on the name of the active scene, so the scene goes through a
        // file that carries the wanted name and is then loaded like any other.
        const std::filesystem::path file =
            std::filesystem::path(::testing::TempDir()) / (sceneName + ".json");
        // The stream is a temporary that ends with this statement, so the file is written out and
        // closed before it is loaded.
        std::ofstream(file) << Json{{"name", sceneName}, {"objects", objects}}.dump();
        std::string error;
        // A failed ASSERT returns from the function it stands in, which is why this helper returns
        // void.
        ASSERT_TRUE(SceneManager::loadNow(file.string(), error)) << error;
        ASSERT_EQ(SceneManager::activeScene().name, sceneName);
        giveClips();
        // The plane's source gets a clip of its own, so that the end of the opening has something
        // to play.
        object("Plane")->getComponent<AudioSource>()->clip =
            AudioClip::fromSamples("engine", 1, 8000, tone());
        frame();
    }
};

TEST_F(ButtonTriggerTest, OpeningShowsTheObjectiveInNearlyFrozenTimeForSixRealSeconds) {
    loadDrop("Rescue_Level3");
    EXPECT_TRUE(shown("StartCam"));
    // The gameplay object is turned off by a frame run after the camera has come on, so one more
    // frame is needed before the check.
    frame();
    EXPECT_FALSE(shown("UI/Gameplay")) << "hidden while the opening camera is on";
    // The objective appears 4 s into the opening: 3.9 s is just too early and 0.2 s more is past
    // it.
    runFor(3.9f);
    EXPECT_FALSE(shown("UI/Objective"));
    runFor(0.2f);
    EXPECT_TRUE(shown("UI/Objective"));
    EXPECT_EQ(Time::timeScale(), ButtonTrigger::kObjectiveScale);
    // Time is almost stopped here, yet the wait runs in real seconds. 5.8 s stays inside the six
    // seconds and a further 0.4 s leaves them.
    runFor(5.8f);
    EXPECT_TRUE(shown("UI/Objective"));
    runFor(0.4f);
    EXPECT_FALSE(shown("UI/Objective"));
    EXPECT_FALSE(shown("StartCam"));
    EXPECT_TRUE(shown("UI/Gameplay"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The source has playOnAwake off, so the sound playing now was started at the end of the
    // opening.
    EXPECT_TRUE(object("Plane")->getComponent<AudioSource>()->isPlaying());
}

TEST_F(ButtonTriggerTest, TheButtonShowsOnlyWhileTheAircraftIsInside) {
    loadDrop("Rescue_Level3");
    // The player enters straight after the load, so the button works while the opening is still
    // running.
    enter("Target", "Player");
    EXPECT_TRUE(shown("UI/Button"));
    leave();
    EXPECT_FALSE(shown("UI/Button"));
}

// The level's drop button is spent by its tap: flying out and back in must not offer a second drop.
TEST_F(ButtonTriggerTest, ASpentButtonStaysHiddenOnTheNextEntry) {
    loadDrop("Rescue_Level3");
    enter("Target", "Player");
    ASSERT_TRUE(shown("UI/Button"));
    // The method is called by name, with no click on the button. From here the button hides at
    // once although the aircraft is still inside.
    ASSERT_TRUE(object("UI/Button")->getComponent<OneTimeButton>()->callMethod("spend", {}));
    EXPECT_FALSE(shown("UI/Button"));
    leave();
    enter("Target", "Player");
    EXPECT_FALSE(shown("UI/Button"));
    // The flag sits on the button's component and outlives the hiding, and it is what keeps the
    // second entry from showing the button.
    EXPECT_TRUE(object("UI/Button")->getComponent<OneTimeButton>()->spent);
}

struct DropCase {
    const char* name;   // the scene
    float putOutAfter;  // game seconds; 0: never
};

class DropEndTest : public ButtonTriggerTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropEndTest, TheDropEndsByTheSceneItIsIn) {
    const DropCase& c = GetParam();
    loadDrop(c.name);
    runFor(11);  // past the opening
    // Checked before the drop, because an opening still in progress would leave its own time scale
    // in force and upset the waits below.
    ASSERT_EQ(Time::timeScale(), 1.0f);
    ASSERT_TRUE(sendMessage(*object("Target"), "PerformWork") == 1);
    EXPECT_TRUE(shown("CompCam"));
    // Where the fire is never put out, the water is detached from the plane, so its path changes
    // from "Plane/Water" to "Water".
    EXPECT_TRUE(shown(c.putOutAfter == 0 ? "Water" : "Plane/Water"));
    EXPECT_TRUE(shown("UI/Checkpoint"));
    EXPECT_FALSE(shown("UI/Gameplay"));
    EXPECT_EQ(Time::timeScale(), ButtonTrigger::kDropScale);
    if (c.putOutAfter == 0) {
        EXPECT_EQ(object("Water")->transform().parent(), nullptr) << "the water stays where it was dropped";
        // The world height is kept on detaching: plane 40 plus local -1 gives 39.
        EXPECT_NEAR(object("Water")->transform().position().y, 39.0f, 1e-4f);
        // Long enough to show that no timer is running in this scene: both the fire and the water
        // are still there.
        runFor(10);
        EXPECT_TRUE(shown("Fire"));
        EXPECT_TRUE(shown("Water"));
        return;
    }
    // The delay runs in slowed game time while runFor counts real seconds, so it is divided by the
    // scale. At a scale of 0.5, for example, 2.6 game seconds would take 5.2 real ones.
    const float real = c.putOutAfter / ButtonTrigger::kDropScale;
    // The two waits end 0.1 s before and 0.1 s after the expected moment.
    runFor(real - 0.1f);
    EXPECT_TRUE(shown("Fire"));
    runFor(0.2f);
    EXPECT_FALSE(shown("Fire"));
    EXPECT_FALSE(shown("Plane/Water"));
    EXPECT_EQ(Time::timeScale(), ButtonTrigger::kDropScale) << "the slow motion stays";
    // The checkpoint follows the drop camera, so the test turns the camera off and gives the
    // component one frame to react.
    setShown("CompCam", false);
    frame();
    EXPECT_FALSE(shown("UI/Checkpoint")) << "hidden with the drop camera";
}

INSTANTIATE_TEST_SUITE_P(Scenes, DropEndTest,
                         ::testing::Values(DropCase{"Rescue_Level7New3", 2.6f},
                                           DropCase{"Rescue_Level5", 2.8f}, DropCase{"Rescue_Level7New2", 0}),
                         CaseName());

// ---- Scenery and level-ending triggers ----

struct CityCase {
    // The tag also names the test case.
    const char* name;  // the tag
    // The blocks expected to show, in rising order with a space after each, and empty when the tag
    // opens none.
    const char* shows;
};

class CityBlocksTest : public ScriptedEventsTest, public ::testing::WithParamInterface<CityCase> {};

TEST_P(CityBlocksTest, CityBlocksShowByTag) {
    const CityCase& c = GetParam();
    loadEvents(Json::array({triggerAt("Gate", 0,
                                      {{"type", "city"},
                                       {"city2", ref("C2")},
                                       {"city3", ref("C3")},
                                       {"city4", ref("C4")},
                                       {"city5", ref("C5")}}),
                            hidden("C2"), hidden("C3"), hidden("C4"), hidden("C5")}));
    enter("Gate", c.name);
    // Collecting the shown blocks into one string also catches a block that should have stayed
    // hidden.
    std::string list;
    for (const char* name : {"C2", "C3", "C4", "C5"})
        if (shown(name)) list += std::string(name) + " ";
    EXPECT_EQ(list, c.shows);
}

// Tags are matched with their case: "Dabba" opens C2 while "dabba" opens nothing. One tag,
// "City2", opens two blocks together.
INSTANTIATE_TEST_SUITE_P(Tags, CityBlocksTest,
                         ::testing::Values(CityCase{"Dabba", "C2 "}, CityCase{"city3", "C3 "},
                                           CityCase{"City2", "C4 C5 "}, CityCase{"Player", ""},
                                           CityCase{"dabba", ""}),
                         CaseName());

TEST_F(ScriptedEventsTest, TheFinishVolumeCompletesTheLevelWithoutALanding) {
    // This needs the whole level, since completion is recorded by the level manager and shown in
    // its panel. The volume is added at z = 60, away from where the aircraft starts.
    load([](Json& doc) {
        doc["objects"].push_back(
            {{"name", "Finish"},
             {"transform", {{"position", {0, 2, 60}}}},
             {"components",
              Json::array({{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {20, 20, 4}}},
                           {{"type", "Lvl5Scripts"}}})}});
        componentIn(doc, "Level", "GameManager_AP")["isPlaying"] = false;
    });
    frames(3);
    // Makes sure that the active controller is the aircraft of this level before it is moved into
    // the volume.
    ASSERT_EQ(HeliController::instance.get(), heli);
    object("Aircraft")->transform().setPosition({0, 2, 60});
    // The aircraft is simply placed in the volume and never lands; two seconds leave time for the
    // panel to come up.
    runFor(2);
    EXPECT_TRUE(GameManager_AP::isComplete);
    EXPECT_TRUE(shown("Panels/Complete"));
}

struct EnterCallsCase {
    const char* name;
    const char* entering;
    // With false, the calls are used up by the first matching entry.
    bool everyTime;
    bool firstEntry;   // the calls ran on the first entry
    bool secondEntry;  // ... and again after leaving and coming back
};

class EnterCallsTest : public ScriptedEventsTest, public ::testing::WithParamInterface<EnterCallsCase> {};

TEST_P(EnterCallsTest, CallsRunWhenTheTaggedObjectEnters) {
    const EnterCallsCase& c = GetParam();
    // The volume makes two kinds of call: SetActive names no component and goes to the object
    // itself with an argument, while time_scale goes to a named component on another object.
    loadEvents(Json::array({
        triggerAt("Volume", 0,
                  {{"type", "EnterCalls"},
                   {"everyTime", c.everyTime},
                   {"calls", Json::array({{{"target", ref("Flag")}, {"method", "SetActive"}, {"arg", true}},
                                          {{"target", ref("Strike")},
                                           {"component", "triggerEnterRing"},
                                           {"method", "time_scale"}}})}}),
        hidden("Flag"),
        hidden("HUD"),
        {{"name", "Strike"},
         {"components", Json::array({{{"type", "triggerEnterRing"}, {"game_play", ref("HUD")}}})}},
    }));
    // Time is slowed beforehand, so a call to time_scale shows as a return to 1 and a missing call
    // leaves 0.5.
    Time::setTimeScale(0.5f);
    enter("Volume", c.entering);
    EXPECT_EQ(shown("Flag"), c.firstEntry);
    EXPECT_EQ(shown("HUD"), c.firstEntry) << "a method of a component on another object";
    EXPECT_EQ(Time::timeScale(), c.firstEntry ? 1.0f : 0.5f);

    // The flag is hidden again so that a second run can be seen. The HUD is not reset, which is
    // why the second entry is judged by the flag alone.
    setShown("Flag", false);
    object("Mover")->transform().setPosition({0, 0, -500});
    frames(3);
    enter("Volume", c.entering);
    EXPECT_EQ(shown("Flag"), c.secondEntry);
}

// The last case repeats on every entry but uses the wrong tag, so the tag is what holds the calls
// back.
INSTANTIATE_TEST_SUITE_P(Entries, EnterCallsTest,
                         ::testing::Values(EnterCallsCase{"once", "Player", false, true, false},
                                           EnterCallsCase{"every time", "Player", true, true, true},
                                           EnterCallsCase{"other tag", "segull", true, false, false}),
                         CaseName());

TEST_F(ScriptedEventsTest, EnterCallsReachTheLevelManagerInAFlyingLevel) {
    // The calls name the level's own manager, so this runs in a full level with the aircraft
    // itself as the entering body.
    load([](Json& doc) {
        doc["objects"].push_back(
            {{"name", "GullWarning"},
             {"transform", {{"position", {0, 2, 60}}}},
             {"components",
              Json::array({{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {20, 20, 4}}},
                           {{"type", "EnterCalls"},
                            {"calls", Json::array({{{"target", {{"ref", "Level"}}},
                                                    {"component", "GameManager_AP"},
                                                    {"method", "time_scale_down"}},
                                                   {{"target", {{"ref", "Level"}}},
                                                    {"component", "GameManager_AP"},
                                                    {"method", "segull_camera"}}})}}})}});
    });
    frames(3);
    object("Aircraft")->transform().setPosition({0, 2, 60});
    frames(3);
    // The first call sets half speed, and the second must leave it in place.
    EXPECT_EQ(Time::timeScale(), 0.5f);
}

// ---- Main menu markers ----

struct StoryCase {
    const char* name;
    int stored;
    // The filled share of the gauge, from 0 to 1.
    float fill;
    const char* label;
    // Text expected in an error line: the number of levels passed along with the call to the menu.
    const char* logged;
};

class StoryGaugeTest : public ScriptedEventsTest, public ::testing::WithParamInterface<StoryCase> {};

// The stored number is one ahead of the levels counted, out of ten: 4 gives 3, so a fill of 0.3,
// "30%" and "3" in the log. A stored 0 counts as 0 and not as -1, and 11 fills the gauge.
TEST_P(StoryGaugeTest, StoryGaugeFillsByRescueLevelsReached) {
    const StoryCase& c = GetParam();
    // Stored before the load, because the gauge is checked after no more than the frame that
    // loadEvents runs.
    Prefs::setInt(keys::R_NewLevels, c.stored);
    loadEvents(Json::array({
        {{"name", "Menu"}, {"components", Json::array({{{"type", "MainMenuManager_AP"}}})}},
        {{"name", "Label"}, {"components", Json::array({{{"type", "RectTransform"}}, {{"type", "Text"}}})}},
        {{"name", "Gauge"},
         {"components", Json::array({{{"type", "RectTransform"}},
                                     {{"type", "Image"}},
                                     {{"type", "StoryCompletion"},
                                      {"text", {{"ref", "Label"}, {"component", "Text"}}},
                                      {"main", {{"ref", "Menu"}, {"component", "MainMenuManager_AP"}}}}})}},
    }));
    EXPECT_NEAR(object("Gauge")->getComponent<Image>()->fillAmount(), c.fill, 1e-6f);
    EXPECT_EQ(text("Label"), c.label);
    EXPECT_TRUE(Log::containsError(c.logged));
    // The rescue list belongs to the main menu, which another part of the game builds; until it
    // answers "Rescue_mode" the call by name is an error line.
    Log::clear();
}

INSTANTIATE_TEST_SUITE_P(Stored, StoryGaugeTest,
                         ::testing::Values(StoryCase{"none", 0, 0, "0%", "0"},
                                           StoryCase{"first", 1, 0, "0%", "0"},
                                           StoryCase{"fourth", 4, 0.3f, "30%", "3"},
                                           StoryCase{"past the end", 11, 1, "100%", "10"}),
                         CaseName());

struct MarkerCase {
    const char* name;
    int stored;
    // Index of the one marker that must show.
    int marker;  // -1: none
};

class LevelMarkerTest : public ScriptedEventsTest, public ::testing::WithParamInterface<MarkerCase> {};

// Two runs of missions share the markers. Up to 7 the cases fit stored minus 2, so 7 gives marker
// 5; from 8 on they fit stored minus 8, so 15 gives 7. Numbers 0, 1 and 30 show none.
TEST_P(LevelMarkerTest, LevelMarkerOfTheStoredMissionsLevel) {
    const MarkerCase& c = GetParam();
    Prefs::setInt(keys::NewLevels, c.stored);
    Json children = Json::array();
    Json refs = Json::array();
    // The markers start hidden, so one that shows was turned on by the component.
    for (int i = 0; i < 12; ++i) {
        children.push_back(hidden("M" + std::to_string(i)));
        refs.push_back(ref("Markers/M" + std::to_string(i)));
    }
    loadEvents(Json::array({{{"name", "Markers"},
                             {"children", children},
                             {"components", Json::array({{{"type", "LevelUnlocked"}, {"levels", refs}}})}}}));
    // Going through the whole list proves that no second marker shows; with -1 no index matches
    // and each must be hidden.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(shown(("Markers/M" + std::to_string(i)).c_str()), i == c.marker) << i;
}

INSTANTIATE_TEST_SUITE_P(Stored, LevelMarkerTest,
                         ::testing::Values(MarkerCase{"level 2", 2, 0}, MarkerCase{"level 8", 8, 0},
                                           MarkerCase{"level 7", 7, 5}, MarkerCase{"level 9", 9, 1},
                                           MarkerCase{"level 15", 15, 7}, MarkerCase{"level 1", 1, -1},
                                           MarkerCase{"level 0", 0, -1}, MarkerCase{"level 30", 30, -1}),
                         CaseName());

TEST_F(ScriptedEventsTest, TheModeButtonSwitchesThePadBetweenTiltAndButtons) {
    load([](Json& doc) {
        // The button finds the pad by this name, so the level's pad is renamed to match.
        objectIn(doc, "Pad")["name"] = "Single Joystick";
        doc["objects"].push_back({{"name", "ModeButton"},
                                  {"components", Json::array({{{"type", "RectTransform"}},
                                                              {{"type", "Image"}},
                                                              {{"type", "Button"}},
                                                              {{"type", "SingleCalled"}}})}});
    });
    frames(2);
    Button* button = object("ModeButton")->getComponent<Button>();
    // The mode is a static value that may start either way, so the test compares with what it
    // finds: one click must flip it and a second must bring it back.
    const bool before = Aircraft_Handle::tilt;
    button->click();
    EXPECT_TRUE(Log::contains("Button Clicked!"));
    EXPECT_EQ(Aircraft_Handle::tilt, !before);
    button->click();
    EXPECT_EQ(Aircraft_Handle::tilt, before);
}

TEST_F(ScriptedEventsTest, TheModeButtonWithoutAPadSaysSo) {
    // The scene holds the button but no pad, so the click must end in an error line naming the
    // missing object.
    loadEvents(Json::array({{{"name", "ModeButton"},
                             {"components", Json::array({{{"type", "RectTransform"}},
                                                         {{"type", "Image"}},
                                                         {{"type", "Button"}},
                                                         {{"type", "SingleCalled"}}})}}}));
    object("ModeButton")->getComponent<Button>()->click();
    EXPECT_TRUE(Log::containsError("no \"Single Joystick\""));
    Log::clear();
}

}  // namespace
}  // namespace sky::test
