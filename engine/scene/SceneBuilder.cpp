/*
 * Turns parsed scene and prefab JSON into live objects, refusing unknown keys and bad values with
 * one message that names the place. Objects are built parent first by recursion, and a prefab
 * instance recurses into another file with a Scope of its own. References cannot be set while
 * objects are still missing, so they wait in the scope until its file is built; those starting
 * with "/" wait longer, in sceneRefs_, for the top-level objects of the scene. A failed build
 * leaves its objects standing, and destroyBuilt() removes them.
 */
#include "engine/scene/SceneBuilder.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Content.h"
#include "engine/scene/PathFinder.h"

namespace sky {
namespace {

// Deeper trees are a broken or hostile file; the limit keeps the recursion off the stack's end.
constexpr int kMaxDepth = 256;
// A prefab that includes itself is caught by its key; this bounds a long chain of different files.
constexpr std::size_t kMaxPrefabNesting = 32;

std::string join(const std::string& parentPath, const std::string& name) {
    return parentPath.empty() ? name : parentPath + "/" + name;
}

std::string inQuotes(const std::string& s) {
    return "\"" + s + "\"";
}

std::string keyList(std::initializer_list<const char*> keys) {
    std::string out;
    for (const char* k : keys) out += (out.empty() ? "" : ", ") + std::string(k);
    return out;
}

}  // namespace

SceneBuilder::SceneBuilder() : contentRoot_(Content::root().string()) {}

// Keeps the first message, which is the one nearest the cause, and drops later ones. It returns
// false so that a bool method can refuse with a single return; methods that give a pointer call it
// and then return nullptr.
bool SceneBuilder::fail(std::string message) {
    // Keys and names in the message come from the file; a refusal stays one line whatever they hold.
    if (error_.empty()) error_ = escapeControls(message);
    return false;
}

// Each file being built gets its own scope, so the references waiting in a prefab are not mixed
// with those of the file that places it.
SceneBuilder::Scope SceneBuilder::newScope(std::string label) const {
    Scope scope;
    scope.label = std::move(label);
    scope.ctx.contentRoot = contentRoot_;
    return scope;
}

GameObject* SceneBuilder::place(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::create(name);
    if (parent) go->transform().setParent(parent, false);
    // Records the topmost objects of a build for destroyBuilt. For a scene placement_ is null, so
    // its roots match; an object deeper down has another parent, is not recorded, and goes away
    // with its ancestor. Recording happens at creation, so an object whose later fields fail is
    // still found.
    if (parent == placement_) placed_.push_back(go);
    return go;
}

// Called before anything is created from `j`, so a misspelt key is refused without leaving an
// object behind. The message lists the allowed keys.
bool SceneBuilder::checkKeys(const Json& j, std::initializer_list<const char*> allowed, const char* what,
                             const Scope& scope, const std::string& path) {
    for (auto it = j.begin(); it != j.end(); ++it)
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; }))
            return fail(scope.label + ": " + path + ": unknown key " + inQuotes(it.key()) + " (" + what +
                        " takes " + keyList(allowed) + ")");
    return true;
}

// Scenes ----------------------------------------------------------------------------------------

bool SceneBuilder::buildScene(const Json& doc, const std::string& label, std::string* sceneName) {
    // A null placement makes place() record the scene's roots, the objects without a parent.
    placement_ = nullptr;
    if (!doc.is_object()) return fail(label + ": expected an object {\"name\": ..., \"objects\": [...]}");
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "name" && it.key() != "objects")
            return fail(label + ": unknown key " + inQuotes(it.key()) + " (a scene takes name, objects)");
    std::string name;
    if (const auto n = doc.find("name"); n != doc.end()) {
        if (!n->is_string()) return fail(label + ": \"name\" must be a text");
        name = n->get<std::string>();
    }
    const auto objects = doc.find("objects");
    if (objects == doc.end() || !objects->is_array()) return fail(label + ": \"objects\" must be a list");

    Scope scope = newScope(label);
    scope.roots.reserve(objects->size());
    for (std::size_t i = 0; i < objects->size(); ++i) {
        GameObject* root =
            buildObject((*objects)[i], nullptr, scope, "", "objects[" + std::to_string(i) + "]", 0);
        if (!root) return false;
        scope.roots.push_back(root);
    }
    // Runs after the last root is built, so a reference may name an object further down the file.
    // The order matters: resolve() moves the "/" paths into sceneRefs_, where resolveSceneRefs()
    // then finds them beside those left by the prefabs.
    if (!resolve(scope) || !resolveSceneRefs(scope.roots, label)) return false;
    // Written on success alone; a scene without a "name" gives an empty text.
    if (sceneName) *sceneName = name;
    return true;
}

