/*
 * Finds the behaviour classes that a list of scenes leaves unplaced. A walk starts at each scene's
 * JSON, follows strings shaped like part paths into further files, and gathers the type names
 * found in components arrays; names missing from that set are unplaced. One walk serves the whole
 * list, so files visited and types found add up across scenes. The exception table then filters
 * the problems, and is itself checked against the registered names.
 */
#include "app/ClassUse.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string_view>

#include "app/TypeRegistrations.h"
#include "engine/core/JsonFile.h"
#include "engine/scene/Content.h"

namespace sky {
namespace {

// Classes no shipped scene places yet, each with why. Remove a line when its scene lands.
struct Exception {
    const char* name;
    const char* why;
};

constexpr Exception kExceptions[] = {
    {"staring_rotation",
     "nothing in the game calls staring_movement and its frame step is empty, so a part carrying it would "
     "never move"},
};

bool excepted(std::string_view name) {
    return std::any_of(std::begin(kExceptions), std::end(kExceptions),
                       [&](const Exception& e) { return name == e.name; });
}

bool isPartPath(std::string_view text) {
    return text.starts_with("prefabs/") && text.ends_with(".json");
}

class Walk {
  public:
    void file(const std::string& relative) {
        // Marked before it is read, so a file shared by several scenes is walked once and parts
        // that refer to each other cannot recurse forever.
        if (!files_.insert(relative).second) return;
        const std::filesystem::path path = Content::resolve(relative);
        std::error_code ec;
        if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return;
        Json document;
        std::string error;
        // A file that cannot be found or read adds nothing and its message is dropped, so a class
        // placed only there counts as unplaced.
        if (readJsonFile(path, relative, document, error)) value(document);
    }

    const std::set<std::string, std::less<>>& used() const { return used_; }

  private:
    void value(const Json& j) {
        if (j.is_object()) {
            const auto components = j.find("components");
            if (components != j.end() && components->is_array())
                for (const Json& c : *components)
                    if (c.is_object() && c.contains("type") && c["type"].is_string())
                        used_.insert(c["type"].get<std::string>());
            // Covers the components array again, since a component's own fields may name parts or
            // hold nested objects.
            for (const Json& member : j) value(member);
        } else if (j.is_array()) {
            for (const Json& item : j) value(item);
        } else if (j.is_string() && isPartPath(j.get_ref<const std::string&>())) {
            // The key does not matter: "prefabs/a.json" is followed wherever it stands,
            // "prefabs/a.png" is not.
            file(j.get<std::string>());
        }
    }

    std::set<std::string> files_;
    std::set<std::string, std::less<>> used_;
};

}  // namespace

std::vector<std::string> classesNotPlaced(const std::vector<std::string>& scenes,
                                          const std::vector<std::string>& classes) {
    Walk walk;
    for (const std::string& scene : scenes) walk.file("scenes/" + scene + ".json");
    std::vector<std::string> missing;
    for (const std::string& name : classes)
        if (!walk.used().contains(name)) missing.push_back(name);
    return missing;
}

std::vector<std::string> unplacedClassProblems(const std::vector<std::string>& scenes) {
    std::vector<std::string> problems;
    for (const std::string& name : classesNotPlaced(scenes, gameBehaviourNames()))
        if (!excepted(name))
            problems.push_back("-: " + name +
                               ": every behaviour class the game registers is placed by a scene or part "
                               "reachable from the build list; none places it");
    // An exception whose class was renamed or removed would otherwise linger unnoticed.
    for (const Exception& e : kExceptions)
        if (std::find(gameBehaviourNames().begin(), gameBehaviourNames().end(), e.name) ==
            gameBehaviourNames().end())
            problems.push_back(std::string("-: ") + e.name + ": an excepted class is one the game registers");
    return problems;
}

}  // namespace sky
