/*
 * Checks the loaded active scene against fixed rules and returns each breach as a line of text.
 * levelProblems gathers the scene's objects, splits them by mission group where there are any, and
 * passes each selection to checkLevel, which runs the manager, lookup, route, objective and
 * recorder checks in turn. These all append to one vector, so one breach does not stop the next
 * check. assetProblems works apart from that: it saves the scene to JSON and searches the
 * component data for file names.
 */
#include "app/LevelRules.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneLoader.h"
#include "game/flight/HeliController.h"
#include "game/mission/GameManager_AP.h"
#include "game/mission/LevelCompRecue.h"
#include "game/mission/Levelcomplete.h"
#include "game/mission/Levelcomplete_trainny.h"
#include "game/mission/MissionGroups.h"
#include "game/mission/destroy_this.h"
#include "game/mission/objectives.h"
#include "game/mission/objectives_trainny.h"

namespace sky {
namespace {

// The exact length an Objctive list must have, and the number of its entries that must be set.
constexpr std::size_t kObjectives = 20;

// Looked up by tag or by name from the behaviours of every level.
struct Needed {
    // True compares `what` with an object's tag, false with its name.
    bool byTag;
    const char* what;
    // Goes only into the problem text; the match does not use it.
    const char* lookedUpBy;
};
// One matching object satisfies an entry, and a missing one gives one line per checked level, so
// several objects with the same tag are no problem here.
constexpr Needed kNeeded[] = {
    {true, "Player", "the cameras, the ring triggers and the blast"},
    {true, "landstay", "the aircraft, to land"},
    {true, "box_Trig", "the aircraft, to warn off the route"},
    {true, "Environment", "the crash check"},
    {true, "Water", "the crash check and the altitude ray"},
    {true, "rayEm", "the altitude ray"},
    {false, "SliderMgr", "the level manager, to leave the level"},
    {false, "throtle Slider", "the fuel handling"},
};

// The pointers are borrowed from Runtime's list, so they hold only while those objects live.
// Objects that belong to another scene are left out, as they would otherwise satisfy a rule this
// scene breaks.
std::vector<GameObject*> sceneObjects() {
    std::vector<GameObject*> out;
    for (const auto& o : Runtime::objects())
        if (o->scene() == Runtime::activeScene()) out.push_back(o.get());
    return out;
}

// Gathers the T components of the given objects only, not of the whole scene; this is what lets
// the checks run on a single mission group. Whether a component is enabled is not looked at.
template <class T>
std::vector<T*> all(const std::vector<GameObject*>& objects) {
    std::vector<T*> out;
    for (GameObject* o : objects) o->getComponents(out);
    return out;
}

bool has(const std::vector<GameObject*>& objects, const Needed& n) {
    return std::any_of(objects.begin(), objects.end(),
                       [&](GameObject* o) { return n.byTag ? o->tag() == n.what : o->name() == n.what; });
}

// Missions levels place the aircraft at the object tagged "PlayerPos"; their scenes are the "Levl" ones.
bool needsStartPose(const std::string& scene) {
    return scene.starts_with("Levl");
}

// No manager gives one line on `where`, since there is no object to name. Two or more give a line
// for each, with its own path, so that the extra ones can be found; exactly one adds nothing.
void checkManagers(const std::string& scene, const std::string& where,
                   const std::vector<GameManager_AP*>& managers, std::vector<std::string>& out) {
    if (managers.empty())
        out.push_back(scene + ": " + where +
                      ": a level has exactly one level manager (GameManager_AP); none");
    if (managers.size() < 2) return;
    for (GameManager_AP* m : managers)
        out.push_back(scene + ": " + m->gameObject().path() + ": a level has exactly one level manager; " +
                      std::to_string(managers.size()) + " found");
}

// The map sorts the items by number, so their order in the scene does not matter. Numbers 0, 1, 1,
// 3 give two lines: the second holder of 1 is a duplicate, and 3 stands where 2 is next. No items
// at all is no problem.
void checkRoute(const std::string& scene, const std::vector<destroy_this*>& items,
                std::vector<std::string>& out) {
    std::map<int, std::vector<destroy_this*>> byNumber;
    for (destroy_this* item : items) byNumber[item->this_number].push_back(item);
    int expected = 0;
    for (const auto& [number, holders] : byNumber) {
        const std::string path = holders.front()->gameObject().path();
        if (number != expected)
            out.push_back(scene + ": " + path + ": route items are numbered from 0 without gaps; " +
                          std::to_string(number) + " where " + std::to_string(expected) + " is next");
        for (std::size_t i = 1; i < holders.size(); ++i)
            out.push_back(scene + ": " + holders[i]->gameObject().path() + ": route item number " +
                          std::to_string(number) + " is already " + path + "'s");
        // Counts on from the number found, not from the one expected, so a gap is reported once:
        // after 0, 1, 3 the next number is 4, and a following 4 passes.
        expected = number + 1;
    }
}

// The walk begins at the object itself, so a group counts as being under itself.
bool isUnder(const GameObject& object, const GameObject& group) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (&t->gameObject() == &group) return true;
    return false;
}

// The mode a level scene belongs to, by the names the loading screen loads; its objective list and
// completion recorder must be that mode's, or finishing it would advance another mode's progress.
struct ModeParts {
    const char* mode;
    // Null drops only the demand for a certain type; one enabled list of either type, fully set,
    // is still needed.
    const char* objectiveList;  // null: the mode has no rule for it
    const char* recorder;
};

// Gives null for a scene of no known mode, which the callers must allow for. "Levl" and "Level"
// part at the fourth letter, so no name fits both: "Level3NewMode" is a training level, while
// plain "Level3" has no mode. The results are static, so the pointers stay valid.
const ModeParts* modeOf(const std::string& scene) {
    static constexpr ModeParts kMissions{"a missions level", "objectives", "Levelcomplete"};
    static constexpr ModeParts kTraining{"a training level", "objectives_trainny", "Levelcomplete_trainny"};
    static constexpr ModeParts kRescue{"a rescue level", nullptr, "LevelCompRecue"};
    if (scene.starts_with("Levl")) return &kMissions;
    if (scene.starts_with("Level") && scene.ends_with("NewMode")) return &kTraining;
    if (scene.starts_with("Rescue_")) return &kRescue;
    return nullptr;
}

// Appends to `out` as Behaviour, so that calls for several types fill one list whose size is then
// the total of enabled ones.
template <class T>
void addEnabled(const std::vector<GameObject*>& objects, std::vector<Behaviour*>& out) {
    for (T* b : all<T>(objects))
        if (b->enabled()) out.push_back(b);
}

// The cast is unchecked: `b` must really be a List, which the caller settles by its type name.
template <class List>
std::size_t objectiveItems(const Behaviour& b) {
    const auto& items = static_cast<const List&>(b).Objctive;
    // A list of the wrong length counts as nothing set, so 19 filled entries are reported as 0,
    // not 19.
    if (items.size() != kObjectives) return 0;
    return std::size_t(std::count_if(items.begin(), items.end(), [](const auto& r) { return bool(r); }));
}

void checkObjectives(const std::string& scene, const std::string& where,
                     const std::vector<GameObject*>& objects, const ModeParts* mode,
                     std::vector<std::string>& out) {
    std::vector<Behaviour*> lists;
    addEnabled<objectives>(objects, lists);
    addEnabled<objectives_trainny>(objects, lists);
    // Without exactly one list there is no single object to judge, so the type and item rules are
    // skipped.
    if (lists.size() != 1) {
        out.push_back(scene + ": " + where +
                      ": a level has one enabled objective list (objectives or objectives_trainny); " +
                      std::to_string(lists.size()) + " found");
        return;
    }
    const Behaviour& list = *lists.front();
    const std::string type = list.type()->name();
    const std::string path = list.gameObject().path();
    if (mode && mode->objectiveList && type != mode->objectiveList)
        out.push_back(scene + ": " + path + ": " + mode->mode + " shows its objective through " +
                      mode->objectiveList + "; " + type + " found");
    // `lists` was filled from two types only, so a list that is not an objectives must be an
    // objectives_trainny.
    const std::size_t set =
        type == "objectives" ? objectiveItems<objectives>(list) : objectiveItems<objectives_trainny>(list);
    if (set != kObjectives)
        out.push_back(scene + ": " + path + ": " + type + ".Objctive holds " + std::to_string(kObjectives) +
                      " objective items; " + std::to_string(set) + " set");
}

// A scene with a mode needs exactly one enabled recorder; one without a mode may also have none,
// but never two.
void checkRecorder(const std::string& scene, const std::string& where,
                   const std::vector<GameObject*>& objects, const ModeParts* mode,
                   std::vector<std::string>& out) {
    std::vector<Behaviour*> recorders;
    addEnabled<Levelcomplete>(objects, recorders);
    addEnabled<Levelcomplete_trainny>(objects, recorders);
    addEnabled<LevelCompRecue>(objects, recorders);
    if (recorders.size() > 1 || (mode && recorders.empty())) {
        out.push_back(scene + ": " + where +
                      ": a level has one enabled completion recorder (Levelcomplete, "
                      "Levelcomplete_trainny or LevelCompRecue); " +
                      std::to_string(recorders.size()) + " found");
        return;
    }
    // `mode` must be tested before front(): with a mode the list has one entry by now, without one
    // it may be empty.
    if (mode && recorders.front()->type()->name() != mode->recorder)
        out.push_back(scene + ": " + recorders.front()->gameObject().path() + ": " + mode->mode +
                      " records its completion with " + mode->recorder + "; " +
                      recorders.front()->type()->name() + " found");
}

// The ending must match in case too, so "a.PNG" is not taken for a file name.
bool isAssetPath(const std::string& s) {
    for (const char* ext : {".wav", ".png", ".jpg", ".ttf"})
        if (s.ends_with(ext)) return true;
    return false;
}

// Searches a component's value to any depth. `path` stays that of the owning object, so the line
// names the object and not the field.
void findAssets(const Json& j, const std::string& path, const std::string& scene,
                std::vector<std::string>& out) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        std::error_code ec;
        // With an error code the file test does not throw; a path that cannot be examined counts
        // as no file and is reported.
        if (isAssetPath(s) && !std::filesystem::is_regular_file(Content::resolve(s), ec))
            out.push_back(scene + ": " + path + ": \"" + s + "\" is not a file under the content folder");
        return;
    }
    if (j.is_array())
        for (const Json& item : j) findAssets(item, path, scene, out);
    if (!j.is_object()) return;
    // A field keyed "children" is left out at every depth of the component data.
    for (const auto& [key, value] : j.items())
        if (key != "children") findAssets(value, path, scene, out);
}

