/*
 * Runs a SceneBuilder between suspendActivation and resumeActivation, so a scene or prefab is
 * complete before its hooks can run, and a failed one is taken back first. loadFile parses the
 * file and hands it to the loadDocument overloads, the longest of which does the work.
 * instantiatePrefab goes through the same steps for one prefab.
 */
#include "engine/scene/SceneLoader.h"

#include <exception>

#include "engine/core/JsonFile.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneWriter.h"

namespace sky {

bool SceneLoader::loadFile(const std::filesystem::path& file, std::string& error, std::string* sceneName) {
    const std::string label = file.string();
    Json doc;
    if (!readJsonFile(file, label, doc, error)) return false;
    std::string name;
    if (!loadDocument(doc, label, error, &name)) return false;
    // Written only after a successful load; a nameless "Hub.json" gives "Hub".
    if (sceneName) *sceneName = name.empty() ? file.stem().string() : name;
    return true;
}

bool SceneLoader::loadDocument(const Json& doc, const std::string& label, std::string& error,
                               std::string* sceneName) {
    return loadDocument(doc, label, error, sceneName, {});
}

bool SceneLoader::loadDocument(const Json& doc, const std::string& label, std::string& error,
                               std::string* sceneName, const std::function<void()>& beforeAwake) {
    Runtime::suspendActivation();
    SceneBuilder builder;
    bool ok = false;
    // A standard exception from the builder becomes an error message here, so control still
    // reaches destroyBuilt and resumeActivation.
    try {
        ok = builder.buildScene(doc, label, sceneName);
        if (!ok) error = builder.error();
    } catch (const std::exception& e) {
        error = label + ": " + e.what();
    }
    // Must come before resumeActivation, while the half-built objects are still held back from
    // activation.
    if (!ok) builder.destroyBuilt();
    if (ok && beforeAwake) beforeAwake();
    Runtime::resumeActivation();
    return ok;
}

GameObject* SceneLoader::instantiatePrefab(std::string_view prefabPath, Transform* parent,
                                           std::string& error) {
    Runtime::suspendActivation();
    SceneBuilder builder;
    GameObject* root = nullptr;
    try {
        root = builder.buildPrefab(prefabPath, parent);
        if (!root) error = builder.error();
    } catch (const std::exception& e) {
        error = "instantiatePrefab \"" + std::string(prefabPath) + "\": " + e.what();
    }
    if (!root) builder.destroyBuilt();
    Runtime::resumeActivation();
    return root;
}

Json SceneLoader::saveScene(int sceneHandle, const std::string& name) {
    return writeScene(sceneHandle, name);
}

}  // namespace sky
