#pragma once
// Converting field values to and from scene-file JSON, and remapping references inside a copy.
//
// Each supported field type has a `decodeValue` (returns an error text, empty on success), an
// `encodeValue` and, where it holds references, a `remapValue`. Services add overloads for their own
// types in namespace sky; the reflection templates find them by argument-dependent lookup.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace sky {

using Json = nlohmann::json;

class GameObject;
class Component;
class Transform;

/// Collects what a decode cannot finish on its own: references resolve once every object of the
/// file exists, so forward references work.
class DecodeContext {
  public:
    /// Resolves a reference once the target object is known. Returns an error text, empty when fine.
    using Assign = std::function<std::string(GameObject* target, const std::string& componentType)>;

    struct PendingRef {
        std::string path;           // object path from the scene root
        std::string componentType;  // empty: the object itself (or the first component of the wanted type)
        Assign assign;
        std::string where;  // "object path: Component.field" for messages
    };

    std::vector<PendingRef> pending;
    /// Where the value being decoded sits, for messages.
    std::string where;
    /// Folder that asset paths are relative to (content/).
    std::string contentRoot;
};

/// Maps objects of an original subtree to their copies.
using RemapTable = std::unordered_map<const Object*, Object*>;

/// Path of a game object from its scene root ("HUD/Panel/Button"); used to write references.
std::string objectPathOf(const GameObject& object);

std::string decodeValue(const Json& j, bool& out, DecodeContext&);
std::string decodeValue(const Json& j, int& out, DecodeContext&);
std::string decodeValue(const Json& j, float& out, DecodeContext&);
std::string decodeValue(const Json& j, double& out, DecodeContext&);
std::string decodeValue(const Json& j, std::string& out, DecodeContext&);
std::string decodeValue(const Json& j, Vec2& out, DecodeContext&);
std::string decodeValue(const Json& j, Vec3& out, DecodeContext&);
std::string decodeValue(const Json& j, Vec4& out, DecodeContext&);
std::string decodeValue(const Json& j, Color& out, DecodeContext&);

Json encodeValue(bool v);
Json encodeValue(int v);
Json encodeValue(float v);
Json encodeValue(double v);
Json encodeValue(const std::string& v);
Json encodeValue(const Vec2& v);
Json encodeValue(const Vec3& v);
Json encodeValue(const Vec4& v);
Json encodeValue(const Color& v);

template <class T>
void remapValue(T&, const RemapTable&) {}

// References ------------------------------------------------------------------------------------

/// Finds what a reference names on its target object; defined with GameObject.
std::string resolveReference(GameObject* target, const std::string& componentType, Object*& out,
                             const std::function<bool(Object*)>& accepts, const char* wantedName,
                             bool wantsGameObject, bool wantsTransform);
/// The JSON form of a reference to `object` (a game object or a component), or null.
Json encodeReference(const Object* object);

template <class T>
std::string decodeValue(const Json& j, Ref<T>& out, DecodeContext& ctx) {
    out.reset();
    if (j.is_null()) return {};
    if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string())
        return "expected a reference {\"ref\": \"path\"} or null";
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "ref" && it.key() != "component")
            return "unknown key \"" + it.key() + "\" in a reference";
    std::string component;
    if (j.contains("component")) {
        if (!j["component"].is_string()) return "\"component\" of a reference must be a type name";
        component = j["component"].get<std::string>();
    }
    Ref<T>* slot = &out;
    ctx.pending.push_back({j["ref"].get<std::string>(), component,
                           [slot](GameObject* target, const std::string& type) -> std::string {
                               Object* found = nullptr;
                               std::string err = resolveReference(
                                   target, type, found,
                                   [](Object* o) { return dynamic_cast<T*>(o) != nullptr; }, typeid(T).name(),
                                   std::is_same_v<T, GameObject>, std::is_same_v<T, Transform>);
                               if (err.empty()) *slot = Ref<T>(dynamic_cast<T*>(found));
                               return err;
                           },
                           ctx.where});
    return {};
}

template <class T>
Json encodeValue(const Ref<T>& v) {
    return encodeReference(v.get());
}

template <class T>
void remapValue(Ref<T>& ref, const RemapTable& table) {
    auto it = table.find(ref.get());
    if (it != table.end()) ref = Ref<T>(static_cast<T*>(it->second));
}

// Lists ---------------------------------------------------------------------------------------

template <class T>
std::string decodeValue(const Json& j, std::vector<T>& out, DecodeContext& ctx);
template <class T>
Json encodeValue(const std::vector<T>& v);
template <class T>
void remapValue(std::vector<T>& v, const RemapTable& table);

template <class T>
std::string decodeValue(const Json& j, std::vector<T>& out, DecodeContext& ctx) {
    if (!j.is_array()) return "expected a list";
    out.clear();
    out.resize(j.size());
    const std::string where = ctx.where;
    for (std::size_t i = 0; i < j.size(); ++i) {
        ctx.where = where + "[" + std::to_string(i) + "]";
        std::string err = decodeValue(j[i], out[i], ctx);
        if (!err.empty()) {
            ctx.where = where;
            return "item " + std::to_string(i) + ": " + err;
        }
    }
    ctx.where = where;
    return {};
}

template <class T>
Json encodeValue(const std::vector<T>& v) {
    Json arr = Json::array();
    for (const auto& item : v) arr.push_back(encodeValue(item));
    return arr;
}

template <class T>
void remapValue(std::vector<T>& v, const RemapTable& table) {
    for (auto& item : v) remapValue(item, table);
}

}  // namespace sky
