// Pause and resume, completion with its reward table, and failure.
#include <limits>
#include <ostream>

#include "game/flight/BlastExplosion.h"
#include "game/flight/collisionDetect.h"
#include "game/flight/plane_activator.h"
#include "tests/game/mission/LevelFixture.h"
#include "tests/support/CaseNames.h"

namespace sky::test {
namespace {

using LevelEndTest = LevelTest;

// ---- Completion rewards, row by row ----

struct RewardRow {
    // Written straight into GameManager_AP::sprite_obj_count before the level completes, so no
    // pick-ups have to be flown through.
    int items;
    // Earnings for this level alone; the test adds the 5000 held at level start.
    int cash;
    // Stars visible right after the completion frame, before the first star sound is due.
    int stars;
    // Star sounds heard by 0.05, 0.15, 0.45, 0.55 and 0.8 s after completion.
    int starSoundsBy[5];
    // Added to the life balance stored when the level completes. The reward screen prints the same
    // number, which is why label repeats it as text.
    int life;
    const char* label;
};

class RewardTableTest : public LevelTest, public ::testing::WithParamInterface<RewardRow> {};

// Completes a level with a given item count and checks balances, panels and sounds. With 3 items
// the cash becomes 5000 + 3000 = 8000, overwriting the 123 stored in mid-level, while life becomes
// 50000 + 10000 = 60000, built on the value stored in mid-level. The two balances follow different
// rules, and the changes before completion tell them apart.
TEST_P(RewardTableTest, CompletionPaysCashAndLifeByItemsCollected) {
    const RewardRow& row = GetParam();
    Prefs::setInt(keys::p_Cash, 5000);
    Prefs::setInt(keys::health_Index, 40000);
    load(levelField("current_Level", 4));
    Prefs::setInt(keys::level_played, 9);  // no fee due, whatever the level
    // The preference was written after loading, so the manager's own field is set to match it.
    manager->level_played = 9;
    frame();
    GameManager_AP::sprite_obj_count = row.items;
    runFor(1);
    // Another part of the game changes both balances during the level.
    Prefs::setInt(keys::p_Cash, 123);
    Prefs::setInt(keys::health_Index, 50000);
    // A slowed clock makes the check for 1.0 below meaningful: completion has to restore normal
    // speed. Failure leaves the scale alone.
    Time::setTimeScale(0.6f);

    GameManager_AP::isComplete = true;
    frame();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Prefs::getInt(keys::p_Cash), 5000 + row.cash)
        << "the balance read at level start plus the earnings";
    EXPECT_EQ(GameManager_AP::score, 5000 + row.cash);
    EXPECT_EQ(Prefs::getInt(keys::health_Index), 50000 + row.life) << "the balance stored at completion";
    EXPECT_EQ(manager->current_score, row.cash);
    EXPECT_EQ(text("Panels/Complete/CashEarned"), std::to_string(row.cash));
    EXPECT_EQ(text("Panels/Complete/LifeCash"), row.label);
    EXPECT_EQ(GameManager_AP::current_Level_unlocked, 4);
    EXPECT_TRUE(GameManager_AP::IsHelipnl);
    EXPECT_TRUE(shown("Panels/Complete"));
    EXPECT_FALSE(shown("Panels/GamePlay"));
    EXPECT_FALSE(shown("Panels/JoyStick"));
    EXPECT_TRUE(engineSound().mute);
    EXPECT_EQ(plays("mission_complete"), 1);
    const char* stars[] = {"Panels/Complete/Star1", "Panels/Complete/Star2", "Panels/Complete/Star3"};
    // Stars are filled from the left, so a two-star row expects Star1 and Star2 shown and Star3
    // hidden.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(shown(stars[i]), i < row.stars) << stars[i];

