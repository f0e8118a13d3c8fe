// Objective panels and the level-complete recorders of the three modes.
#include "tests/game/mission/LevelFixture.h"
#include "tests/support/CaseNames.h"

namespace sky::test {
namespace {

using ModeProgressTest = LevelTest;

// Builds a scene with one object holding the behaviour and its panels. The references follow the
// order of the children, so entry k of Objctive is panel Ok.
Json panelList(const std::string& type, int count) {
    Json children = Json::array();
    Json refs = Json::array();
    for (int k = 0; k < count; ++k) {
        // Even panels start shown and odd ones hidden, so a test sees both directions: panel 3 has
        // to be switched on, and panel 0 has to be switched off when another is chosen.
        children.push_back({{"name", "O" + std::to_string(k)}, {"active", k % 2 == 0}});
        refs.push_back({{"ref", "Objectives/O" + std::to_string(k)}});
    }
    return Json::array({{{"name", "Objectives"},
                         {"children", children},
                         {"components", Json::array({{{"type", type}, {"Objctive", refs}}})}}});
}

struct ObjectiveCase {
    const char* name;
    const char* type;
    const char* key;
    const char* otherKey;  // the other mode's key must not matter
    int stored;
    int shownPanel;  // -1: none
};

class ObjectivePanelTest : public LevelTest, public ::testing::WithParamInterface<ObjectiveCase> {};

TEST_P(ObjectivePanelTest, ShowObjectiveShowsOnlyThePanelOfTheStoredLevel) {
    const ObjectiveCase& c = GetParam();
    Prefs::setInt(c.key, c.stored);
    // A 7 read by mistake would show panel 6, which no case expects, so using the wrong mode's key
    // fails in every case.
    Prefs::setInt(c.otherKey, 7);
    loadScene(panelList(c.type, 20));
    frame();
    // Exactly one receiver has to answer; otherwise the panels would be judged without the method
    // having run.
    ASSERT_TRUE(sendMessage(*object("Objectives"), "ShowObjective") == 1);
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(shown(("Objectives/O" + std::to_string(k)).c_str()), k == c.shownPanel) << "panel " << k;
}

// Levels count from 1 and panels from 0, so level 20 shows panel 19. Zero, negative numbers and 21
// fall outside the list and must leave all twenty hidden, including the ten that started shown.
INSTANTIATE_TEST_SUITE_P(
    StoredLevels, ObjectivePanelTest,
    ::testing::Values(
        ObjectiveCase{"missions level 1", "objectives", keys::NewLevels, keys::T_NewLevels, 1, 0},
        ObjectiveCase{"missions level 20", "objectives", keys::NewLevels, keys::T_NewLevels, 20, 19},
        ObjectiveCase{"missions level 0", "objectives", keys::NewLevels, keys::T_NewLevels, 0, -1},
        ObjectiveCase{"missions negative", "objectives", keys::NewLevels, keys::T_NewLevels, -3, -1},
        ObjectiveCase{"missions past the list", "objectives", keys::NewLevels, keys::T_NewLevels, 21, -1},
        ObjectiveCase{"training level 4", "objectives_trainny", keys::T_NewLevels, keys::NewLevels, 4, 3},
        ObjectiveCase{"training level 0", "objectives_trainny", keys::T_NewLevels, keys::NewLevels, 0, -1}),
    CaseName());

TEST_F(ModeProgressTest, TheLiveObjectiveBehaviourIsReachable) {
    loadScene(panelList("objectives_trainny", 20));
    frame();
    EXPECT_EQ(objectives_trainny::Instance.get(), object("Objectives")->getComponent<objectives_trainny>());
    // The two modes keep separate instances, so loading the training behaviour must not make the
    // missions one reachable.
    EXPECT_FALSE(objectives::Instance);
}

// Five of twenty panels are given, so 15 are reported. Level 2 still works: O1 starts hidden and
// is shown, while O0 starts shown and is hidden.
TEST_F(ModeProgressTest, AShortObjectiveListIsReportedAndTheRestStillShown) {
    Prefs::setInt(keys::NewLevels, 2);
    loadScene(panelList("objectives", 5));
    frame();
    sendMessage(*object("Objectives"), "ShowObjective");
    EXPECT_TRUE(shown("Objectives/O1"));
    EXPECT_FALSE(shown("Objectives/O0"));
    EXPECT_NE(unexpectedErrors().find("Objctive lacks 15 of its 20 panels"), std::string::npos);
    Log::clear();
}

struct RecorderCase {
    const char* name;
    const char* type;
    const char* levelKey;
    const char* countKey;
    int level, count;            // stored before; -1: absent
    int levelAfter, countAfter;  // -1: still absent
};

class RecorderTest : public LevelTest, public ::testing::WithParamInterface<RecorderCase> {};

TEST_P(RecorderTest, AdvancesItsModeOnceWhenThePanelFirstOpens) {
    const RecorderCase& c = GetParam();
    // A negative number leaves the key out altogether, which is a different case from a stored 0.
    if (c.level >= 0) Prefs::setInt(c.levelKey, c.level);
    if (c.count >= 0) Prefs::setInt(c.countKey, c.count);
    // The panel starts inactive, so that its first opening happens under the test's control.
    loadScene(Json::array(
        {{{"name", "Complete"}, {"active", false}, {"components", Json::array({{{"type", c.type}}})}}}));
    frames(2);
    // Passes when the key is absent or unchanged. Where no level was stored, c.level is -1, so a
    // number from 0 up written too early differs from it and fails as well.
    EXPECT_FALSE(Prefs::hasKey(c.levelKey) && Prefs::getInt(c.levelKey) != c.level) << "not before it opens";
    setShown("Complete", true);
    frame();
    // Turns an absent key into -1, the mark the table uses, so that "still absent" and "stored as
    // 0" stay apart.
    const auto stored = [](const char* key) { return Prefs::hasKey(key) ? Prefs::getInt(key) : -1; };
    EXPECT_EQ(stored(c.levelKey), c.levelAfter);
    EXPECT_EQ(stored(c.countKey), c.countAfter);
    // Closing and opening the panel again records nothing more.
    setShown("Complete", false);
    frame();
    setShown("Complete", true);
    frame();
    // The guard matters because the first recording can leave the condition true: 1 and 0 become 2
    // and 1, and since 2 is still above 1, an unguarded second opening would make them 3 and 2.
    EXPECT_EQ(stored(c.levelKey), c.levelAfter);
    EXPECT_EQ(stored(c.countKey), c.countAfter);
}

// Both numbers move only while the level is above the count: 6 over 5 gives 7 and 6, while 3
// against 5 and 5 against 5 stay. The count goes up by one and does not catch up, so level 4 with
// count 0 gives 5 and 1. An absent count works as 0; an absent level records nothing.
INSTANTIATE_TEST_SUITE_P(
    Stores, RecorderTest,
    ::testing::Values(
        RecorderCase{"missions next level", "Levelcomplete", keys::NewLevels, keys::RedCircle, 6, 5, 7, 6},
        RecorderCase{"missions replaying an earlier level", "Levelcomplete", keys::NewLevels, keys::RedCircle,
                     3, 5, 3, 5},
        RecorderCase{"missions count equal to level", "Levelcomplete", keys::NewLevels, keys::RedCircle, 5, 5,
                     5, 5},
        RecorderCase{"missions first level", "Levelcomplete", keys::NewLevels, keys::RedCircle, 1, 0, 2, 1},
        RecorderCase{"missions no count", "Levelcomplete", keys::NewLevels, keys::RedCircle, 1, -1, 2, 1},
        RecorderCase{"missions count behind", "Levelcomplete", keys::NewLevels, keys::RedCircle, 4, 0, 5, 1},
        RecorderCase{"missions nothing stored", "Levelcomplete", keys::NewLevels, keys::RedCircle, -1, -1, -1,
                     -1},
        RecorderCase{"training next level", "Levelcomplete_trainny", keys::T_NewLevels, keys::T_RedCircle, 6,
                     5, 7, 6},
        RecorderCase{"training replaying", "Levelcomplete_trainny", keys::T_NewLevels, keys::T_RedCircle, 2,
                     9, 2, 9},
        RecorderCase{"rescue first level", "LevelCompRecue", keys::R_NewLevels, keys::R_RedCircle, 1, 0, 2,
                     1},
        RecorderCase{"rescue next level", "LevelCompRecue", keys::R_NewLevels, keys::R_RedCircle, 8, 7, 9, 8},
        // An edited file at the top of the range: the level number stays there, it does not wrap.
        RecorderCase{"missions level at the top", "Levelcomplete", keys::NewLevels, keys::RedCircle,
                     2147483647, 5, 2147483647, 6}),
    CaseName());

}  // namespace
}  // namespace sky::test
