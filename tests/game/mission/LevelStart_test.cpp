// Level start, the opening sequence and the leaving buttons of the level manager.
#include "engine/render/SmoothFollow.h"
#include "engine/render/SmoothLookAt.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/flight/BlastExplosion.h"
#include "game/menus/MainMenuManager_AP.h"
#include "tests/game/mission/LevelFixture.h"
#include "tests/support/CaseNames.h"

namespace sky::test {
namespace {

using LevelStartTest = LevelTest;

// Each static is first set against the value expected after the start, so one that the start
// leaves alone fails here. IsHelipnl is the exception: it goes in true and has to stay true.
TEST_F(LevelStartTest, LevelStartClearsWhatAFormerLevelLeftAndReadsTheBalances) {
    // What a failed level before this one left behind.
    GameManager_AP::isPause = true;
    GameManager_AP::isFailed = true;
    GameManager_AP::isComplete = true;
    GameManager_AP::isLevel_Continue = true;
    GameManager_AP::isLevelShow = true;
    GameManager_AP::end_fuel_once = true;
    GameManager_AP::ad_bonus_health = false;
    GameManager_AP::sprite_obj_count = 4;
    GameManager_AP::current_Level_unlocked = 6;
    GameManager_AP::IsHelipnl = true;
    BlastExplosion::blast = true;
    // A former level can be left while time stands still. The start has to bring the scale back to
    // 1, or the new level would open frozen.
    Time::setTimeScale(0);
    Prefs::setInt(keys::p_Cash, 4321);
    load();
    // Asserted between load() and the first frame(), so these effects have to come from creation
    // and not from a later step.
    EXPECT_EQ(Screen::sleepTimeout(), Screen::NeverSleep);
    EXPECT_EQ(Prefs::getInt(keys::level_played), 0) << "written at creation when absent";
    // The zero above does not prove a write by itself; the key has to exist too.
    EXPECT_TRUE(Prefs::hasKey(keys::level_played));
    frame();

    EXPECT_FALSE(GameManager_AP::isPause);
    EXPECT_FALSE(GameManager_AP::isFailed);
    EXPECT_FALSE(GameManager_AP::isComplete);
    EXPECT_FALSE(GameManager_AP::isLevel_Continue);
    EXPECT_FALSE(GameManager_AP::isLevelShow);
    EXPECT_FALSE(GameManager_AP::end_fuel_once);
    EXPECT_TRUE(GameManager_AP::ad_bonus_health);
    EXPECT_EQ(GameManager_AP::sprite_obj_count, 0);
    EXPECT_EQ(GameManager_AP::current_Level_unlocked, 1);
    EXPECT_TRUE(GameManager_AP::IsHelipnl) << "only the main menu clears it";
    EXPECT_FALSE(BlastExplosion::blast);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(GameManager_AP::instance.get(), manager);

    EXPECT_TRUE(heli->enabled()) << "the chosen aircraft's controller";
    EXPECT_EQ(manager->player.get(), object("Aircraft"));
    EXPECT_TRUE(object("Panels/Fuel")->getComponent<AudioSource>()->mute);
    EXPECT_FALSE(shown("Panels/Loading"));
    EXPECT_EQ(text("Panels/LevelText"), "1");
    EXPECT_EQ(manager->th_Slider.get(), throttle);

    // The two balances take different paths here: cash is copied from the stored 4321, while the
    // life balance has no stored value, so 100000 goes both into index and back into the
    // preferences.
    EXPECT_EQ(GameManager_AP::score, 4321);
    EXPECT_EQ(GameManager_AP::index, 100000) << "a missing life balance is written with the default";
    EXPECT_EQ(Prefs::getInt(keys::health_Index), 100000);
}

// The balances the other way round: life is stored and read as it is, and cash is absent, so the
// 777 already in score has to survive the start instead of dropping to zero.
TEST_F(LevelStartTest, AStoredLifeBalanceAndAMissingCashBalance) {
    Prefs::setInt(keys::health_Index, 30000);
    GameManager_AP::score = 777;
    load();
    frame();
    EXPECT_EQ(GameManager_AP::index, 30000);
    EXPECT_EQ(GameManager_AP::score, 777) << "cash is only read when it is stored";
}

struct PlaneNumberCase {
    const char* name;
    int plane;
};

class OutsideCollectionTest : public LevelStartTest, public ::testing::WithParamInterface<PlaneNumberCase> {};

// Six selects nothing only with the collection that load() brings by default;
// NumberSixOnlyTakesTheObject fills that slot and the same number then finds an aircraft. Minus
// one covers the lower end, which a check against the size alone would let through.
TEST_P(OutsideCollectionTest, AnAircraftNumberOutsideTheCollectionSelectsNothing) {
    const PlaneNumberCase& k = GetParam();
    const int plane = k.plane;
    // Has to be set before load(), because the level chooses its aircraft while it starts.
    MainMenuManager_AP::plane_number = plane;
    load();
    frame();
    // The controller, player and hel are checked together so that a half-made selection fails as
    // well.
    EXPECT_FALSE(heli->enabled());
    EXPECT_EQ(manager->player.get(), nullptr);
    EXPECT_EQ(manager->hel.get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Numbers, OutsideCollectionTest,
                         ::testing::Values(PlaneNumberCase{"six", 6}, PlaneNumberCase{"nine", 9},
                                           PlaneNumberCase{"minus one", -1}),
                         CaseName());

TEST_F(LevelStartTest, NumberSixOnlyTakesTheObject) {
    MainMenuManager_AP::plane_number = 6;
    load([](Json& doc) {
        Json list = Json::array();
        // Slots 0 to 5 stay null, which puts the aircraft at zero-based index 6. A lookup that is
        // off by one finds null and fails.
        for (int i = 0; i < 6; ++i) list.push_back(nullptr);
        list.push_back({{"ref", "Aircraft"}});
        componentIn(doc, "Level", "GameManager_AP")["Player_Collection"] = list;
    });
    frame();
    EXPECT_EQ(manager->player.get(), object("Aircraft"));
    // The object is taken but its controller stays off, unlike the default choice in the first
    // test, where heli ends up enabled.
    EXPECT_FALSE(heli->enabled());
}

// The waits bracket each moment: the panels are still hidden after 0.4 s and shown by 0.6 s, and
// the route cue is silent at 0.6 s but has played once by 1.1 s. The single frame() before them
// adds a little to each time.
TEST_F(LevelStartTest, PlainOpeningHandsOverAtHalfASecond) {
    load(levelField("current_Level", 3));  // a classic level whose fee is not due: it begins
    frame();
    EXPECT_TRUE(manager->isPlaying);
    runFor(0.4f);
    EXPECT_FALSE(shown("Panels/GamePlay"));
    EXPECT_FALSE(shown("Panels/JoyStick"));
    runFor(0.2f);
    EXPECT_TRUE(shown("Panels/GamePlay"));
    EXPECT_TRUE(shown("Panels/JoyStick"));
    EXPECT_TRUE(object("Panels/GamePlay")->getComponent<Animation>()->isPlaying("game_play"));
    EXPECT_EQ(plays("increase_speed"), 1);
    EXPECT_EQ(plays("follow_route_line"), 0);
    runFor(0.5f);
    EXPECT_EQ(plays("follow_route_line"), 1);
}

// The running times are 11.9, 12.1, 15.4 and 15.6 s, so each switch of the camera is caught within
// 0.2 s. No frame() runs before the first wait, as it would shift all four.
TEST_F(LevelStartTest, EmergencyLandingSwitchesTheMainCameraOffAtTwelveAndOnAtFifteenAndAHalf) {
    load([](Json& doc) {
        componentIn(doc, "Level", "GameManager_AP")["current_Level"] = 3;
        componentIn(doc, "Level", "GameManager_AP")["isEmergencylanding"] = true;
    });
    Camera* main = object("Main Camera")->getComponent<Camera>();
    // A step of 0.05 s puts about two steps on either side of each switch, which leaves room for
    // rounding in the summed time.
    const float dt = 0.05f;
    runFor(11.9f, dt);
    EXPECT_TRUE(main->enabled());
    runFor(0.2f, dt);
    EXPECT_FALSE(main->enabled());
    EXPECT_FALSE(shown("Panels/GamePlay"));
    runFor(3.3f, dt);
    EXPECT_FALSE(shown("Panels/JoyStick"));
    runFor(0.2f, dt);
    EXPECT_TRUE(main->enabled());
    EXPECT_TRUE(shown("Panels/GamePlay"));
    EXPECT_TRUE(shown("Panels/JoyStick"));
}

struct FeeFreeCase {
    const char* name;
    int level;
};

class FeeFreeOpeningTest : public LevelStartTest, public ::testing::WithParamInterface<FeeFreeCase> {};

TEST_P(FeeFreeOpeningTest, LevelsWithoutAFeeLeaveTheOpeningToTheScene) {
    const FeeFreeCase& k = GetParam();
    const int level = k.level;
    load([=](Json& doc) {
        componentIn(doc, "Level", "GameManager_AP")["current_Level"] = level;
        // Stored as false so that a manager starting the level by itself would be seen turning it
        // true.
        componentIn(doc, "Level", "GameManager_AP")["isPlaying"] = false;
    });
    // Two seconds is well past the half second at which the plain opening shows its panels and the
    // later route cue, so silence here means that no opening ran.
    runFor(2);
    EXPECT_FALSE(manager->isPlaying);
    EXPECT_FALSE(shown("Panels/GamePlay"));
    EXPECT_EQ(text("Panels/LifeHealth"), "-");
    EXPECT_EQ(plays("follow_route_line"), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, FeeFreeOpeningTest,
                         ::testing::Values(FeeFreeCase{"mission 1", 1}, FeeFreeCase{"level 8", 8}),
                         CaseName());

TEST_F(LevelStartTest, CameOnTurnsTheOpeningCameraFromLookingToFollowing) {
    load();
    frame();
    GameObject* cam = object("StartCam");
    manager->callMethod("came_on");
    EXPECT_FALSE(cam->getComponent<SmoothLookAt>()->enabled());
    EXPECT_TRUE(cam->getComponent<SmoothFollow>()->enabled());
}

TEST_F(LevelStartTest, SceneEntryPointsForTheSeagullLevel) {
    load();  // level 1: the scene's content opens it
    frame();
    manager->time_scale_down();
    EXPECT_EQ(Time::timeScale(), 0.5f);
    // Put back to normal speed before the wait, so that the halved scale has no part in the 8 s
    // timing.
    Time::setTimeScale(1);
    manager->segull_camera();
    // 7.9 s and then 8.1 s bracket the hand-over of the seagull camera at 8 s.
    runFor(7.9f);
    EXPECT_FALSE(shown("Panels/GamePlay"));
    runFor(0.2f);
    EXPECT_TRUE(shown("Panels/GamePlay"));
    EXPECT_TRUE(shown("Panels/JoyStick"));
}

struct LeavingCase {
    const char* name;  // the method
    // The value isLevel_Continue must have afterwards. A true here also asks for the check that
    // the pause was lifted.
    bool continueFlag;
    bool levelShow;
    bool hidesAlert;
};

class LeavingButtonTest : public LevelStartTest, public ::testing::WithParamInterface<LeavingCase> {};

// The level is paused, time is stopped and the alert is showing before the button is pressed, so
// each of these has something to change.
TEST_P(LeavingButtonTest, LeavingButtonsAskTheLoadingSliderForTheirScene) {
    const LeavingCase& k = GetParam();
    const LeavingCase& c = k;
    load(levelField("menuLevelNumber", 8));
    frame();
    setShown("HUD/Alert", true);
    GameManager_AP::isPause = true;
    Time::setTimeScale(0);
    ASSERT_TRUE(manager->callMethod(c.name));
    // Comparing the whole list demands exactly one request; a button that asked twice would give
    // {8, 8}. The 8 is the menuLevelNumber set above, and onNextClick asks for it too.
    EXPECT_EQ(slider->requested, std::vector<int>{8});
    EXPECT_TRUE(shown("Panels/Loading"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(GameManager_AP::isLevel_Continue, c.continueFlag);
    EXPECT_EQ(GameManager_AP::isLevelShow, c.levelShow);
    EXPECT_EQ(shown("HUD/Alert"), !c.hidesAlert);
    // Only Continue is held to clearing isPause; for the other two buttons the flag is left
    // unchecked.
    if (c.continueFlag) {
        EXPECT_FALSE(GameManager_AP::isPause);
    }
    EXPECT_EQ(plays("buttonClickSound"), 1);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LeavingButtonTest,
                         ::testing::Values(LeavingCase{"Continue", true, false, false},
                                           LeavingCase{"onMenuClick", false, true, true},
                                           LeavingCase{"onNextClick", false, true, true}),
                         CaseName());

TEST_F(LevelStartTest, RestartReloadsTheLoadedSceneAndUnmutesTheEngine) {
    load();
    frame();
    object("Panels/GamePlay")->getComponent<AudioSource>()->mute = true;
    setShown("HUD/Alert", true);
    manager->onRestartClick();
    // The number comes from the scene that is loaded, not from a field of the level, so a restart
    // returns to whichever scene is running.
    EXPECT_EQ(manager->currentLevelNumber, SceneManager::activeScene().buildIndex);
    EXPECT_EQ(slider->requested, std::vector<int>{manager->currentLevelNumber});
    EXPECT_FALSE(shown("HUD/Alert"));
    EXPECT_TRUE(shown("Panels/Loading"));
    EXPECT_FALSE(object("Panels/GamePlay")->getComponent<AudioSource>()->mute);
}

TEST_F(LevelStartTest, PassThroughCueOnceWhenCloserThanSeventy) {
    load();
    frame();
    GameObject* plane = object("Aircraft");
    plane->transform().setPosition({0, 2, 130});  // exactly 70 from the square: not yet
    runFor(0.5f);
    EXPECT_EQ(plays("pass_through_squares"), 0);
    // One unit further along z brings the distance below 70. The comparison is strict: the
    // position before, at exactly 70, stayed silent.
    plane->transform().setPosition({0, 2, 131});
    runFor(0.5f);
    EXPECT_EQ(plays("pass_through_squares"), 1);
    // Almost at the square and still within range, so a count that stays at 1 shows that the cue
    // is latched and not merely tied to distance.
    plane->transform().setPosition({0, 2, 199});
    runFor(1);
    EXPECT_EQ(plays("pass_through_squares"), 1);
}

TEST_F(LevelStartTest, ThrottleHintPlaysUntilTheThrottleIsPushedAndNeverAgain) {
    load(levelField("isDemo_level", true));
    Animation* hud = object("Panels/GamePlay")->getComponent<Animation>();
    runFor(1.6f);
    EXPECT_TRUE(hud->isPlaying("throttle_slide"));
    throttle->setValue(0.6f);
    runFor(0.3f);
    EXPECT_EQ(Prefs::getInt(keys::Demo), 1);
    EXPECT_FALSE(shown("Panels/HandleAnim"));
    EXPECT_FALSE(shown("Panels/Hand"));
    EXPECT_FALSE(object("Panels/HandleAnim")->getComponent<Image>()->enabled());

    // A later level with the hint: it stays quiet.
    TearDown();
    // Running the fixture's steps by hand gives a second level within one test. Pointers from the
    // first level must not be used after this, which is why hud is fetched again once load() is
    // done.
    SetUp();
    // Written afresh, so this half does not depend on what SetUp keeps of the preferences.
    Prefs::setInt(keys::Demo, 1);
    load(levelField("isDemo_level", true));
    hud = object("Panels/GamePlay")->getComponent<Animation>();
    runFor(2);
    EXPECT_FALSE(hud->isPlaying("throttle_slide"));
    // The stored mark stops the animation but does not hide the hand; in the first half it was
    // pushing the throttle that hid it.
    EXPECT_TRUE(shown("Panels/Hand"));
}

TEST_F(LevelStartTest, MissingPanelsAreNamedInOneLineAndTheLevelStillRuns) {
    load([](Json& doc) {
        Json& fields = componentIn(doc, "Level", "GameManager_AP");
        fields.erase("failedDialogue");
        fields.erase("joyStick");
        fields.erase("squareCheckPoint");  // optional
    });
    frame();
    // Exact equality also proves that the third erased field, squareCheckPoint, is not reported.
    EXPECT_EQ(unexpectedErrors(), "GameManager_AP on Level: missing failedDialogue, joyStick\n");
    // The expected line has been checked and is dropped, so it does not count among later errors.
    Log::clear();
    // Failing is the path that would use the erased failedDialogue; the sound playing once shows
    // that the path gets through without the panel.
    GameManager_AP::isFailed = true;
    runFor(1);
    EXPECT_EQ(plays("mission_failed"), 1);
}

}  // namespace
}  // namespace sky::test