// Builds each path from the names on the way down, so B inside A is "A/B"; an object without a
// name shows as "?".
void walkObjects(const Json& list, const std::string& parent, const std::string& scene,
                 std::vector<std::string>& out) {
    if (!list.is_array()) return;
    for (const Json& o : list) {
        const std::string path = (parent.empty() ? "" : parent + "/") + o.value("name", std::string("?"));
        if (const auto c = o.find("components"); c != o.end()) findAssets(*c, path, scene, out);
        if (const auto ch = o.find("children"); ch != o.end()) walkObjects(*ch, path, scene, out);
    }
}

// One level's problems, found on `objects` (the whole scene, or what one level of it sees); a missing
// object is reported on `where` ("-" for the scene). Objects with neither a level manager nor an
// aircraft are no level, unless `isLevel` says they must be one.
void checkLevel(const std::string& scene, const std::string& where, const std::vector<GameObject*>& objects,
                bool isLevel, std::vector<std::string>& out) {
    const auto managers = all<GameManager_AP>(objects);
    if (!isLevel && managers.empty() && all<HeliController>(objects).empty()) return;

    checkManagers(scene, where, managers, out);
    for (const Needed& n : kNeeded)
        if (!has(objects, n))
            out.push_back(scene + ": " + where + ": " +
                          (n.byTag ? "an object tagged \"" : "an object named \"") + n.what +
                          "\" is looked up by " + n.lookedUpBy + "; none");
    // The last member is empty because has() does not read it and the message is written out here.
    if (needsStartPose(scene) && !has(objects, {true, "PlayerPos", ""}))
        out.push_back(scene + ": " + where +
                      ": an object tagged \"PlayerPos\" places the aircraft in a missions level; none");
    checkRoute(scene, all<destroy_this>(objects), out);
    const ModeParts* mode = modeOf(scene);
    checkObjectives(scene, where, objects, mode, out);
    checkRecorder(scene, where, objects, mode, out);
}

}  // namespace