GameObject* SceneBuilder::buildPrefab(std::string_view prefabPath, Transform* parent) {
    // place() compares against this parent, so the prefab's root is the object recorded for
    // destroyBuilt.
    placement_ = parent;
    const std::string written(prefabPath);
    Scope scope = newScope("instantiatePrefab");
    GameObject* root = buildPrefabRoot(written, parent, scope, "", 0);
    // Without waiting scene references there is no need to go through the live objects for the
    // roots.
    if (!root || sceneRefs_.empty()) return root;
    // Made at run time: scene-rooted paths name the top-level objects of the active scene.
    std::vector<GameObject*> roots;
    for (const auto& o : Runtime::objects())
        if (!o->transform().parent() && o->scene() == Runtime::activeScene()) roots.push_back(o.get());
    // On a bad reference the prefab already exists; the caller gets null and the object stays
    // recorded in placed_.
    return resolveSceneRefs(roots, "the active scene") ? root : nullptr;
}

void SceneBuilder::destroyBuilt() {
    if (placed_.empty()) return;
    // Runtime::destroyScene is the one immediate destruction there is: move what was built into a
    // scene of its own (children take their parent's scene) and destroy that.
    const int target = Runtime::activeScene();
    const int doomed = Runtime::newSceneHandle();
    // The holder has to be created while the doomed scene is the active one, so that it belongs
    // there. The active scene is put back before anything is moved or destroyed.
    Runtime::setActiveScene(doomed);
    GameObject* holder = GameObject::create("failed load");
    Runtime::setActiveScene(target);
    for (GameObject* go : placed_) go->transform().setParent(&holder->transform(), false);
    Runtime::destroyScene(doomed);
    // These pointers are dead after the destruction, so a second call must find the list empty.
    placed_.clear();
}

// Objects ---------------------------------------------------------------------------------------

bool SceneBuilder::readName(const Json& j, const Scope& scope, const std::string& shown, std::string& name) {
    const auto n = j.find("name");
    if (n == j.end()) return fail(scope.label + ": " + shown + ": an object needs a \"name\"");
    if (!n->is_string()) return fail(scope.label + ": " + shown + ": \"name\" must be a text");
    name = n->get<std::string>();
    // Paths are split at "/", so an object named "A/B" could not be reached: the path would be
    // read as a child B of A.
    if (name.empty() || name.find('/') != std::string::npos)
        return fail(scope.label + ": " + shown + ": name " + inQuotes(name) +
                    " must be non-empty and hold no '/'");
    return true;
}

// Builds one object and, by recursion, what is below it. `slot` is its place in the list, such as
// "children[2]", and stands in messages until the name is known; from then on the path of names is
// used. A null return means that error_ is set, and callers pass it straight up.
GameObject* SceneBuilder::buildObject(const Json& j, Transform* parent, Scope& scope,
                                      const std::string& parentPath, const std::string& slot, int depth) {
    const std::string shown = join(parentPath, slot);
    // The root of a scene is at depth 0, so depth 256 still builds and 257 is refused. Entering a
    // prefab adds one more, so nesting files does not start the count afresh.
    if (depth > kMaxDepth) {
        fail(scope.label + ": " + shown + ": objects nested deeper than " + std::to_string(kMaxDepth) +
             " levels");
        return nullptr;
    }
    if (!j.is_object()) {
        fail(scope.label + ": " + shown + ": expected an object");
        return nullptr;
    }
    // Must come before the name is read: an instance may leave its name out and takes other keys.
    if (j.contains("prefab")) return buildInstance(j, parent, scope, parentPath, slot, depth);

    std::string name;
    if (!readName(j, scope, shown, name)) return nullptr;
    const std::string path = join(parentPath, name);
    if (!checkKeys(j, {"name", "tag", "layer", "active", "transform", "components", "children"}, "an object",
                   scope, path))
        return nullptr;
    // From here on the object exists, so a refusal below leaves it half filled.
    GameObject* go = place(name, parent);
    if (!readFlags(j, *go, scope, path)) return nullptr;
    if (const auto t = j.find("transform"); t != j.end() && !readTransform(*t, go->transform(), scope, path))
        return nullptr;
    if (const auto c = j.find("components"); c != j.end() && !addComponents(*c, *go, scope, path))
        return nullptr;
    if (const auto children = j.find("children"); children != j.end()) {
        if (!children->is_array()) {
            fail(scope.label + ": " + path + ": \"children\" must be a list");
            return nullptr;
        }
        // The parent is already placed when its children are built, and they attach to it in list
        // order.
        for (std::size_t i = 0; i < children->size(); ++i)
            if (!buildObject((*children)[i], &go->transform(), scope, path,
                             "children[" + std::to_string(i) + "]", depth + 1))
                return nullptr;
    }
    return go;
}

