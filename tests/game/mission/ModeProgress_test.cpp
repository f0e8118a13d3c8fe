// Objective panels and the level-complete recorders of the three modes.
#include "tests/game/mission/LevelFixture.h"

namespace sky::test {
namespace {

using ModeProgressTest = LevelTest;

// Builds one root object, "Objectives", which carries the component under test and has children
// O0, O1 and so on. The references are listed in the same order, so list index k is panel Ok.
// Panels with an even index start active and the others inactive, so a right result needs both
// showing and hiding.
Json panelList(const std::string& type, int count) {
    Json children = Json::array();
    Json refs = Json::array();
    for (int k = 0; k < count; ++k) {
        children.push_back({{"name", "O" + std::to_string(k)}, {"active", k % 2 == 0}});
        refs.push_back({{"ref", "Objectives/O" + std::to_string(k)}});
    }
    return Json::array({{{"name", "Objectives"},
                         {"children", children},
                         {"components", Json::array({{{"type", type}, {"Objctive", refs}}})}}});
}

TEST_F(ModeProgressTest, ShowObjectiveShowsOnlyThePanelOfTheStoredLevel) {
    struct Case {
        const char* type;
        const char* key;
        const char* otherKey;  // the other mode's key must not matter
        int stored;
        int shownPanel;  // -1: none
    };
    // Stored level n belongs to panel n - 1: level 1 shows O0 and level 20 shows O19. Values below
    // 1 or above 20 have no panel, and then the panels that started active must be hidden too.
    const Case cases[] = {
        {"objectives", keys::NewLevels, keys::T_NewLevels, 1, 0},
        {"objectives", keys::NewLevels, keys::T_NewLevels, 20, 19},
        {"objectives", keys::NewLevels, keys::T_NewLevels, 0, -1},
        {"objectives", keys::NewLevels, keys::T_NewLevels, -3, -1},
        {"objectives", keys::NewLevels, keys::T_NewLevels, 21, -1},
        {"objectives_trainny", keys::T_NewLevels, keys::NewLevels, 4, 3},
        {"objectives_trainny", keys::T_NewLevels, keys::NewLevels, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.stored));
        TearDown();
        SetUp();
        Prefs::setInt(c.key, c.stored);
        // If the wrong mode's key were read, 7 would show panel O6, which no case expects, so a
        // mix-up of the keys cannot pass unnoticed.
        Prefs::setInt(c.otherKey, 7);
        loadScene(panelList(c.type, 20));
        frame();
        // A result of 1 says that exactly one component answered the message; otherwise the panel
        // checks would only describe the scene as it was loaded.
        ASSERT_TRUE(sendMessage(*object("Objectives"), "ShowObjective") == 1);
        for (int k = 0; k < 20; ++k)
            EXPECT_EQ(shown(("Objectives/O" + std::to_string(k)).c_str()), k == c.shownPanel)
                << "panel " << k;
    }
}

TEST_F(ModeProgressTest, TheLiveObjectiveBehaviourIsReachable) {
    loadScene(panelList("objectives_trainny", 20));
    frame();
    EXPECT_EQ(objectives_trainny::Instance.get(), object("Objectives")->getComponent<objectives_trainny>());
    // Only the trainee component is in the scene, so the other type's Instance must be empty; the
    // two do not share one slot.
    EXPECT_FALSE(objectives::Instance);
}

// Five of the twenty panels exist, so 15 are reported as lacking. Level 2 still shows O1, and O0,
// which started active because its index is even, must still be hidden.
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

TEST_F(ModeProgressTest, RecordersAdvanceTheirModeOnceWhenThePanelFirstOpens) {
    struct Case {
        const char* type;
        const char* levelKey;
        const char* countKey;
        int level, count;            // stored before; -1: absent
        int levelAfter, countAfter;  // -1: still absent
    };
    // The cases follow one rule: when the level is greater than the count, both go up by one,
    // otherwise neither changes. So 6/5 becomes 7/6 and 4/0 becomes 5/1, while 5/5 and 3/5 stay.
    // An absent count works as 0, so 1 with no count becomes 2/1, and with both absent nothing is
    // written.
    const Case cases[] = {
        {"Levelcomplete", keys::NewLevels, keys::RedCircle, 6, 5, 7, 6},
        {"Levelcomplete", keys::NewLevels, keys::RedCircle, 3, 5, 3, 5},  // replaying an earlier level
        {"Levelcomplete", keys::NewLevels, keys::RedCircle, 5, 5, 5, 5},
        {"Levelcomplete", keys::NewLevels, keys::RedCircle, 1, 0, 2, 1},
        {"Levelcomplete", keys::NewLevels, keys::RedCircle, 1, -1, 2, 1},
        {"Levelcomplete", keys::NewLevels, keys::RedCircle, 4, 0, 5, 1},
        {"Levelcomplete", keys::NewLevels, keys::RedCircle, -1, -1, -1, -1},
        {"Levelcomplete_trainny", keys::T_NewLevels, keys::T_RedCircle, 6, 5, 7, 6},
        {"Levelcomplete_trainny", keys::T_NewLevels, keys::T_RedCircle, 2, 9, 2, 9},
        {"LevelCompRecue", keys::R_NewLevels, keys::R_RedCircle, 1, 0, 2, 1},
        {"LevelCompRecue", keys::R_NewLevels, keys::R_RedCircle, 8, 7, 9, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.level) + "/" + std::to_string(c.count));
        TearDown();
        SetUp();
        // A table value of -1 leaves the key unwritten, which is not the same as storing 0.
        if (c.level >= 0) Prefs::setInt(c.levelKey, c.level);
        if (c.count >= 0) Prefs::setInt(c.countKey, c.count);
        loadScene(Json::array(
            {{{"name", "Complete"}, {"active", false}, {"components", Json::array({{{"type", c.type}}})}}}));
        // The panel is loaded inactive, and these frames show that merely being in the scene
        // records nothing.
        frames(2);
        EXPECT_FALSE(Prefs::hasKey(c.levelKey) && Prefs::getInt(c.levelKey) != c.level)
            << "not before it opens";
        setShown("Complete", true);
        frame();
        // Absent keys are turned into the table's -1, so one comparison covers both "has this
        // value" and "was still not written".
        const auto stored = [](const char* key) { return Prefs::hasKey(key) ? Prefs::getInt(key) : -1; };
        EXPECT_EQ(stored(c.levelKey), c.levelAfter);
        EXPECT_EQ(stored(c.countKey), c.countAfter);
        // Closing and opening the panel again records nothing more.
        setShown("Complete", false);
        frame();
        // After the first opening 6/5 has become 7/6, which would satisfy the rule again. Only the
        // component's own once-only behaviour keeps this second opening from making it 8/7.
        setShown("Complete", true);
        frame();
        EXPECT_EQ(stored(c.levelKey), c.levelAfter);
        EXPECT_EQ(stored(c.countKey), c.countAfter);
    }
}

}  // namespace
}  // namespace sky::test
