#pragma once
// Scene and prefab files: JSON objects with components whose fields are set by reflection.
// A file either loads completely or not at all; every error names the file, the object path and
// the field ("content/scenes/Levl1_Final.json: HUD/Throttle: Slider.value: expected a number").
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/FieldCodec.h"

namespace sky {

class GameObject;
class Transform;

class SceneLoader {
public:
    /// Builds the objects of a scene file into the active scene. On failure nothing is left behind.
    static bool loadFile(const std::filesystem::path& file, std::string& error, std::string* sceneName = nullptr);
    /// Same, from a parsed document; `label` names it in messages.
    static bool loadDocument(const Json& doc, const std::string& label, std::string& error,
                             std::string* sceneName = nullptr);
    /// Builds a prefab (path under the content folder, e.g. "prefabs/hud.json") at run time.
    static GameObject* instantiatePrefab(std::string_view prefabPath, Transform* parent, std::string& error);
    /// The objects of a scene written back in the file format (round trip of loadDocument).
    static Json saveScene(int sceneHandle, const std::string& name);
};

}  // namespace sky