// A key that is absent leaves the object as it is, here with the values it was created with.
bool SceneBuilder::readFlags(const Json& j, GameObject& go, Scope& scope, const std::string& path) {
    if (const auto tag = j.find("tag"); tag != j.end()) {
        if (!tag->is_string()) return fail(scope.label + ": " + path + ": tag: expected a text");
        go.setTag(tag->get<std::string>());
    }
    if (const auto layer = j.find("layer"); layer != j.end()) {
        int value = 0;
        if (auto err = decodeValue(*layer, value, scope.ctx); !err.empty())
            return fail(scope.label + ": " + path + ": layer: " + err);
        go.setLayer(value);
    }
    return readActive(j, go, scope, path);
}

// Apart from readFlags because a prefab instance takes "active" but neither "tag" nor "layer".
bool SceneBuilder::readActive(const Json& j, GameObject& go, Scope& scope, const std::string& path) {
    if (const auto active = j.find("active"); active != j.end()) {
        bool on = true;
        if (auto err = decodeValue(*active, on, scope.ctx); !err.empty())
            return fail(scope.label + ": " + path + ": active: " + err);
        go.setActive(on);
    }
    return true;
}

bool SceneBuilder::readTransform(const Json& j, Transform& t, Scope& scope, const std::string& path) {
    if (!j.is_object())
        return fail(scope.label + ": " + path +
                    ": transform: expected an object {\"position\", \"euler\", \"scale\"}");
    // Sets just the keys that are present. On a prefab instance or an override, {"position": [1,
    // 2, 3]} therefore moves the object and keeps the euler angles and scale the prefab gave it.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key != "position" && key != "euler" && key != "scale")
            return fail(scope.label + ": " + path + ": transform: unknown key " + inQuotes(key) +
                        " (a transform takes position, euler, scale)");
        Vec3 v(0);
        std::string err = decodeValue(*it, v, scope.ctx);
        // A double that is finite can still overflow a float.
        if (err.empty() && !isFinite(v)) err = "not a finite number";
        if (!err.empty()) return fail(scope.label + ": " + path + ": transform." + key + ": " + err);
        if (key == "position")
            t.setLocalPosition(v);
        else if (key == "euler")
            t.setLocalEulerAngles(v);
        else
            t.setLocalScale(v);
    }
    return true;
}

// Components ------------------------------------------------------------------------------------

bool SceneBuilder::addComponents(const Json& list, GameObject& go, Scope& scope, const std::string& path) {
    if (!list.is_array()) return fail(scope.label + ": " + path + ": \"components\" must be a list");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& cj = list[i];
        const std::string slot = scope.label + ": " + path + ": components[" + std::to_string(i) + "]";
        if (!cj.is_object()) return fail(slot + ": expected an object {\"type\": ...}");
        const auto type = cj.find("type");
        if (type == cj.end() || !type->is_string()) return fail(slot + ": a component needs a \"type\"");
        const std::string typeName = type->get<std::string>();
        const TypeInfo* info = TypeRegistry::find(typeName);
        if (!info) return fail(slot + ": unknown component type " + inQuotes(typeName));
        if (!info->canCreate())
            return fail(slot + ": component type " + inQuotes(typeName) + " cannot be created");
        // The type can be created and yet not be added to this object, so the result is checked as
        // well.
        Component* c = go.addComponent(*info);
        if (!c) return fail(slot + ": component type " + inQuotes(typeName) + " cannot be added");
        // Fields are set before the next component is added. A reference to a component further
        // down the list still works, since it waits for resolve().
        if (!setFields(cj, *c, scope, path, true)) return false;
    }
    return true;
}

