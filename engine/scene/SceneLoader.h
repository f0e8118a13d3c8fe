#pragma once
// Scene and prefab files: JSON objects with components whose fields are set by reflection.
// A file either loads completely or not at all; every error names the file, the object path and
// the field ("content/scenes/Levl1_Final.json: HUD/Throttle: Slider.value: expected a number").
//
// An object: {"name", "tag", "layer", "active", "transform": {"position", "euler", "scale"},
// "components": [{"type": "Class", "enabled": bool (behaviours), "field": value, ...}], "children": [...]}.
// A field whose own name is "type" or "fields" goes inside "fields": {"type": ...} of its component.
// A prefab instance: {"prefab": "prefabs/x.json", "name": "NewRootName", "transform": {...},
// "active": bool, "overrides": {"Child/Path": {"Class": {"field": value}}, "": {... the root ...}}};
// an override sets the first component of that class on the object; the keys "transform", "active"
// and "tag" set the object's own pose, shown flag and tag. An override path may go down into nested
// instances ("Rig/HUD/Boost"). A prefab file holds exactly one root in "objects".
//
// References {"ref": "A/B", "component": "Class"} are resolved once every object of their file
// exists, in the file they are written in: the path starts at that file's top-level objects, as
// the file names them. A prefab's own references are therefore written from its root (by the
// root's name in the prefab file) and point into each instance, however it is renamed; a scene
// reaches into an instance through the instance's name ("HUD/Panel/Button"); override values
// belong to the file that writes them. A path that matches two objects of one name is an error.
// A path that starts with "/" starts at the top of the whole scene instead, wherever it is written:
// a shared part names what every level provides ("/MissionCenter"); made at run time, it names the
// top-level objects of the active scene.
//
// awake/onEnable of the new objects run after the whole file is built and its references set.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/FieldCodec.h"

namespace sky {

class GameObject;
class Transform;

class SceneLoader {
  public:
    /// Builds the objects of a scene file into the active scene. On failure nothing is left behind.
    /// `sceneName` gets the file's "name" (the file's stem when it has none).
    static bool loadFile(const std::filesystem::path& file, std::string& error,
                         std::string* sceneName = nullptr);
    /// Same, from a parsed document; `label` names it in messages.
    static bool loadDocument(const Json& doc, const std::string& label, std::string& error,
                             std::string* sceneName = nullptr);
    /// Same; `beforeAwake` runs once the objects exist and before any of their hooks (the scene
    /// manager destroys the old scene there, so its onDestroy comes before the new awake).
    static bool loadDocument(const Json& doc, const std::string& label, std::string& error,
                             std::string* sceneName, const std::function<void()>& beforeAwake);
    /// Builds a prefab (path under the content folder, e.g. "prefabs/hud.json") at run time.
    /// Nullptr with `error` (nothing logged, nothing left) when it does not load.
    static GameObject* instantiatePrefab(std::string_view prefabPath, Transform* parent, std::string& error);
    /// The objects of a scene written back in the file format (round trip of loadDocument):
    /// every registered field of every component, references as paths.
    static Json saveScene(int sceneHandle, const std::string& name);
};

}  // namespace sky
