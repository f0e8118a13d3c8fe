// skyroute --check on copies of the shipped content, each broken in one way a level author might:
// the check must fail naming the scene, the object and the rule, and pass on the untouched copy.
#include <fstream>
#include <functional>

#include "app/LevelCheck.h"
#include "engine/core/JsonFile.h"
#include "tests/app/AppTest.h"

namespace sky {
namespace {

namespace fs = std::filesystem;

// Points into the source tree. The copies below link to most of it, so a test must edit its own
// scene document and never write through a linked path.
const fs::path kShipped = fs::path(SKYROUTE_SOURCE_DIR) / "content";

// Searches this list only, not the children of its objects, and returns the first match. The
// reference points into the list, so edits change the document, and adding or erasing elements can
// make it invalid. On a miss the failure is recorded and a shared dummy value returned, which lets
// the caller's edit run on without touching the level.
Json& objectNamed(Json& list, const std::string& name) {
    for (Json& o : list)
        if (o.value("name", "") == name) return o;
    ADD_FAILURE() << "no object " << name;
    static Json none;
    return none;
}

// Finds the rig by its prefab among the top-level objects, so it no longer finds one that has been
// moved into a group. A miss is handled as in `objectNamed`.
Json& rigOf(Json& level) {
    for (Json& o : level["objects"])
        if (o.value("prefab", "") == "prefabs/level/rig.json") return o;
    ADD_FAILURE() << "the level places no rig";
    static Json none;
    return none;
}

// Mission 1 as a scene of two levels, "A" and "B", each with its own copy of the route; the rig
// keeps following A's.
void splitIntoTwoLevels(Json& level) {
    Json& objects = level["objects"];
    Json route;
    // The route is copied before it is erased, and the loop ends at once because the erase makes
    // its iterator invalid.
    for (auto it = objects.begin(); it != objects.end(); ++it)
        if (it->value("name", "") == "RouteItems") {
            route = *it;
            objects.erase(it);
            break;
        }
    objects.push_back(
        {{"name", "Levels"},
         {"components", {{{"type", "MissionGroups"}, {"groups", {{{"ref", "A"}}, {{"ref", "B"}}}}}}}});
    objects.push_back({{"name", "A"}, {"active", false}, {"children", {route}}});
    objects.push_back({{"name", "B"}, {"active", false}, {"children", {route}}});
    // Looked up only after the pushes above, since they may move the array's elements and leave an
    // earlier reference dangling.
    Json& overrides = rigOf(level)["overrides"];
    // The rings now lie one level deeper, so the rig's references need the group in front:
    // "RouteItems/Ring1" becomes "A/RouteItems/Ring1". Without this the scene would fail for its
    // references and not for its route numbers.
    overrides["Level"]["GameManager_AP"]["squareCheckPoint"]["ref"] = "A/RouteItems/Ring1";
    for (Json& ring : overrides["Level/Route"]["Follow_Checkpoints"]["checkpoints"])
        ring["ref"] = "A/" + ring["ref"].get<std::string>();
}

struct Broken {
    // Also the suffix of the test name, so it must be unique and made of letters and digits.
    const char* name;
    std::function<void(Json& level)> edit;  // on the mission 1 scene document
    const char* missingSound;               // a clip left out of the copy, or null
    std::vector<std::string> lines;         // each must be a whole problem line's start
};

void PrintTo(const Broken& c, std::ostream* os) {
    *os << c.name;
}

// A problem line reads scene, object, rule, with "-" for the object when the problem belongs to
// the scene as a whole. Some expected lines stop early, as after "loads without error: ", because
// the rest is the loader's own text.
const Broken kBroken[] = {
    {"NoLandingZone",
     [](Json& level) {
         auto& objects = level["objects"];
         for (auto it = objects.begin(); it != objects.end(); ++it)
             if (it->value("prefab", "") == "prefabs/zones/landing_zone.json") {
                 objects.erase(it);
                 break;
             }
     },
     nullptr,
     {"Levl1_Final: -: an object tagged \"landstay\" is looked up by the aircraft, to land; none"}},
    {"TwoLevelManagers",
     [](Json& level) {
         // Adds a manager beside the one inside the rig. Neither counts as the right one, so each
         // gets a line of its own.
         level["objects"].push_back({{"prefab", "prefabs/level/level_manager.json"}, {"name", "Spare"}});
     },
     nullptr,
     {"Levl1_Final: Rig/Level: a level has exactly one level manager; 2 found",
      "Levl1_Final: Spare: a level has exactly one level manager; 2 found"}},
    {"RingNumbersWithAGap",
     [](Json& level) {
         Json& rings = objectNamed(level["objects"], "RouteItems")["children"];
         // Keeps three rings, numbered 0, 1 and 2, and the next line turns the last into 3: after
         // 0 and 1 the check wants 2 and finds 3. The empty override key means the ring prefab's
         // root object.
         rings.erase(rings.begin() + 3, rings.end());
         rings[2]["overrides"][""]["destroy_this"]["this_number"] = 3;
         auto& checkpoints = rigOf(level)["overrides"]["Level/Route"]["Follow_Checkpoints"]["checkpoints"];
         // The rig's checkpoint list is cut to the same three rings, or it would refer to removed
         // ones and add a problem that has nothing to do with the numbering.
         checkpoints.erase(checkpoints.begin() + 3, checkpoints.end());
     },
     nullptr,
     {"Levl1_Final: RouteItems/Ring3: route items are numbered from 0 without gaps; 3 where 2 is next"}},
    {"GapInTheSecondLevelOfAScene",
     [](Json& level) {
         splitIntoTwoLevels(level);
         // Goes down through group B to its own rings. The last one, Ring10, holds number 9 and is
         // set to 10, while A's route stays whole, so the line must name the path under B.
         Json& rings = objectNamed(objectNamed(level["objects"], "B")["children"], "RouteItems")["children"];
         rings.back()["overrides"][""]["destroy_this"]["this_number"] = 10;
     },
     nullptr,
     {"Levl1_Final: B/RouteItems/Ring10: route items are numbered from 0 without gaps; 10 where 9 is next"}},
    {"ReferenceToAMissingObject",
     [](Json& level) {
         // Replaces the reference with one to a ring the route does not have. The level still has
         // all its parts; only the loading reports an error.
         rigOf(level)["overrides"]["Level"]["GameManager_AP"]["squareCheckPoint"] = {
             {"ref", "RouteItems/Ring99"}};
     },
     nullptr,
     {"Levl1_Final: -: loads without error: "}},
    {"TwoObjectiveLists",
     [](Json& level) {
         // The prefab's `objectives` stays enabled, so turning on the second list makes two.
         rigOf(level)["overrides"]["Level/Panels/Objectives"] = {{"objectives_trainny", {{"enabled", true}}}};
     },
     nullptr,
     {"Levl1_Final: -: a level has one enabled objective list (objectives or objectives_trainny); 2 found"}},
    {"TrainingPanelsInAMission",
     [](Json& level) {
         auto& overrides = rigOf(level)["overrides"];
         // Each panel swaps one component for the other, so there is still exactly one enabled of
         // each kind. The counting rules hold and only the rule on the kind of level can fail.
         overrides["Level/Panels/Objectives"] = {{"objectives", {{"enabled", false}}},
                                                 {"objectives_trainny", {{"enabled", true}}}};
         overrides["Level/Panels/Complete"] = {{"Levelcomplete", {{"enabled", false}}},
                                               {"Levelcomplete_trainny", {{"enabled", true}}}};
     },
     nullptr,
     {"Levl1_Final: Rig/Level/Panels/Objectives: a missions level shows its objective through objectives; "
      "objectives_trainny found",
      "Levl1_Final: Rig/Level/Panels/Complete: a missions level records its completion with Levelcomplete; "
      "Levelcomplete_trainny found"}},
    {"NoCompletionRecorder",
     [](Json& level) {
         // Turns off the mission's recorder without enabling another, which leaves none.
         rigOf(level)["overrides"]["Level/Panels/Complete"] = {{"Levelcomplete", {{"enabled", false}}}};
     },
     nullptr,
     {"Levl1_Final: -: a level has one enabled completion recorder (Levelcomplete, Levelcomplete_trainny or "
      "LevelCompRecue); 0 found"}},
    {"MissingSound",
     [](Json&) {},
     "thunder.wav",
     {"Levl1_Final: Rig/SoundManager: \"sounds/thunder.wav\" is not a file under the content folder",
      "Levl1_Final: -: logs no error: AUDIO: sounds/thunder.wav: no such file"}},
};

class LevelCheck : public ::testing::Test {
  protected:
    // A check loads scenes in this process, so the application is started again after each test to
    // keep what it left behind from the next one.
    void TearDown() override { Runtime::startApplication(); }