    const float checks[] = {0.05f, 0.15f, 0.45f, 0.55f, 0.8f};
    float elapsed = 0;
    // The checkpoints count from completion but runFor takes a duration, so each pass runs just
    // the difference. At 60 frames a second the passes take 3, 6, 18, 6 and 15 frames, 48 in total
    // for 0.8 s.
    for (int i = 0; i < 5; ++i) {
        runFor(checks[i] - elapsed);
        elapsed = checks[i];
        EXPECT_EQ(plays("star_Sound"), row.starSoundsBy[i]) << "by " << checks[i] << " s";
    }
    // The closing sound must still be silent at 0.8 s and have played once by 1.0 s, after the
    // last star of a three-star row.
    EXPECT_EQ(plays("Welldone"), 0);
    runFor(0.2f);
    EXPECT_EQ(plays("Welldone"), 1);
    // The test leaves isComplete as it is, so two more seconds of frames would show a second
    // payment or a repeated sound.
    runFor(2);
    EXPECT_EQ(plays("mission_complete"), 1) << "processed once";
    EXPECT_EQ(Prefs::getInt(keys::p_Cash), 5000 + row.cash);
}

// Cash, stars and life step up at different counts: the fourth item adds a star and 10000 life but
// no cash, and the fifth adds 300 cash. Rows 7 and 12 repeat row 5, pinning the cap. Three-star
// rows also space their sounds wider, with the second star heard between 0.45 and 0.55 s instead
// of by 0.45 s.
INSTANTIATE_TEST_SUITE_P(Rows, RewardTableTest,
                         ::testing::Values(RewardRow{0, 1000, 1, {0, 1, 1, 1, 1}, 0, "0"},
                                           RewardRow{1, 1200, 1, {0, 1, 1, 1, 1}, 0, "0"},
                                           RewardRow{2, 1800, 2, {0, 1, 2, 2, 2}, 0, "0"},
                                           RewardRow{3, 3000, 2, {0, 1, 2, 2, 2}, 10000, "10000"},
                                           RewardRow{4, 3000, 3, {0, 1, 1, 2, 3}, 20000, "20000"},
                                           RewardRow{5, 3300, 3, {0, 1, 1, 2, 3}, 20000, "20000"},
                                           RewardRow{7, 3300, 3, {0, 1, 1, 2, 3}, 20000, "20000"},
                                           RewardRow{12, 3300, 3, {0, 1, 1, 2, 3}, 20000, "20000"}));

// ---- Balances at the top of the 32-bit range ----

struct TopRow {
    // Case description, printed by PrintTo when a row fails.
    const char* what;
    int cash;
    int life;
    // Selects the reward by the same table as above: 0 items earn 1000 cash, 3 earn 3000 cash and
    // 10000 life, 5 or more earn 3300 and 20000.
    int items;
    int cashAfter;
    int lifeAfter;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of TopRow. Without it a failing row would be printed as raw bytes.
void PrintTo(const TopRow& row, std::ostream* out) {
    *out << row.what;
}

constexpr int kMax = std::numeric_limits<int>::max();

class TopOfRangeTest : public LevelTest, public ::testing::WithParamInterface<TopRow> {};

// Checks that rewards saturate instead of wrapping to a negative balance. Starting at kMax - 500,
// five items earn 3300, which would pass the limit by 2800, so kMax is expected. Cash and life are
// limited separately: in that same row life still grows normally from 40000 to 60000.
TEST_P(TopOfRangeTest, TheRewardStopsAtTheLargestBalanceAndIsSavedSo) {
    const TopRow& row = GetParam();
    Prefs::setInt(keys::p_Cash, row.cash);
    Prefs::setInt(keys::health_Index, row.life);
    Prefs::setInt(keys::level_played, 9);
    load();
    manager->level_played = 9;
    frame();
    GameManager_AP::sprite_obj_count = row.items;
    GameManager_AP::isComplete = true;
    frame();
    EXPECT_EQ(Prefs::getInt(keys::p_Cash), row.cashAfter);
    // The score shown in the game has to be limited along with the saved balance, or the two would
    // disagree.
    EXPECT_EQ(GameManager_AP::score, row.cashAfter);
    EXPECT_EQ(Prefs::getInt(keys::health_Index), row.lifeAfter);
    EXPECT_TRUE(shown("Panels/Complete"));
}

// The rows put cash, life and then both near the limit. In the kMax - 1 row a reward of 10000 may
// add just 1.
INSTANTIATE_TEST_SUITE_P(Rows, TopOfRangeTest,
                         ::testing::Values(TopRow{"cash at the top", kMax, 40000, 0, kMax, 40000},
                                           TopRow{"cash just below the top", kMax - 500, 40000, 5, kMax,
                                                  60000},
                                           TopRow{"life at the top", 5000, kMax, 5, 8300, kMax},
                                           TopRow{"life just below the top", 5000, kMax - 1, 3, 8000, kMax},
                                           TopRow{"both at the top", kMax, kMax, 12, kMax, kMax}));

// ---- Completion and failure exclude each other ----

TEST_F(LevelEndTest, AfterCompletionAFailureIsNeverProcessed) {
    load();
    frame();
    GameManager_AP::isComplete = true;
    // This frame handles the completion before the failure flag goes up. Without it both flags
    // would arrive together, which is the separate case tested further down.
    frame();
    GameManager_AP::isFailed = true;
    // Two seconds is well past the half second after which a failure shows its panel, so a late
    // panel would be caught too.
    runFor(2);
    EXPECT_EQ(plays("mission_failed"), 0);
    EXPECT_FALSE(BlastExplosion::blast);
    EXPECT_FALSE(shown("Panels/Failed"));
    EXPECT_TRUE(shown("Panels/Complete"));
}

// Mirror of the test above: the failure is handled first, and the completion flag raised
// afterwards must bring neither sound, panel nor cash.
TEST_F(LevelEndTest, AfterFailureACompletionPaysNothing) {
    Prefs::setInt(keys::p_Cash, 5000);
    load();
    frame();
    GameManager_AP::isFailed = true;
    frame();
    GameManager_AP::isComplete = true;
    runFor(2);
    EXPECT_EQ(plays("mission_complete"), 0);
    EXPECT_EQ(Prefs::getInt(keys::p_Cash), 5000);
    EXPECT_FALSE(GameManager_AP::IsHelipnl);
    EXPECT_FALSE(shown("Panels/Complete"));
    EXPECT_TRUE(shown("Panels/Failed"));
}

// Both flags are raised between two frames, so the manager meets them together. Neither branch may
// win, and the sum of both sounds stays 0 for a whole second.
TEST_F(LevelEndTest, BothFlagsInOneFrameProcessNeither) {
    load();
    frame();
    GameManager_AP::isComplete = true;
    GameManager_AP::isFailed = true;
    runFor(1);
    EXPECT_EQ(plays("mission_complete") + plays("mission_failed"), 0);
}

// ---- Failure ----

struct FailureCase {
    const char* name;
    // Gauge position at the moment of failure; -1 is the empty tank, 5 a partly filled one.
    int fuelIndex;
    // Set when the mission timer ran out. It suppresses the fuel message even with an empty tank.
    bool timeOver;
    bool water;
    bool scenery;
    // When false, the manager's Wrong_Landing reference is removed from the document before
    // loading, and the failure has to be handled without that object.
    bool wrongLandingAssigned;
    bool fuelMessage;
    bool wrongLandingMessage;
};

class FailureMessageTest : public LevelEndTest, public ::testing::WithParamInterface<FailureCase> {};

// Sets up one cause of failure and checks which message appears. The causes are written after the
// first frame and before the flag, so they are in place when the next frame handles the failure.
// One frame is enough: the messages do not wait for the failure panel's half second.
TEST_P(FailureMessageTest, FailureChoosesItsMessage) {
    const FailureCase& c = GetParam();
    load([&](Json& doc) {
        if (!c.wrongLandingAssigned) componentIn(doc, "Level", "GameManager_AP").erase("Wrong_Landing");
    });
    frame();
    manager->fuel_index = c.fuelIndex;
    plane_activator::is_missionTimeOver = c.timeOver;
    collisionDetect::isWaterDetected = c.water;
    collisionDetect::environment_collision = c.scenery;
    GameManager_AP::isFailed = true;
    frame();
    EXPECT_EQ(shown("Panels/FuelEnd"), c.fuelMessage);
    EXPECT_EQ(shown("Panels/WrongLanding"), c.wrongLandingMessage);
}

// The rows fix the priority. An empty tank is considered before water, so that pair shows the fuel
// message alone. Water and scenery share the wrong-landing message, and a crash with neither shows
// no message.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailureMessageTest,
    ::testing::Values(FailureCase{"empty tank", -1, false, false, false, true, true, false},
                      FailureCase{"empty tank, timer's own message", -1, true, false, false, true, false,
                                  false},
                      FailureCase{"empty tank beats water", -1, false, true, false, true, true, false},
                      FailureCase{"water", 5, false, true, false, true, false, true},
                      FailureCase{"scenery", 5, false, false, true, true, false, true},
                      FailureCase{"scenery, no message object", 5, false, false, true, false, false, false},
                      FailureCase{"plain crash", 5, false, false, false, true, false, false}),
    CaseName());

TEST_F(LevelEndTest, FailureShowsThePanelHalfASecondLaterAndKeepsTheClock) {
    load();
    frame();
    // Any scale other than 1 shows that failure keeps the clock, and makes the panel delay
    // measurable in game time.
    Time::setTimeScale(0.6f);
    const int cashBefore = Prefs::getInt(keys::p_Cash);
    GameManager_AP::isFailed = true;
    frame();
    EXPECT_EQ(plays("mission_failed"), 1);
    EXPECT_TRUE(BlastExplosion::blast);
    EXPECT_FALSE(shown("Panels/GamePlay"));
    EXPECT_FALSE(shown("Panels/JoyStick"));
    EXPECT_TRUE(engineSound().mute);
    EXPECT_EQ(Time::timeScale(), 0.6f);
    // The delay runs on scaled time, so real durations are divided by the scale. 0.45 / 0.6 is
    // 0.75 s, or 45 frames, which advance the game by 0.45 s; the next 10 frames bring it to 0.55
    // s, past the half second.
    runFor(0.45f / 0.6f);
    EXPECT_FALSE(shown("Panels/Failed"));
    runFor(0.1f / 0.6f);
    EXPECT_TRUE(shown("Panels/Failed"));
    EXPECT_EQ(Prefs::getInt(keys::p_Cash), cashBefore);
    runFor(1);
    EXPECT_EQ(plays("mission_failed"), 1);
}

// ---- Pause and resume ----

TEST_F(LevelEndTest, BackKeyPausesAfterAFifthOfASecondAndResumesAtOnce) {
    load();
    frame();
    pressBack();
    EXPECT_TRUE(GameManager_AP::isPause);
    EXPECT_TRUE(shown("Panels/Pause"));
    EXPECT_FALSE(shown("Panels/JoyStick"));
    EXPECT_EQ(plays("buttonClickSound"), 1);
    // The panel appears in the frame of the key press, but the clock still runs and stops about
    // 0.2 s later.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    runFor(0.25f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    runFor(1);
    // The clock has stood still for a second by now, so the resume cannot depend on game time
    // passing. Everything below is expected within the frame that reads the key.
    pressBack();
    EXPECT_FALSE(GameManager_AP::isPause);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(shown("Panels/Pause"));
    EXPECT_TRUE(shown("Panels/JoyStick"));
    EXPECT_TRUE(shown("Panels/GamePlay"));
    EXPECT_TRUE(object("Panels/GamePlay")->getComponent<Animation>()->isPlaying("game_play"));
}

struct ResumePath {
    const char* name;
    // Chooses the pair of button handlers instead of two presses of the back key.
    bool byButton;
};

class QuickResumeTest : public LevelEndTest, public ::testing::WithParamInterface<ResumePath> {};

// Pausing leaves a clock stop pending for about 0.2 s. A resume after 0.1 s must prevent it, or
// the game would freeze with no pause panel up. The further half second runs well past the moment
// the stop was due.
TEST_P(QuickResumeTest, AResumeWithinAFifthOfASecondOfThePauseKeepsTheGameRunning) {
    const ResumePath& p = GetParam();
    load();
    frame();
    if (p.byButton)
        manager->onPauseClick();
    else
        pressBack();
    runFor(0.1f);
    if (p.byButton)
        manager->onResumeClick();
    else
        pressBack();
    runFor(0.5f);
    EXPECT_FALSE(GameManager_AP::isPause);
    EXPECT_EQ(Time::timeScale(), 1.0f) << "shown as running, so it must run";
}

INSTANTIATE_TEST_SUITE_P(Paths, QuickResumeTest,
                         ::testing::Values(ResumePath{"back key", false}, ResumePath{"buttons", true}),
                         CaseName());

TEST_F(LevelEndTest, EngineSoundFollowsTheButtonsButNotTheBackKey) {
    load();
    frame();
    AudioSource& engine = engineSound();
    // Starts from a known state, so that the following check shows the key press left the sound
    // alone.
    engine.mute = false;
    pressBack();
    EXPECT_FALSE(engine.mute) << "pausing by key leaves it";
    pressBack();
    // The second key press has resumed the game, so this click is a fresh pause and mutes the
    // engine.
    manager->onPauseClick();
    EXPECT_TRUE(engine.mute);
    pressBack();
    EXPECT_TRUE(engine.mute) << "resuming by key leaves it";
    manager->onPauseClick();
    manager->onResumeClick();
    EXPECT_FALSE(engine.mute);
}

TEST_F(LevelEndTest, ASecondPauseClickOnlyClearsTheFlag) {
    load();
    frame();
    manager->onPauseClick();
    // Lets the pending clock stop take effect, so the second click is tested on a fully paused
    // game.
    runFor(0.3f);
    ASSERT_EQ(Time::timeScale(), 0.0f);
    // Unmuted by hand so that the check below can tell the second click mutes the engine again.
    engineSound().mute = false;
    manager->onPauseClick();
    EXPECT_FALSE(GameManager_AP::isPause);
    EXPECT_TRUE(engineSound().mute);
    EXPECT_TRUE(shown("Panels/Pause"));
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

struct BackKeyCase {
    // The text also drives the test body, which compares it with fixed words. Renaming a case here
    // alone would leave its state unset, and the back key would then pause.
    const char* name;  // what is up: "alert", "countdown", "complete" or "failed"
};

class IgnoredBackKeyTest : public LevelEndTest, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(IgnoredBackKeyTest, BackKeyIsIgnoredWhileAPanelIsUpOrTheLevelHasEnded) {
    const BackKeyCase& k = GetParam();
    const char* c = k.name;
    load();
    frame();
    const std::string which = c;
    if (which == "alert") setShown("HUD/Alert", true);
    if (which == "countdown") setShown("Panels/FuelCounter", true);
    if (which == "complete") GameManager_AP::isComplete = true;
    if (which == "failed") GameManager_AP::isFailed = true;
    // Gives the manager a frame to handle the completion or failure before the key arrives.
    frame();
    pressBack();
    // A pause would stop the clock after 0.2 s, so half a second also reveals one that was merely
    // scheduled.
    runFor(0.5f);
    EXPECT_FALSE(GameManager_AP::isPause);
    EXPECT_FALSE(shown("Panels/Pause"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(States, IgnoredBackKeyTest,
                         ::testing::Values(BackKeyCase{"alert"}, BackKeyCase{"countdown"},
                                           BackKeyCase{"complete"}, BackKeyCase{"failed"}),
                         CaseName());

struct EndCase {
    const char* name;
    bool completion;
};

class EndDuringPauseTest : public LevelEndTest, public ::testing::WithParamInterface<EndCase> {};

// Raises an end flag while the clock is stopped. Ten paused frames must not handle it, nor may the
// resume click itself; the next frame does, and plays exactly one of the two sounds.
TEST_P(EndDuringPauseTest, AnEndSetDuringThePauseIsHandledOnTheFirstFrameAfterTheResume) {
    const EndCase& k = GetParam();
    const bool completion = k.completion;
    load();
    frame();
    pressBack();
    runFor(0.5f);
    if (completion)
        GameManager_AP::isComplete = true;
    else
        GameManager_AP::isFailed = true;
    frames(10);
    EXPECT_EQ(plays("mission_complete") + plays("mission_failed"), 0);
    manager->onResumeClick();
    EXPECT_EQ(plays("mission_complete") + plays("mission_failed"), 0);
    frame();
    EXPECT_EQ(plays("mission_complete"), completion ? 1 : 0);
    EXPECT_EQ(plays("mission_failed"), completion ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Ends, EndDuringPauseTest,
                         ::testing::Values(EndCase{"completion", true}, EndCase{"failure", false}),
                         CaseName());

TEST_F(LevelEndTest, BackKeyDuringTheFuelOfferDeclinesItInsteadOfPausing) {
    load();
    frame();
    setShown("HUD/FuelOffer", true);
    // Puts the game in the low-fuel stop by hand, the state in which the offer is made.
    GameManager_AP::end_fuel_once = true;
    // With the offer up, the back key acts like declining it: the offer closes, the countdown
    // opens and the fuel alarm is unmuted.
    pressBack();
    EXPECT_FALSE(GameManager_AP::isPause);
    EXPECT_FALSE(shown("Panels/Pause"));
    EXPECT_FALSE(shown("HUD/FuelOffer"));
    EXPECT_TRUE(shown("Panels/FuelCounter"));
    EXPECT_FALSE(object("Panels/Fuel")->getComponent<AudioSource>()->mute);
    // Brackets the two-second delay: still stopped after 1.9 s, released by 2.1 s. The clock has
    // to keep running for this, hence the time scale check.
    runFor(1.9f);
    EXPECT_TRUE(GameManager_AP::end_fuel_once);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    runFor(0.2f);
    EXPECT_FALSE(GameManager_AP::end_fuel_once) << "the aircraft flies again 2 s after declining";
}

}  // namespace
}  // namespace sky::test
