// What a classic level adds to the level manager: the store's aircraft flies, a fee that cannot be
// paid opens the life dialogue, and completing the level opens the next one in the classic menu.
#include "engine/scene/SceneManager.h"
#include "game/menus/MainMenuManager_AP.h"
#include "game/store/Store_Manager.h"
#include "tests/game/mission/LevelFixture.h"

namespace sky::test {
namespace {

using ClassicLevelTest = LevelTest;

/// The classic part in front of the level, as a classic level places it: first, so that it wakes
/// before the level manager and the aircraft.
std::function<void(Json&)> classicLevel(int currentLevel, bool scenePlaying = false) {
    return [=](Json& doc) {
        Json& gm = componentIn(doc, "Level", "GameManager_AP");
        gm["current_Level"] = currentLevel;
        gm["isPlaying"] = scenePlaying;
        Json classic = {
            {"name", "Classic"},
            {"components",
             Json::array({{{"type", "ClassicAircraft"}},
                          {{"type", "EntryFeeGate"}, {"lifeDialogue", {{"ref", "Classic/LifeDialogue"}}}},
                          {{"type", "ClassicUnlock"}}})},
            {"children", Json::array({{{"name", "LifeDialogue"}, {"active", false}}})}};
        doc["objects"].insert(doc["objects"].begin(), classic);
    };
}

struct AircraftCase {
    const char* name;
    int store;     // Store_Manager.plane_number
    int expected;  // the aircraft the level takes; -1: the main menu's choice
};

class ClassicAircraftChoice : public LevelTest, public ::testing::WithParamInterface<AircraftCase> {};

TEST_P(ClassicAircraftChoice, TheLevelFliesTheStoresAircraftAndTheMainMenuGetsItsOwnBack) {
    const AircraftCase& c = GetParam();
    constexpr int mainMenuChoice = 2;
    MainMenuManager_AP::plane_number = mainMenuChoice;
    Store_Manager::plane_number = c.store;
    load(classicLevel(3));
    frame();
    const int flown = c.expected < 0 ? mainMenuChoice : c.expected;
    EXPECT_EQ(manager->player_number, flown) << "the level manager takes the aircraft when it wakes";
    EXPECT_EQ(MainMenuManager_AP::plane_number, flown)
        << "aircraft, activator and camera read it during the level";

    Runtime::destroy(object("Classic"));
    frame();
    EXPECT_EQ(MainMenuManager_AP::plane_number, mainMenuChoice)
        << "leaving the level gives the main menu its choice";
    Log::clear();
}

INSTANTIATE_TEST_SUITE_P(
    Store, ClassicAircraftChoice,
    ::testing::Values(AircraftCase{"First", 0, 0}, AircraftCase{"Fourth", 3, 3}, AircraftCase{"Sixth", 5, 5},
                      // The store's seventh has no aircraft of its own in a level: it flies the sixth.
                      AircraftCase{"Seventh", 6, 5},
                      // A number no store gives leaves the main menu's choice flying.
                      AircraftCase{"NoSuchStoreAircraft", 7, -1}, AircraftCase{"Negative", -1, -1}),
    [](const ::testing::TestParamInfo<AircraftCase>& info) { return std::string(info.param.name); });

struct FeeCase {
    const char* name;
    int currentLevel;
    int played;   // "level_played"
    int balance;  // "health_Index"
    bool begins;
};

class EntryFeeGateCases : public LevelTest, public ::testing::WithParamInterface<FeeCase> {};

TEST_P(EntryFeeGateCases, TheLifeDialogueOpensExactlyWhenTheFeeStopsTheLevel) {
    const FeeCase& c = GetParam();
    Prefs::setInt(keys::level_played, c.played);
    Prefs::setInt(keys::health_Index, c.balance);
    load(classicLevel(c.currentLevel));
    runFor(1);
    EXPECT_EQ(manager->isPlaying, c.begins);
    EXPECT_EQ(shown("Classic/LifeDialogue"), !c.begins);
    EXPECT_EQ(shown("Panels/GamePlay"), c.begins);
}

INSTANTIATE_TEST_SUITE_P(Fees, EntryFeeGateCases,
                         ::testing::Values(FeeCase{"FirstLevelPaid", 2, 0, 10000, true},
                                           FeeCase{"FirstLevelShort", 2, 0, 9999, false},
                                           FeeCase{"LastLevelPaid", 7, 5, 50000, true},
                                           FeeCase{"LastLevelShort", 7, 5, 49999, false},
                                           FeeCase{"FeeAlreadyPaid", 2, 1, 0, true},
                                           FeeCase{"FeeNotDueYet", 5, 0, 0, true}),
                         [](const ::testing::TestParamInfo<FeeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ClassicLevelTest, TheLifeBonusFromTheDialoguePaysTheFeeOnTheRestart) {
    Prefs::setInt(keys::level_played, 3);
    Prefs::setInt(keys::health_Index, 5000);
    load(classicLevel(5));
    frame();
    ASSERT_TRUE(shown("Classic/LifeDialogue"));
    manager->bonus_health_granted();
    EXPECT_EQ(Prefs::getInt(keys::health_Index), 35000) << "the fee of the level added to the balance";
    ASSERT_EQ(slider->requested.size(), 1u);
    EXPECT_EQ(slider->requested[0], SceneManager::activeScene().buildIndex) << "the level loads again";
}

TEST_F(ClassicLevelTest, OutsideTheClassicLevelsTheGateLeavesTheSceneAlone) {
    load(classicLevel(1));  // not a fee level; the scene says the level has not begun
    runFor(1);
    EXPECT_FALSE(manager->isPlaying);
    EXPECT_FALSE(shown("Classic/LifeDialogue"));
}

struct UnlockCase {
    const char* name;
    int currentLevel;
    int unlockedBefore;
    int unlockedAfter;
};

class ClassicUnlockCases : public LevelTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(ClassicUnlockCases, CompletionOpensTheNextMenuLevel) {
    const UnlockCase& c = GetParam();
    Prefs::setInt(keys::level_Unlocked, c.unlockedBefore);
    Prefs::setInt(keys::level_played, 9);  // no fee due: the level begins
    load(classicLevel(c.currentLevel));
    runFor(1);
    EXPECT_EQ(Prefs::getInt(keys::level_Unlocked), c.unlockedBefore)
        << "nothing before the level is complete";
    GameManager_AP::isComplete = true;
    runFor(1);
    ASSERT_TRUE(shown("Panels/Complete"));
    EXPECT_EQ(Prefs::getInt(keys::level_Unlocked), c.unlockedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ClassicUnlockCases,
    ::testing::Values(UnlockCase{"FirstOpensSecond", 2, 1, 2}, UnlockCase{"FifthOpensSixth", 6, 5, 6},
                      UnlockCase{"SixthHasNoNext", 7, 6, 6}, UnlockCase{"ReplayDoesNotLower", 3, 5, 5},
                      UnlockCase{"NotAClassicLevel", 1, 1, 1}),
    [](const ::testing::TestParamInfo<UnlockCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sky::test