    /// A content folder sharing the shipped files, with its own copy of the mission 1 scene and
    /// of the sounds folder (less `missingSound`).
    static fs::path copyOfContent(const std::function<void(Json&)>& edit, const char* missingSound) {
        // Only scenes and sounds are real folders, as only their contents may differ from the
        // shipped ones; the rest is linked. Creating a link that already exists throws, so a test
        // can make just one copy in its folder.
        const fs::path root = testFolder() / "content";
        fs::create_directories(root / "scenes");
        fs::create_directories(root / "sounds");
        for (const char* shared : {"prefabs", "fonts", "textures", "build.json", "links.json"})
            fs::create_symlink(kShipped / shared, root / shared);
        // Linked clip by clip, so that one can be left out while the shipped folder stays as it
        // is.
        for (const auto& clip : fs::directory_iterator(kShipped / "sounds"))
            if (!missingSound || clip.path().filename() != missingSound)
                fs::create_symlink(clip.path(), root / "sounds" / clip.path().filename());
        Json level;
        std::string error;
        EXPECT_TRUE(readJsonFile(kShipped / "scenes" / "Levl1_Final.json", "level", level, error)) << error;
        edit(level);
        // Writes the edited document as a new file, not a link. The temporary stream closes with
        // the statement, so the scene is complete before a check reads it.
        std::ofstream(root / "scenes" / "Levl1_Final.json") << level.dump(1);
        return root;
    }

