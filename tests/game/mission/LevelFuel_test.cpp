// Fuel steps, the low-fuel stop and the fuel offer; entry fees; life bonus and bundles.
#include <limits>

#include "engine/scene/SceneManager.h"
#include "tests/game/mission/LevelFixture.h"
#include "tests/support/CaseNames.h"

namespace sky::test {
namespace {

/// Counts the messages the level sends to the aircraft.
class FuelMessageProbe : public Behaviour {
  public:
    // Static, so tests can read the count without finding the component. It outlives a single test
    // and has to be cleared in SetUp.
    static inline int received = 0;
    void fuel_end_force() { ++received; }
    // The type name is what the scene document refers to, and the method name is what the level's
    // message looks up, so both strings must match their users.
    static void registerType() {
        TypeRegistry::add<FuelMessageProbe>("FuelMessageProbe")
            .method("fuel_end_force", &FuelMessageProbe::fuel_end_force)
            .staticField("received", &FuelMessageProbe::received);
    }
};

// Adds a message counter and a parked level to the common fixture, so fuel can be stepped by time
// or by hand.
class LevelFuelTest : public LevelTest {
  protected:
    void SetUp() override {
        // The base has to run first: it starts a fresh application and registers the types that
        // scenes need.
        LevelTest::SetUp();
        FuelMessageProbe::registerType();
        FuelMessageProbe::received = 0;
    }
    /// A level that never lets the aircraft move, so that only the fuel matters.
    void loadParked(const std::function<void(Json&)>& more = {}) {
        // Capturing by reference is fine here because load applies the patch before it returns.
        load([&](Json& doc) {
            componentIn(doc, "Level", "GameManager_AP")["isPlaying"] = false;
            // The probe hangs below the aircraft as a child, where the level's fuel message
            // reaches it.
            objectIn(doc, "Aircraft")["children"].push_back(
                {{"name", "Probe2"}, {"components", Json::array({{{"type", "FuelMessageProbe"}}})}});
            // Runs last, so a test can override the parked settings.
            if (more) more(doc);
        });
    }
    // Runs one fuel step by its method name, sparing the test the 50 s wait for the first and the
    // 15 s between later ones.
    void step() { ASSERT_TRUE(manager->callMethod("changeFuelImage")); }
};

// Follows the schedule with steps at 50, 65, 80 s and so on. The gauge goes from 11 to 2 in nine
// steps, the tenth triggers the low-fuel stop, and the steps at 200, 215 and 230 s take it to 1, 0
// and -1. The waits add up, so changing one shifts all the later checks.
TEST_F(LevelFuelTest, TimelineFromAFullTankToTheLowFuelStopAndFlyingAgain) {
    loadParked();
    frames(2);  // the aircraft, enabled by the level start, closes the throttle when it starts
    // Fuel burns only after the throttle has been opened, so this must come after the aircraft's
    // own start has closed it.
    throttle->setValue(0.4f);
    const float dt = 0.05f;
    // Stops 0.2 s short of the first step; the next 0.4 s crosses it. The same bracketing is used
    // for the 65 s step.
    runFor(49.8f, dt);
    EXPECT_EQ(fuelShown(), 11);
    runFor(0.4f, dt);
    EXPECT_EQ(fuelShown(), 10) << "first step at 50 s";
    EXPECT_TRUE(Log::containsError("Fuelllllllllllllllllllll + 11"));
    runFor(14.7f, dt);
    EXPECT_EQ(fuelShown(), 10);
    runFor(0.4f, dt);
    EXPECT_EQ(fuelShown(), 9) << "then every 15 s";
    // The difference is 105 s, seven steps of 15 s, which takes the gauge from 9 to 2.
    runFor(170.1f - 65.1f, dt);
    EXPECT_EQ(fuelShown(), 2) << "the ninth step at 170 s";
    EXPECT_FALSE(GameManager_AP::end_fuel_once);
    EXPECT_TRUE(object("Panels/Fuel")->getComponent<AudioSource>()->mute);

    runFor(15, dt);  // the tenth step, 185 s after the level start
    EXPECT_EQ(manager->fuel_index, 2) << "the first time it would become 1 it shows 2";
    EXPECT_EQ(fuelShown(), 2);
    EXPECT_TRUE(GameManager_AP::end_fuel_once);
    EXPECT_FALSE(manager->alert_fuel_once);
    EXPECT_TRUE(shown("Panels/FuelEnd"));
    EXPECT_FALSE(object("Panels/Fuel")->getComponent<AudioSource>()->mute) << "the alarm sounds";
    runFor(0.5f, dt);
    EXPECT_TRUE(shown("Panels/Failed")) << "0.5 s later";

    // The scene offers fuel; the player declines.
    setShown("HUD/FuelOffer", true);
    manager->close_fuel_bonus();
    EXPECT_FALSE(shown("HUD/FuelOffer"));
    EXPECT_TRUE(shown("Panels/FuelCounter"));
    runFor(1.9f, dt);
    EXPECT_TRUE(GameManager_AP::end_fuel_once);
    runFor(0.2f, dt);
    EXPECT_FALSE(GameManager_AP::end_fuel_once) << "flying again 2 s after declining";
    // An open countdown panel holds the fuel step, so leaving it up would keep the step at 200 s
    // from happening.
    setShown("Panels/FuelCounter", false);  // the countdown hides itself

    // Later steps reach 1 without stopping the aircraft again, then empty the tank.
    runFor(12.5f, dt);  // the step at 200 s
    EXPECT_EQ(manager->fuel_index, 1);
    EXPECT_FALSE(GameManager_AP::end_fuel_once);
    EXPECT_EQ(FuelMessageProbe::received, 0);
    // Covers two steps: 1 to 0 at 215 s, then 0 to -1 at 230 s. The messages go out at the second,
    // when the tank is empty, one for each of the 12 gauge images.
    runFor(30, dt);
    EXPECT_EQ(manager->fuel_index, -1);
    EXPECT_EQ(FuelMessageProbe::received, 12) << "once for every gauge image";
    EXPECT_TRUE(object("Panels/Fuel")->getComponent<AudioSource>()->mute);
    EXPECT_EQ(fuelShown(), 0) << "the images stay as they were";
    runFor(15, dt);
    EXPECT_EQ(FuelMessageProbe::received, 24) << "and again on every later step";
}

TEST_F(LevelFuelTest, NoFuelIsUsedWhileTheThrottleHasNeverBeenOpened) {
    loadParked();
    frame();
    // Long enough for the steps at 50, 65, 80, 95 and 110 s, none of which may burn or log
    // anything.
    runFor(120, 0.05f);
    EXPECT_EQ(manager->fuel_index, 11);
    EXPECT_FALSE(Log::containsError("Fuelllllllllllllllllllll"));
    // Once opened, closing the throttle again does not stop the burn.
    throttle->setValue(0.2f);
    step();
    throttle->setValue(0);
    // The earlier step has latched the opened throttle, so this one burns as well: 11, 10, 9.
    step();
    EXPECT_EQ(manager->fuel_index, 9);
}

struct GuardCase {
    const char* name;
    // Panel to show for this guard, or null when a static flag alone holds the step.
    const char* panel;
    // A plain function pointer, called without a null check, so rows that need no flag pass an
    // empty lambda.
    void (*set)();
};

class FuelGuardTest : public LevelFuelTest, public ::testing::WithParamInterface<GuardCase> {};

// Opens the throttle first, so that the guard under test is the one thing that can keep the gauge
// at 11.
TEST_P(FuelGuardTest, EachGuardHoldsTheStep) {
    const GuardCase& g = GetParam();
    loadParked();
    frame();
    throttle->setValue(1);
    g.set();
    if (g.panel) setShown(g.panel, true);
    step();
    EXPECT_EQ(manager->fuel_index, 11);
    EXPECT_TRUE(manager->isConsumeFuel) << "the throttle is latched before the guards";
}

// In the landed row the step is held by islanded_Success being false, not true.
INSTANTIATE_TEST_SUITE_P(
    Guards, FuelGuardTest,
    ::testing::Values(GuardCase{"pause", nullptr, [] { GameManager_AP::isPause = true; }},
                      GuardCase{"failed", nullptr, [] { GameManager_AP::isFailed = true; }},
                      GuardCase{"complete", nullptr, [] { GameManager_AP::isComplete = true; }},
                      GuardCase{"landed", nullptr, [] { HeliController::islanded_Success = false; }},
                      GuardCase{"offer", "HUD/FuelOffer", [] {}},
                      GuardCase{"countdown", "Panels/FuelCounter", [] {}}),
    CaseName());

TEST_F(LevelFuelTest, TakingTheFuelBonusKeepsTheOldImageUntilTheNextStep) {
    loadParked();
    frame();
    throttle->setValue(1);
    // Two is the last position before the low-fuel stop, so a single step reaches it.
    manager->fuel_index = 2;
    step();  // reaches 1: the low-fuel stop
    ASSERT_TRUE(GameManager_AP::end_fuel_once);
    setShown("HUD/FuelOffer", true);
    // The grant sets the index to 5 and runs a fuel step of its own while the offer is still open.
    // That step is held, so the index is not lowered to 4 and the gauge keeps showing 2.
    manager->bonus_fuel_granted(5);
    EXPECT_EQ(manager->fuel_index, 5);
    EXPECT_FALSE(GameManager_AP::end_fuel_once);
    EXPECT_FALSE(shown("HUD/FuelOffer"));
    EXPECT_EQ(fuelShown(), 2) << "the step inside the grant was held by the offer";
    EXPECT_TRUE(Log::contains(" Know Fuel Index is HAHAHA   Fuel index is : 5"));
    EXPECT_FALSE(GameManager_AP::ad_bonus_health);
    EXPECT_EQ(plays("buttonClickSound"), 1);
    EXPECT_TRUE(object("Panels/Fuel")->getComponent<AudioSource>()->mute);
    // With the offer closed this step goes through, burns one unit and brings the image back in
    // line with the index.
    step();
    EXPECT_EQ(manager->fuel_index, 4);
    EXPECT_EQ(fuelShown(), 4);
}

TEST_F(LevelFuelTest, AnOverfullTankComesBackToTen) {
    loadParked();
    frame();
    // Without an open throttle the step inside the grant would burn nothing and leave the index at
    // 15.
    throttle->setValue(1);
    // The step turns 15 into 10, not 14: a value beyond the gauge is brought back to a position
    // that has an image.
    manager->bonus_fuel_granted(15);  // no offer shown: the grant's own step runs
    EXPECT_EQ(manager->fuel_index, 10);
    EXPECT_EQ(fuelShown(), 10);
}

TEST_F(LevelFuelTest, AShortGaugeListStopsTheImagePassAtTheGap) {
    loadParked([](Json& doc) {
        Json& list = componentIn(doc, "Level", "GameManager_AP")["fuel"];
        // Leaves a hole in the middle of the list. The step from 8 to 7 still counts, but its pass
        // over the images ends at item 5, so F11 stays lit although the index is 7.
        list[5] = nullptr;
    });
    frame();
    throttle->setValue(1);
    manager->fuel_index = 8;
    step();
    EXPECT_EQ(manager->fuel_index, 7);
    EXPECT_FALSE(shown("Panels/Fuel/F4")) << "items before the gap were visited";
    EXPECT_TRUE(shown("Panels/Fuel/F11")) << "items after it were not";
}

// ---- Entry fees ----

struct FeeRow {
    int level;
    // Progress stored before loading. In these rows a fee is due when it equals the level minus 2,
    // for example 1 for level 3.
    int played;
    int balance;
    int balanceAfter;
    int playedAfter;
    // Whether the level is expected to start; a refused fee keeps it from doing so.
    bool begins;
};

class EntryFeeTest : public LevelTest, public ::testing::WithParamInterface<FeeRow> {};

// Loads a level with given progress and balance and checks both the manager's values and the saved
// ones. A paid fee lowers the balance and raises the progress by one; a refused one changes
// neither.
TEST_P(EntryFeeTest, FeeIsPaidRefusedOrNotDue) {
    const FeeRow& row = GetParam();
    Prefs::setInt(keys::level_played, row.played);
    Prefs::setInt(keys::health_Index, row.balance);
    load([&](Json& doc) {
        componentIn(doc, "Level", "GameManager_AP")["current_Level"] = row.level;
        // Starting from false means a true value after the first frame was set by the manager
        // itself.
        componentIn(doc, "Level", "GameManager_AP")["isPlaying"] = false;
    });
    frame();
    EXPECT_EQ(GameManager_AP::index, row.balanceAfter);
    EXPECT_EQ(Prefs::getInt(keys::health_Index), row.balanceAfter);
    EXPECT_EQ(manager->level_played, row.playedAfter);
    EXPECT_EQ(Prefs::getInt(keys::level_played), row.playedAfter);
    EXPECT_EQ(manager->isPlaying, row.begins);
    // The cash label is written for levels 2 to 7 once they begin; otherwise the text keeps the
    // fixture's dash.
    const bool labelled = row.begins && row.level >= 2 && row.level <= 7;
    EXPECT_EQ(text("Panels/LifeHealth"), labelled ? "CASH: " + std::to_string(row.balanceAfter) : "-");
    runFor(0.7f);
    EXPECT_EQ(shown("Panels/GamePlay"), row.begins) << "the opening sequence ran";
}

// The fees are 10000 for levels 2 and 3, then 20000, 30000, 40000 and 50000 for levels 4 to 7. A
// balance equal to the fee is enough, and one unit less is refused. Levels 1 and 8 charge nothing
// and do not begin.
INSTANTIATE_TEST_SUITE_P(Levels, EntryFeeTest,
                         ::testing::Values(FeeRow{2, 0, 10000, 0, 1, true},     // paid, to the last unit
                                           FeeRow{2, 0, 9999, 9999, 0, false},  // refused
                                           FeeRow{3, 0, 50000, 50000, 0,
                                                  true},  // not due: level 2 never paid
                                           FeeRow{3, 1, 25000, 15000, 2, true},   //
                                           FeeRow{4, 2, 20000, 0, 3, true},       //
                                           FeeRow{4, 2, 19999, 19999, 2, false},  //
                                           FeeRow{5, 3, 30000, 0, 4, true},       //
                                           FeeRow{5, 4, 30000, 30000, 4, true},   // already paid
                                           FeeRow{6, 4, 39999, 39999, 4, false},  //
                                           FeeRow{6, 4, 45000, 5000, 5, true},    //
                                           FeeRow{7, 5, 50000, 0, 6, true},       //
                                           FeeRow{7, 5, 49999, 49999, 5, false},  //
                                           FeeRow{1, 0, 5000, 5000, 0, false},    // no fee, no opening
                                           FeeRow{8, 6, 5000, 5000, 6, false}));

// ---- Life bonus and bundles ----

constexpr int kMaxBalance = std::numeric_limits<int>::max();

struct LifeBonusCase {
    const char* name;
    int level;
    int start;
    int after;
};

class LifeBonusTest : public LevelFuelTest, public ::testing::WithParamInterface<LifeBonusCase> {};

// Grants the bonus and expects a restart of the current scene. Progress is set to 9 so that
// loading charges no fee and the balance is still c.start when the bonus arrives.
TEST_P(LifeBonusTest, LifeBonusAddsTheLevelsFeeBackAndRestarts) {
    const LifeBonusCase& c = GetParam();
    Prefs::setInt(keys::level_played, 9);
    Prefs::setInt(keys::health_Index, c.start);
    loadParked([&](Json& doc) { componentIn(doc, "Level", "GameManager_AP")["current_Level"] = c.level; });
    frame();
    setShown("HUD/Alert", true);
    manager->bonus_health_granted();
    EXPECT_EQ(GameManager_AP::index, c.after);
    EXPECT_EQ(Prefs::getInt(keys::health_Index), c.after);
    // Comparing the whole list checks the scene index and also that the restart was requested just
    // once.
    EXPECT_EQ(slider->requested, std::vector<int>{SceneManager::activeScene().buildIndex});
    EXPECT_FALSE(shown("HUD/Alert"));
    EXPECT_TRUE(shown("Panels/Loading"));
}

// The bonus matches the level's entry fee: level 4 turns 3000 into 23000. Level 1 has no fee and
// gains nothing, yet still restarts. From 20000 below the limit, level 7's 50000 would overshoot
// by 30000, so the balance stops at the maximum.
INSTANTIATE_TEST_SUITE_P(
    Levels, LifeBonusTest,
    ::testing::Values(LifeBonusCase{"level 2", 2, 3000, 13000}, LifeBonusCase{"level 4", 4, 3000, 23000},
                      LifeBonusCase{"level 7", 7, 3000, 53000}, LifeBonusCase{"level 1", 1, 3000, 3000},
                      // Near the top the balance stops there rather than wrapping.
                      LifeBonusCase{"level 7 near the top", 7, kMaxBalance - 20000, kMaxBalance},
                      LifeBonusCase{"level 7 at the top", 7, kMaxBalance, kMaxBalance}),
    CaseName());

// The bundles set the balance instead of adding to it: 70000 drops to 40000 with the first, and
// the second gives 100000, not 140000. Each requests one restart, hence two entries in the
// slider's list.
TEST_F(LevelFuelTest, BundlesReplaceTheBalanceAndRestart) {
    Prefs::setInt(keys::health_Index, 70000);
    loadParked();
    frame();
    manager->inap_player_Health_granted();
    EXPECT_EQ(Prefs::getInt(keys::health_Index), 40000);
    EXPECT_EQ(GameManager_AP::index, 40000);
    manager->inap_player_Health_granted2();
    EXPECT_EQ(Prefs::getInt(keys::health_Index), 100000);
    EXPECT_EQ(GameManager_AP::index, 100000);
    EXPECT_EQ(slider->requested.size(), 2u);
    // Raises the flag that marks a requested life bonus; the fuel grant tested above expects it to
    // be false.
    manager->Bonus_health();
    EXPECT_TRUE(GameManager_AP::ad_bonus_health);
}

}  // namespace
}  // namespace sky::test