// In the component form, "type" names the class, so fields that are themselves called "type" (or
// "fields") are written inside "fields": {...}.
bool SceneBuilder::setFields(const Json& fields, Component& c, Scope& scope, const std::string& path,
                             bool componentForm) {
    // Overrides pass componentForm as false, since their type name is the key outside; "type" and
    // "fields" are then ordinary field names. The nested call for "fields" does the same, so
    // {"type": "T", "fields": {"type": 1}} picks class T and sets its field "type" to 1.
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const std::string& key = it.key();
        if (componentForm && key == "type") continue;
        if (componentForm && key == "fields") {
            if (!it->is_object())
                return fail(scope.label + ": " + path + ": " + c.type()->name() +
                            ".fields: expected an object {\"field\": value}");
            if (!setFields(*it, c, scope, path, false)) return false;
            continue;
        }
        if (!setField(key, *it, c, scope, path)) return false;
    }
    return true;
}

// Decodes one value into a field and keeps track of the references it leaves waiting. It serves
// both the first setting and later overrides, so it has to cope with a field that was set before.
bool SceneBuilder::setField(const std::string& key, const Json& value, Component& c, Scope& scope,
                            const std::string& path) {
    const TypeInfo& info = *c.type();
    const std::string where = path + ": " + info.name() + "." + key;
    const FieldInfo* field = info.findField(key);
    // A class's own "enabled" (colliders, renderers) wins over the behaviour flag.
    if (!field && key == "enabled") {
        if (!info.isBehaviour())
            return fail(scope.label + ": " + where + ": only behaviours have \"enabled\"; " + info.name() +
                        " is not one");
        bool on = true;
        if (auto err = decodeValue(value, on, scope.ctx); !err.empty())
            return fail(scope.label + ": " + where + ": " + err);
        // The cast relies on the isBehaviour() check above.
        static_cast<Behaviour&>(c).setEnabled(on);
        return true;
    }
    if (!field) return fail(scope.label + ": " + where + ": unknown field");
    // A value set again (an override of a part's field) replaces the references the earlier value
    // left waiting, scene-rooted ones included: they must neither win over it nor write into a list
    // that the new value has replaced.
    const FieldSlot slot{&c, key};
    std::erase_if(sceneRefs_, [&](const SceneRef& r) { return r.slot == slot; });
    // slots runs in step with ctx.pending: slots[i] tells which field pending[i] will fill. The
    // lengths are evened out before the two are walked together.
    scope.slots.resize(scope.ctx.pending.size());
    // Goes backwards so that erasing an entry does not shift those still to be looked at. With
    // references waiting for fields a, b, a and a new value for a, entries 2 and 0 go and b stays.
    // Both lists lose the same index, or the later entries would be matched to the wrong fields.
    for (std::size_t i = scope.slots.size(); i-- > 0;)
        if (scope.slots[i] == slot) {
            scope.ctx.pending.erase(scope.ctx.pending.begin() + std::ptrdiff_t(i));
            scope.slots.erase(scope.slots.begin() + std::ptrdiff_t(i));
        }
    // Set before decoding, because apart from the context decode is given nothing that tells the
    // object's path.
    scope.ctx.where = where;
    if (auto err = field->decode(c, value, scope.ctx); !err.empty())
        return fail(scope.label + ": " + where + ": " + err);
    // One value can leave several references waiting, as a list does. If pending grew from 2 to 5,
    // entries 2 to 4 are all marked with this field.
    scope.slots.resize(scope.ctx.pending.size(), slot);
    return true;
}

// Prefab instances ------------------------------------------------------------------------------