    // Checks a single named scene, since the copy holds no others unless a test adds one. That is
    // why the summaries expected below begin with "check: 1 scenes".
    static std::pair<int, std::vector<std::string>> check(const fs::path& content,
                                                          const std::string& scene = "Levl1_Final") {
        AppOptions options;
        options.content = content;
        options.checkScenes = {scene};
        std::ostringstream out;
        const int status = runCheck(options, out);
        return {status, linesOf(out.str())};
    }
};

class BrokenLevel : public LevelCheck, public ::testing::WithParamInterface<Broken> {};

// The baseline for the broken copies: their failures can be put down to their edits only while
// this one passes with 0 problems.
TEST_F(LevelCheck, TheUntouchedLevelPasses) {
    const auto [status, lines] = check(copyOfContent([](Json&) {}, nullptr));
    EXPECT_EQ(status, 0);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "check: 1 scenes, 0 problems") << ::testing::PrintToString(lines);
}

// The numbers 0 to 9 now occur twice in the scene. It passes only if they are counted for each
// group and not over the whole scene.
TEST_F(LevelCheck, EachLevelOfASceneNumbersItsOwnRoute) {
    const auto [status, lines] = check(copyOfContent(splitIntoTwoLevels, nullptr));
    EXPECT_EQ(status, 0) << ::testing::PrintToString(lines);
}

TEST_P(BrokenLevel, ABrokenCopyFailsNamingSceneObjectAndRule) {
    const Broken& c = GetParam();
    const auto [status, lines] = check(copyOfContent(c.edit, c.missingSound));
    EXPECT_EQ(status, 2);
    // Each expected line must be there, but others may be too, because one break can have further
    // effects. For the same reason the summary is compared only up to its problem count.
    for (const std::string& want : c.lines)
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const std::string& l) { return l.starts_with(want); }))
            << want << "\nin:\n"
            << ::testing::PrintToString(lines);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().starts_with("check: 1 scenes, ")) << lines.back();
}