std::vector<std::string> levelProblems(const std::string& scene) {
    std::vector<std::string> out;
    const std::vector<GameObject*> objects = sceneObjects();
    std::vector<GameObject*> groups;
    // Groups of all MissionGroups components are pooled, and unset entries are skipped.
    for (MissionGroups* m : all<MissionGroups>(objects))
        for (const auto& group : m->groups)
            if (group) groups.push_back(group.get());
    // Without groups the scene is checked as a whole and need not be a level, so a menu passes.
    if (groups.empty()) {
        checkLevel(scene, "-", objects, false, out);
        return out;
    }
    // A scene of several levels is checked level by level, each as it plays: what lies outside every
    // group together with its own group, which must make a whole level. A problem of the shared part
    // is reported once.
    for (GameObject* group : groups) {
        std::vector<GameObject*> seen;
        for (GameObject* o : objects) {
            // Groups must lie side by side: an object under two of them is elsewhere for both and
            // would be checked with neither.
            const bool elsewhere = std::any_of(groups.begin(), groups.end(),
                                               [&](GameObject* g) { return g != group && isUnder(*o, *g); });
            if (!elsewhere) seen.push_back(o);
        }
        std::vector<std::string> found;
        checkLevel(scene, group->path(), seen, true, found);
        // Lines are compared as whole text. A fault on a shared object reads the same for every
        // group and is kept once; something missing is reported on the group's own path, so two
        // groups lacking it give two lines.
        for (std::string& line : found)
            if (std::find(out.begin(), out.end(), line) == out.end()) out.push_back(std::move(line));
    }
    return out;
}

// Works on the scene as saved back from its live objects, not on the scene file.
std::vector<std::string> assetProblems(const std::string& scene) {
    std::vector<std::string> out;
    const Json saved = SceneLoader::saveScene(Runtime::activeScene(), scene);
    if (const auto objects = saved.find("objects"); objects != saved.end())
        walkObjects(*objects, "", scene, out);
    return out;
}

}  // namespace sky