GameObject* SceneBuilder::buildInstance(const Json& j, Transform* parent, Scope& scope,
                                        const std::string& parentPath, const std::string& slot, int depth) {
    std::string rename;
    if (j.contains("name") && !readName(j, scope, join(parentPath, slot), rename)) return nullptr;
    const std::string shown = join(parentPath, rename.empty() ? slot : rename);
    if (!checkKeys(j, {"prefab", "name", "overrides", "transform", "active"}, "a prefab instance", scope,
                   shown))
        return nullptr;
    // buildObject has checked that the key is there; reading a missing key from a const Json is
    // not allowed.
    const Json& prefab = j["prefab"];
    if (!prefab.is_string()) {
        fail(scope.label + ": " + shown + ": prefab: expected a path under the content folder");
        return nullptr;
    }
    GameObject* root = buildPrefabRoot(prefab.get<std::string>(), parent, scope, shown, depth);
    if (!root) return nullptr;
    // Renaming waits until the prefab is built and its own references are resolved. Those paths
    // start with the root's name as written in the prefab, and an earlier rename would break them.
    if (!rename.empty()) root->setName(rename);
    const std::string path = join(parentPath, root->name());
    if (const auto t = j.find("transform");
        t != j.end() && !readTransform(*t, root->transform(), scope, path))
        return nullptr;
    if (!readActive(j, *root, scope, path)) return nullptr;
    // The overrides are decoded in the placing file's scope, so a reference inside them is looked
    // up among that file's objects, not within the prefab.
    if (const auto o = j.find("overrides"); o != j.end() && !applyOverrides(*o, *root, scope, path))
        return nullptr;
    return root;
}

GameObject* SceneBuilder::buildPrefabRoot(const std::string& written, Transform* parent, Scope& scope,
                                          const std::string& shownPath, int depth) {
    const std::string where =
        scope.label + (shownPath.empty() ? "" : ": " + shownPath) + ": prefab " + inQuotes(written);
    const std::filesystem::path file = Content::resolve(written);
    if (file.empty()) {
        fail(where + ": must be a relative path under the content folder, without \"..\"");
        return nullptr;
    }
    // The normal form makes "a/./b.json" and "a/b.json" one key, both for the cache and for the
    // check below.
    const std::string key = file.lexically_normal().string();
    // The stack holds the prefabs now being built, so meeting a key again means a loop. If A
    // places B and B places A, the message ends in "A -> B -> A".
    for (const PrefabFrame& frame : prefabStack_)
        if (frame.key == key) {
            std::string chain;
            for (const PrefabFrame& f : prefabStack_) chain += f.written + " -> ";
            fail(where + " includes itself: " + chain + written);
            return nullptr;
        }
    if (prefabStack_.size() >= kMaxPrefabNesting) {
        fail(where + ": prefabs nested deeper than " + std::to_string(kMaxPrefabNesting) + " levels");
        return nullptr;
    }
    std::string why;
    // The pointer goes into the cache and is used while nested prefabs add entries, so the cache
    // must be a map that does not move its values.
    const Json* doc = prefabDocument(file, key, why);
    if (!doc) {
        fail(where + " cannot be used: " + why);
        return nullptr;
    }

    // The frame stays for the build and the resolving and is popped on failure too. Placing the
    // same prefab twice side by side is therefore not taken for a loop.
    prefabStack_.push_back({written, key});
    Scope inner = newScope(file.string());
    GameObject* root = buildObject((*doc)["objects"][0], parent, inner, "", "objects[0]", depth + 1);
    // The prefab's own paths are resolved against this single root, so they begin with its name.
    // Its "/" paths move on to sceneRefs_ and outlive the inner scope.
    if (root) inner.roots.push_back(root);
    const bool ok = root && resolve(inner);
    prefabStack_.pop_back();
    if (!ok) {
        // Added directly, since fail() would drop a second message. As the nested calls return,
        // each level adds its own note, so the text reads from the innermost file outwards.
        error_ += shownPath.empty() ? " (instanced by " + scope.label + ")"
                                    : " (instanced as " + shownPath + " in " + scope.label + ")";
        return nullptr;
    }
    return root;
}

// Reads a prefab file once per builder and reuses the document for later instances. A document
// enters the cache after it has passed the checks, which is what lets buildPrefabRoot take
// objects[0] without looking.
const Json* SceneBuilder::prefabDocument(const std::filesystem::path& file, const std::string& key,
                                         std::string& why) {
    if (const auto cached = prefabCache_.find(key); cached != prefabCache_.end()) return &cached->second;
    const std::string label = file.string();
    Json doc;
    if (!readJsonFile(file, label, doc, why)) return nullptr;
    if (!doc.is_object()) {
        why = label + ": expected an object {\"objects\": [...]}";
        return nullptr;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "name" && it.key() != "objects") {
            why = label + ": unknown key " + inQuotes(it.key()) + " (a prefab takes name, objects)";
            return nullptr;
        }
    const auto objects = doc.find("objects");
    if (objects == doc.end() || !objects->is_array() || objects->size() != 1) {
        why = label + ": a prefab holds exactly one root object in \"objects\"";
        return nullptr;
    }
    return &prefabCache_.emplace(key, std::move(doc)).first->second;
}

