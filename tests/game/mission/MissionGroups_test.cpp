// One scene holding several levels: only the stored level's group is shown before anything starts.
#include "game/mission/MissionGroups.h"

#include "tests/game/mission/LevelFixture.h"

namespace sky::test {
namespace {

using MissionGroupsTest = LevelTest;

// Three hidden groups, each with its own start pose, behind a MissionGroups placed after them so
// that creation order alone would not save a lookup made before the choice.
Json groupedLevels(const std::string& key, int firstLevel) {
    Json objects = Json::array();
    Json refs = Json::array();
    for (int k = 0; k < 3; ++k) {
        const std::string name = "Level " + std::to_string(firstLevel + k);
        objects.push_back({{"name", name},
                           {"active", false},
                           {"children", Json::array({{{"name", "Start"}, {"tag", "PlayerPos"}}})}});
        refs.push_back({{"ref", name}});
    }
    objects.push_back({{"name", "Label"}, {"components", Json::array({{{"type", "Text"}, {"text", "1"}}})}});
    objects.push_back(
        {{"name", "Levels"},
         {"components", Json::array({{{"type", "MissionGroups"},
                                      {"levelKey", key},
                                      {"firstLevel", firstLevel},
                                      {"groups", refs},
                                      {"levelText", {{"ref", "Label"}, {"component", "Text"}}}}})}});
    return objects;
}

struct GroupCase {
    const char* name;
    const char* key;
    int firstLevel;
    int stored;
    int shown;  // index of the one group shown
};

class MissionGroupsChoice : public LevelTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(MissionGroupsChoice, ShowsOnlyTheGroupOfTheStoredLevel) {
    const GroupCase& c = GetParam();
    Prefs::setInt(c.key, c.stored);
    loadScene(groupedLevels(c.key, c.firstLevel));
    frame();
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(shown(("Level " + std::to_string(c.firstLevel + k)).c_str()), k == c.shown)
            << "group " << k;
    GameObject* start = GameObject::findWithTag("PlayerPos");
    ASSERT_TRUE(start);
    EXPECT_EQ(start, object(("Level " + std::to_string(c.firstLevel + c.shown) + "/Start").c_str()));
    // The label names the level that plays, not the number stored when that is not one of the scene's.
    EXPECT_EQ(text("Label"), std::to_string(c.firstLevel + c.shown));
    Log::clear();
}

INSTANTIATE_TEST_SUITE_P(
    Levels, MissionGroupsChoice,
    ::testing::Values(GroupCase{"First", "NewLevels", 2, 2, 0}, GroupCase{"Middle", "NewLevels", 2, 3, 1},
                      GroupCase{"Last", "NewLevels", 2, 4, 2}, GroupCase{"OtherMode", "T_NewLevels", 5, 6, 1},
                      // Opened on its own (no level stored, or another scene's level): the first level plays.
                      GroupCase{"NothingStored", "NewLevels", 2, 0, 0},
                      GroupCase{"BelowTheScene", "NewLevels", 2, 1, 0},
                      GroupCase{"AboveTheScene", "NewLevels", 2, 5, 0}),
    [](const ::testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

TEST_F(MissionGroupsTest, OpensWithTheObjectiveOfTheStoredLevel) {
    Json objects = groupedLevels("NewLevels", 2);
    Json items = Json::array(), refs = Json::array();
    for (int k = 1; k <= 20; ++k) {
        items.push_back({{"name", "Objective" + std::to_string(k)}, {"active", k == 1}});
        refs.push_back({{"ref", "Objectives/Objective" + std::to_string(k)}});
    }
    Json list = {{"name", "Objectives"},
                 {"children", items},
                 {"components", Json::array({{{"type", "objectives"}, {"Objctive", refs}}})}};
    objects.insert(objects.begin(), list);
    objects.back()["components"][0]["objectiveList"] = {{"ref", "Objectives"}, {"component", "objectives"}};
    Prefs::setInt("NewLevels", 3);
    loadScene(objects);
    frame();
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(shown(("Objectives/Objective" + std::to_string(k)).c_str()), k == 3) << "objective " << k;
    EXPECT_EQ(unexpectedErrors(), "");
}

TEST_F(MissionGroupsTest, AStrayLevelNumberIsToldInTheLogNotAsAnError) {
    Prefs::setInt("NewLevels", 9);
    loadScene(groupedLevels("NewLevels", 2));
    frame();
    EXPECT_TRUE(Log::contains("\"NewLevels\" is 9, not one of levels 2 to 4"));
    EXPECT_EQ(unexpectedErrors(), "");
}

}  // namespace
}  // namespace sky::test
