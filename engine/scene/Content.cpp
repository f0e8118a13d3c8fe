/*
 * Keeps the ordered list of scene names read from build.json, answers lookups by name and by
 * index, and builds content paths through ContentRoot. The list is one static shared by the whole
 * class; loadBuildList or setBuildList fills it, and while it is empty the lookups report absence.
 */
#include "engine/scene/Content.h"

#include <algorithm>

#include "engine/core/ContentRoot.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Runtime.h"

namespace sky {
namespace {

struct ContentState {
    std::vector<std::string> scenes;
};

// Built on the first call, so it exists even for a caller that runs during static initialisation.
ContentState& contentState() {
    static ContentState s;
    return s;
}

// A scene name becomes a file name under scenes/, so it must not reach elsewhere.
std::string sceneNameProblem(const std::string& name) {
    if (name.empty()) return "an empty scene name";
    if (name == "." || name == "..") return "scene name \"" + name + "\"";
    // Both slashes are refused on every platform, not just the local separator. A zero byte is
    // refused too, since system calls that take C strings would end the file name there.
    if (name.find_first_of("/\\") != std::string::npos || name.find('\0') != std::string::npos)
        return "scene name \"" + name + "\" holds a path separator";
    return {};
}

// The constant exists for its initialiser, which registers reset() during static initialisation.
[[maybe_unused]] const bool kContentFreshStart = Runtime::onFreshStart(&Content::reset);

}  // namespace

const std::filesystem::path& Content::root() {
    return ContentRoot::get();
}

void Content::setRoot(const std::filesystem::path& folder) {
    ContentRoot::set(folder);
}

std::filesystem::path Content::resolve(std::string_view relative) {
    return ContentRoot::resolve(relative);
}

bool Content::loadBuildList(std::string& error) {
    // Cleared before reading, so a failed load leaves an empty list rather than the names of the
    // last one.
    contentState().scenes.clear();
    const std::filesystem::path file = ContentRoot::get() / "build.json";
    const std::string label = file.string();
    Json doc;
    if (!readJsonFile(file, label, doc, error)) return false;
    if (!doc.is_object()) {
        error = label + ": expected an object {\"scenes\": [...]}";
        return false;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "scenes") {
            error = label + ": unknown key \"" + it.key() + "\"";
            return false;
        }
    const auto scenes = doc.find("scenes");
    if (scenes == doc.end() || !scenes->is_array()) {
        error = label + ": \"scenes\" must be a list of scene names";
        return false;
    }
    // Names gather in a local list that is stored once the last one has passed, so an error at
    // scenes[3] does not leave the first three in use.
    std::vector<std::string> names;
    for (std::size_t i = 0; i < scenes->size(); ++i) {
        const Json& item = (*scenes)[i];
        const std::string where = label + ": scenes[" + std::to_string(i) + "]: ";
        if (!item.is_string()) {
            error = where + "expected a scene name";
            return false;
        }
        const std::string name = item.get<std::string>();
        if (auto problem = sceneNameProblem(name); !problem.empty()) {
            error = where + problem;
            return false;
        }
        // buildIndexOf returns the first match, so a second copy would hold an index that no name
        // leads to.
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            error = where + "\"" + name + "\" is listed twice";
            return false;
        }
        names.push_back(name);
    }
    contentState().scenes = std::move(names);
    return true;
}

int Content::buildIndexOf(std::string_view sceneName) {
    const auto& scenes = contentState().scenes;
    const auto it = std::find(scenes.begin(), scenes.end(), sceneName);
    return it == scenes.end() ? -1 : int(it - scenes.begin());
}

const std::string* Content::sceneNameAt(int buildIndex) {
    const auto& scenes = contentState().scenes;
    // With three scenes, 0 to 2 are valid and 3 gives nullptr. The pointer returned goes into the
    // list itself, so it holds only until the list is next loaded, set or reset.
    if (buildIndex < 0 || buildIndex >= int(scenes.size())) return nullptr;
    return &scenes[std::size_t(buildIndex)];
}

int Content::sceneCount() {
    return int(contentState().scenes.size());
}

std::filesystem::path Content::scenePath(std::string_view sceneName) {
    return ContentRoot::get() / "scenes" / (std::string(sceneName) + ".json");
}

void Content::reset() {
    contentState().scenes.clear();
}

void Content::setBuildList(std::vector<std::string> names) {
    contentState().scenes = std::move(names);
}

}  // namespace sky