// "*" in an override path stands for every child at that depth, so one block sets the same wiring
// on a whole set of instances (every aircraft of the rig) instead of one copy per instance.
bool SceneBuilder::overrideTargets(GameObject& root, std::string_view relative, std::vector<GameObject*>& out,
                                   std::string& why) {
    // An empty path means the instance's root. The recursion ends here too when "*" is the last
    // part, which adds the child itself.
    if (relative.empty()) {
        out.push_back(&root);
        return true;
    }
    const auto star = relative.find('*');
    if (star == std::string_view::npos) {
        GameObject* target = PathFinder::findBelow(root, relative, why);
        if (target) out.push_back(target);
        return target != nullptr;
    }
    // The star must have a slash or the end of the path on both sides, so "Wing*" is refused
    // rather than matched as a pattern.
    const bool wholePart = (star == 0 || relative[star - 1] == '/') &&
                           (star + 1 == relative.size() || relative[star + 1] == '/');
    if (!wholePart) {
        why = "\"*\" must stand alone between slashes";
        return false;
    }
    GameObject* at = &root;
    if (star > 0) {
        at = PathFinder::findBelow(root, relative.substr(0, star - 1), why);
        if (!at) return false;
    }
    const std::string_view rest = star + 1 < relative.size() ? relative.substr(star + 2) : std::string_view{};
    // A star that matches nothing is an error, so an override cannot pass without setting
    // anything.
    if (at->transform().children().empty()) {
        why = "\"" + at->name() + "\" has no children for \"*\"";
        return false;
    }
    // The rest of the path must fit every child; one child without a "Gun" refuses the whole
    // override. A further star in the rest is handled by the same call one level down.
    for (Transform* child : at->transform().children())
        if (!overrideTargets(child->gameObject(), rest, out, why)) return false;
    return true;
}

bool SceneBuilder::applyOverrides(const Json& overrides, GameObject& root, Scope& scope,
                                  const std::string& path) {
    if (!overrides.is_object())
        return fail(scope.label + ": " + path +
                    ": overrides: expected an object {\"Child/Path\": {\"Type\": {\"field\": value}}}");
    std::vector<GameObject*> targets;
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        const std::string& relative = it.key();
        std::string why;
        targets.clear();
        // The full set of targets is found before the first one is changed, so a bad path sets
        // nothing for this key.
        if (!overrideTargets(root, relative, targets, why))
            return fail(scope.label + ": " + path + ": overrides " + inQuotes(relative) + ": " + why);
        if (!it->is_object())
            return fail(scope.label + ": " + join(path, relative) +
                        ": overrides: expected {\"Type\": {\"field\": value}}");
        // Length of the root's full path and the slash after it, used to cut a target's path down
        // to the part below the root. With the root at "Level/Rig" that is 10, and
        // "Level/Rig/Wing" leaves "Wing", which is then shown under `path`.
        const std::size_t rootLength = root.path().size() + 1;
        for (GameObject* target : targets) {
            const std::string targetPath =
                target == &root ? path : path + "/" + target->path().substr(rootLength);
            if (!applyOverride(*it, *target, scope, targetPath)) return false;
        }
    }
    return true;
}

