#pragma once
// Internal: turns scene and prefab documents into objects, for one load.
//
// The builder keeps the objects it placed, so that a failed load can take every one of them back,
// and the prefab files it has read. Hooks never run here: the caller suspends activation around it.
//
// Reference scoping: a reference is resolved in the file it is written in. Its path starts at the
// top-level objects of that file, named as that file sees them (a prefab instance by its instance
// name), and goes down through children by name. So a prefab's own references are written from the
// prefab's root, by the root's name in the prefab file, and land in the instance whatever it is
// renamed to; a scene (or an enclosing prefab) reaches inside an instance by the full path through
// the instance's name. Values in an instance's "overrides" are written in the enclosing file and
// resolve there. A prefab's references are settled as soon as its instance is built, before the
// overrides of the enclosing file are applied.
//
// A path that starts with "/" is scene-rooted: it names the top-level objects of the whole load
// instead of those of its own file, and is resolved once everything is built. That is how a shared
// part reaches the objects each level provides ("/MissionCenter") without the level wiring them in.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace sky {

class Component;
class GameObject;
class Transform;

class SceneBuilder {
  public:
    SceneBuilder();

    /// Builds every object of a scene document at the root of the active scene, references set.
    bool buildScene(const Json& doc, const std::string& label, std::string* sceneName);
    /// Builds one instance of a prefab (path under the content folder) under `parent` (may be null).
    GameObject* buildPrefab(std::string_view prefabPath, Transform* parent);
    /// Destroys at once everything built so far; for a failed load, while activation is suspended.
    void destroyBuilt();

    const std::string& error() const { return error_; }

  private:
    // The field a waiting reference is for, so that a later value of that field (a level's override
    // of a part) replaces it.
    struct FieldSlot {
        const Component* component = nullptr;
        std::string field;
        bool operator==(const FieldSlot&) const = default;
    };
    struct Scope {
        std::string label;  // the file, for messages
        std::vector<GameObject*> roots;
        DecodeContext ctx;
        std::vector<FieldSlot> slots;  // one per ctx.pending entry
    };
    struct SceneRef {
        std::string label;  // the file it is written in
        DecodeContext::PendingRef ref;
        FieldSlot slot;
    };
    struct PrefabFrame {
        std::string written;  // as the including file names it
        std::string key;      // normalised path
    };

    Scope newScope(std::string label) const;
    GameObject* place(const std::string& name, Transform* parent);
    GameObject* buildObject(const Json& j, Transform* parent, Scope& scope, const std::string& parentPath,
                            const std::string& slot, int depth);
    GameObject* buildInstance(const Json& j, Transform* parent, Scope& scope, const std::string& parentPath,
                              const std::string& slot, int depth);
    GameObject* buildPrefabRoot(const std::string& written, Transform* parent, Scope& scope,
                                const std::string& shownPath, int depth);
    const Json* prefabDocument(const std::filesystem::path& file, const std::string& key, std::string& why);
    bool readName(const Json& j, const Scope& scope, const std::string& shown, std::string& name);
    bool readFlags(const Json& j, GameObject& go, Scope& scope, const std::string& path);
    bool readActive(const Json& j, GameObject& go, Scope& scope, const std::string& path);
    bool readTransform(const Json& j, Transform& t, Scope& scope, const std::string& path);
    bool addComponents(const Json& list, GameObject& go, Scope& scope, const std::string& path);
    bool setFields(const Json& fields, Component& c, Scope& scope, const std::string& path,
                   bool componentForm);
    bool setField(const std::string& key, const Json& value, Component& c, Scope& scope,
                  const std::string& path);
    bool applyOverrides(const Json& overrides, GameObject& root, Scope& scope, const std::string& path);
    bool applyOverride(const Json& types, GameObject& target, Scope& scope, const std::string& targetPath);
    static bool overrideTargets(GameObject& root, std::string_view relative, std::vector<GameObject*>& out,
                                std::string& why);
    bool checkKeys(const Json& j, std::initializer_list<const char*> allowed, const char* what,
                   const Scope& scope, const std::string& path);
    bool resolve(Scope& scope);
    bool resolveSceneRefs(const std::vector<GameObject*>& roots, const std::string& sceneLabel);
    bool applyObjectOverride(const std::string& key, const Json& value, GameObject& target, Scope& scope,
                             const std::string& path);
    bool fail(std::string message);

    std::string contentRoot_;
    Transform* placement_ = nullptr;  // parent of the top-level objects of this load
    std::vector<GameObject*> placed_;
    std::vector<PrefabFrame> prefabStack_;
    std::vector<SceneRef> sceneRefs_;
    std::map<std::string, Json> prefabCache_;
    std::string error_;
};

}  // namespace sky