INSTANTIATE_TEST_SUITE_P(BrokenCopies, BrokenLevel, ::testing::ValuesIn(kBroken),
                         [](const ::testing::TestParamInfo<Broken>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(LevelCheck, EveryEventPartFitsIntoALevel) {
    // The event parts reach into the rig from their own files; placed in mission 1 they must
    // load, wire and keep the level whole.
    const auto [status, lines] = check(copyOfContent(
        [](Json& level) {
            // Grows by 400 for each part, so the seven parts stand apart from x = 400 to x = 2800.
            int x = 0;
            for (const char* part : {"storm", "lightning", "seagull", "approach", "finish_zone",
                                     "event_marker", "rescue_target"})
                level["objects"].push_back({{"prefab", std::string("prefabs/events/") + part + ".json"},
                                            {"transform", {{"position", {x += 400, 60, 3000}}}}});
        },
        nullptr));
    EXPECT_EQ(status, 0) << ::testing::PrintToString(lines);
}

TEST_F(LevelCheck, ATrainingLessonOnTheMissionsPanelsFails) {
    // Mission 1 saved as a training lesson: completing it would advance the missions progress.
    const fs::path content = copyOfContent([](Json&) {}, nullptr);
    Json lesson;
    std::string error;
    ASSERT_TRUE(readJsonFile(content / "scenes" / "Levl1_Final.json", "level", lesson, error)) << error;
    // Name and file name are all that differ from the level that passes, so the name alone makes
    // the check ask for the training panels.
    lesson["name"] = "Level1NewMode";
    std::ofstream(content / "scenes" / "Level1NewMode.json") << lesson.dump(1);
    const auto [status, lines] = check(content, "Level1NewMode");
    EXPECT_EQ(status, 2);
    // Compares the whole output, so a third problem or another order would fail as well.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Level1NewMode: Rig/Level/Panels/Objectives: a training level shows its objective "
                         "through objectives_trainny; objectives found",
                         "Level1NewMode: Rig/Level/Panels/Complete: a training level records its completion "
                         "with Levelcomplete_trainny; Levelcomplete found",
                         "check: 1 scenes, 2 problems"}));
}

// Mission 1 as a scene of two levels: its start pose, rings and rig move into group "LevelA", a copy
// of them into "LevelB", and a MissionGroups lists both. `edit` then breaks level B.
Json& refsInto(Json& j, const std::string& group) {
    // Only references that start with "RouteItems/" are changed: "RouteItems/Ring1" becomes
    // "LevelB/RouteItems/Ring1". Any other object or array is searched to its full depth, while
    // plain values are left alone. A changed reference no longer starts with "RouteItems/", so a
    // second pass would not prefix it again.
    if (j.is_object() && j.contains("ref") && j["ref"].get<std::string>().starts_with("RouteItems/"))
        j["ref"] = group + "/" + j["ref"].get<std::string>();
    else if (j.is_structured())
        for (Json& item : j) refsInto(item, group);
    return j;
}

// Returns an edit to hand to `copyOfContent`. The lambda holds `edit` by value because it runs
// after this function has returned. Unlike `splitIntoTwoLevels`, it gives each level a rig and a
// start pose of its own.
std::function<void(Json&)> twoLevels(std::function<void(Json& levelB)> edit) {
    return [edit](Json& level) {
        Json& objects = level["objects"];
        Json own = Json::array(), rest = Json::array();
        for (Json& o : objects) {
            // These three make up a level and go into both groups; everything else, such as the
            // landing zone, stays at the top and is shared by both levels.
            const bool mine = o.value("name", "") == "PlayerPos" || o.value("name", "") == "RouteItems" ||
                              o.value("prefab", "") == "prefabs/level/rig.json";
            (mine ? own : rest).push_back(o);
        }
        Json a = {{"name", "LevelA"}, {"active", false}, {"children", own}};
        Json b = {{"name", "LevelB"}, {"active", false}, {"children", own}};
        refsInto(a, "LevelA");
        refsInto(b, "LevelB");
        // Runs after the references were moved, so a case sees level B in its final form, and
        // before `push_back`, which stores a copy that later edits would not reach.
        edit(b);
        rest.push_back(a);
        rest.push_back(b);
        rest.push_back({{"name", "Levels"},
                        {"components",
                         {{{"type", "MissionGroups"},
                           {"firstLevel", 1},
                           {"groups", {{{"ref", "LevelA"}}, {{"ref", "LevelB"}}}}}}}});
        // Safe to overwrite only here, at the end, because `own` and `rest` hold copies of the old
        // objects.
        objects = rest;
    };
}

struct GroupCase {
    const char* name;
    std::function<void(Json& levelB)> edit;
    std::vector<std::string> lines;  // each must be a whole problem line's start; none when empty
};

void PrintTo(const GroupCase& c, std::ostream* os) {
    *os << c.name;
}

// Removes each direct child that `which` accepts and keeps the order of the others; deeper objects
// are not looked at.
void dropChildren(Json& group, const std::function<bool(const Json&)>& which) {
    Json& children = group["children"];
    children.erase(std::remove_if(children.begin(), children.end(), which), children.end());
}