bool SceneBuilder::applyOverride(const Json& types, GameObject& target, Scope& scope,
                                 const std::string& targetPath) {
    for (auto ct = types.begin(); ct != types.end(); ++ct) {
        const std::string& typeName = ct.key();
        // These three keys belong to the object itself and are taken before the type lookup, so
        // they need no component of that name.
        if (typeName == "transform" || typeName == "active" || typeName == "tag") {
            if (!applyObjectOverride(typeName, *ct, target, scope, targetPath)) return false;
            continue;
        }
        // Asked first so that a misspelt type and a type this object does not carry get different
        // messages.
        if (!TypeRegistry::find(typeName))
            return fail(scope.label + ": " + targetPath + ": overrides: unknown component type " +
                        inQuotes(typeName));
        Component* component = nullptr;
        // Matches the exact type name and takes the first such component in the object's order.
        for (const auto& c : target.components())
            if (c->type() && c->type()->name() == typeName) {
                component = c.get();
                break;
            }
        if (!component)
            return fail(scope.label + ": " + targetPath + ": overrides: the object has no " + typeName +
                        " to override");
        if (!ct->is_object())
            return fail(scope.label + ": " + targetPath + ": " + typeName +
                        ": overrides: expected {\"field\": value}");
        if (!setFields(*ct, *component, scope, targetPath, false)) return false;
    }
    return true;
}

// A shared part placed by a level takes its pose, its shown flag and its tag from the level the same
// way it takes field values, so that no level copies the part to move it.
bool SceneBuilder::applyObjectOverride(const std::string& key, const Json& value, GameObject& target,
                                       Scope& scope, const std::string& path) {
    if (key == "transform") return readTransform(value, target.transform(), scope, path);
    if (key == "tag") {
        if (!value.is_string()) return fail(scope.label + ": " + path + ": overrides: tag: expected a text");
        target.setTag(value.get<std::string>());
        return true;
    }
    bool on = true;
    if (auto err = decodeValue(value, on, scope.ctx); !err.empty())
        return fail(scope.label + ": " + path + ": overrides: active: " + err);
    target.setActive(on);
    return true;
}

// References ------------------------------------------------------------------------------------

bool SceneBuilder::resolve(Scope& scope) {
    if (scope.ctx.pending.empty()) return true;
    const PathFinder finder(scope.roots);
    scope.slots.resize(scope.ctx.pending.size());
    for (std::size_t i = 0; i < scope.ctx.pending.size(); ++i) {
        DecodeContext::PendingRef& ref = scope.ctx.pending[i];
        // The label goes along for later messages. The slot goes along so that an override in an
        // outer file, applied after this prefab is resolved, can still withdraw the reference in
        // setField.
        if (!ref.path.empty() && ref.path.front() == '/') {
            sceneRefs_.push_back({scope.label, std::move(ref), scope.slots[i]});
            continue;
        }
        const std::string where = scope.label + ": " + ref.where + ": reference " + inQuotes(ref.path) + ": ";
        std::string why;
        GameObject* target = finder.find(ref.path, why);
        if (!target) return fail(where + why);
        // assign gets the object and the wanted component type, and its answer is an error text,
        // empty on success.
        if (std::string err = ref.assign(target, ref.componentType); !err.empty()) return fail(where + err);
    }
    // Both lists are emptied together to stay in step; the entries moved into sceneRefs_ are
    // hollow by now.
    scope.ctx.pending.clear();
    scope.slots.clear();
    return true;
}

bool SceneBuilder::resolveSceneRefs(const std::vector<GameObject*>& roots, const std::string& sceneLabel) {
    const PathFinder finder(roots);
    for (const SceneRef& scene : sceneRefs_) {
        const DecodeContext::PendingRef& ref = scene.ref;
        const std::string where = scene.label + ": " + ref.where + ": reference " + inQuotes(ref.path) + ": ";
        // A reference written in a prefab carries that file's label, so the scene it was looked up
        // in is added to the message.
        const std::string in = scene.label == sceneLabel ? "" : " (placed in " + sceneLabel + ")";
        std::string why;
        // resolve() puts a path here only if it starts with "/", so dropping one character is
        // valid: "/Base/Gate" is looked up as "Base/Gate".
        GameObject* target = finder.find(std::string_view(ref.path).substr(1), why);
        if (!target) {
            // PathFinder words its messages for a single file, while these roots are a scene's, so
            // the phrase is swapped. It must match PathFinder's text exactly; otherwise the
            // message stays as it was.
            const std::string_view file = "the top of the file";
            if (const auto at = why.find(file); at != std::string::npos)
                why.replace(at, file.size(), "the top of the scene");
            return fail(where + why + in);
        }
        if (std::string err = ref.assign(target, ref.componentType); !err.empty())
            return fail(where + err + in);
    }
    // Emptied so that the next prefab built by this builder does not assign the same references
    // again.
    sceneRefs_.clear();
    return true;
}

}  // namespace sky