// Goes through the group's RouteItems to the ring. If the group has no RouteItems, the failure is
// recorded and a dummy returned, as in `objectNamed`.
Json& ringOf(Json& group, const std::string& name) {
    for (Json& o : group["children"])
        if (o.value("name", "") == "RouteItems") return objectNamed(o["children"], name);
    ADD_FAILURE() << "no rings";
    static Json none;
    return none;
}

// Each edit gets level B alone. Rings are named from 1 but numbered from 0, so giving Ring3 the
// number 1 makes the route 0, 1, 1, 3: Ring3 repeats the number of Ring2, and Ring4 brings 3 where
// 2 is still missing. That is why one edit gives two lines.
const GroupCase kGroupCases[] = {
    // Two managers, two objective lists and every ring number twice in the scene, but once per level.
    {"EachLevelWholeWithItsOwnRigAndRoute", [](Json&) {}, {}},
    {"ALevelWithoutItsStartPose",
     [](Json& b) { dropChildren(b, [](const Json& o) { return o.value("name", "") == "PlayerPos"; }); },
     {"Levl1_Final: LevelB: an object tagged \"PlayerPos\" places the aircraft in a missions level; none"}},
    {"ALevelWithoutARig",
     [](Json& b) { dropChildren(b, [](const Json& o) { return o.contains("prefab"); }); },
     {"Levl1_Final: LevelB: a level has exactly one level manager (GameManager_AP); none",
      "Levl1_Final: LevelB: an object tagged \"Player\" is looked up by",
      "Levl1_Final: LevelB: a level has one enabled objective list (objectives or objectives_trainny); 0 "
      "found"}},
    {"ALevelWithTwoManagers",
     [](Json& b) {
         // The spare lies inside the group, next to its rig, so both managers count for level B
         // and both are named by their paths under it.
         b["children"].push_back({{"prefab", "prefabs/level/level_manager.json"}, {"name", "Spare"}});
     },
     {"Levl1_Final: LevelB/Rig/Level: a level has exactly one level manager; 2 found",
      "Levl1_Final: LevelB/Spare: a level has exactly one level manager; 2 found"}},
    {"ALevelWithARingNumberTwice",
     [](Json& b) { ringOf(b, "Ring3")["overrides"][""]["destroy_this"]["this_number"] = 1; },
     {"Levl1_Final: LevelB/RouteItems/Ring3: route item number 1 is already LevelB/RouteItems/Ring2's",
      "Levl1_Final: LevelB/RouteItems/Ring4: route items are numbered from 0 without gaps; 3 where 2 is "
      "next"}},
};

class GroupedLevels : public LevelCheck, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupedLevels, EachLevelIsCheckedAsItPlays) {
    const GroupCase& c = GetParam();
    const auto [status, lines] = check(copyOfContent(twoLevels(c.edit), nullptr));
    ASSERT_FALSE(lines.empty());
    // A case without expected lines is one that must pass; all others must end with status 2.
    EXPECT_EQ(status, c.lines.empty() ? 0 : 2) << ::testing::PrintToString(lines);
    for (const std::string& want : c.lines)
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const std::string& l) { return l.starts_with(want); }))
            << want << "\nin:\n"
            << ::testing::PrintToString(lines);
    // Level A is untouched: nothing of level B may be reported against it or the scene.
    for (const std::string& line : lines) EXPECT_EQ(line.find("LevelA"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(TwoLevelsInOneScene, GroupedLevels, ::testing::ValuesIn(kGroupCases),
                         [](const ::testing::TestParamInfo<GroupCase>& info) {
                             return std::string(info.param.name);
                         });

// Uses the default content folder, as no copy is needed. A scene that was asked for by name and
// cannot be found counts as a load problem and is not skipped.
TEST_F(LevelCheck, ANamedSceneThatIsNotThereIsAProblem) {
    AppOptions options;
    options.checkScenes = {"Levl99_Nowhere"};
    std::ostringstream out;
    EXPECT_EQ(runCheck(options, out), 2);
    const auto lines = linesOf(out.str());
    // One problem line and the summary, nothing else; the assert also guards the index below.
    ASSERT_EQ(lines.size(), 2u) << out.str();
    EXPECT_TRUE(lines[0].starts_with("Levl99_Nowhere: -: loads without error: ")) << lines[0];
}

}  // namespace
}  // namespace sky
