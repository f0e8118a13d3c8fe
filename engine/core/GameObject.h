#pragma once
// A named node of a scene: a transform, components, a tag and an active flag.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace sky {

class Behaviour;

class GameObject final : public Object {
  public:
    /// Makes an active object in the active scene, at the root.
    static GameObject* create(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    /// Own flag and every parent's.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Grows whenever any object anywhere turns active or inactive in the hierarchy.
    static std::uint64_t activityEpoch() { return activityEpoch_; }
    void setActive(bool active);

    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }
    /// Scene handle the object lives in; 0 for the persistent set.
    int scene() const { return scene_; }
    bool destroyRequested() const { return destroyRequested_; }

    /// Adds a component of a registered class.
    template <class T>
    T* addComponent() {
        const TypeInfo* type = TypeRegistry::of<T>();
        assert(type && "register the class before adding it");
        return static_cast<T*>(addComponent(*type));
    }
    /// Adds a component by class; nullptr (and an error line) when the class cannot be created.
    Component* addComponent(const TypeInfo& type);

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (T* t = as<T>(*c); t && !c->destroyRequested()) return t;
        return nullptr;
    }
    template <class T>
    void getComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (T* t = as<T>(*c)) out.push_back(t);
    }
    /// First component of this object or its descendants (active ones unless told otherwise).
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (T* t = child->gameObject().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const Transform* t = transform_.get(); t; t = t->parent())
            if (T* c = t->gameObject().getComponent<T>()) return c;
        return nullptr;
    }
    /// A component whose class (or a base class) is `type`.
    Component* getComponent(const TypeInfo& type) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// "Root/Child/This".
    std::string path() const;

    // Lookups over every live object, in creation order. Active objects only.
    /// By name, or by "/"-separated path when the name holds a "/".
    static GameObject* find(std::string_view nameOrPath);
    /// By name, shown or hidden: an active object first, else the first hidden one.
    static GameObject* findIncludingInactive(std::string_view name);
    static GameObject* findWithTag(std::string_view tag);
    static void findGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out);

    /// Keeps the object (its root, with everything under it) across scene changes.
    static void dontDestroyOnLoad(GameObject& object);
    /// Gives the object's root back to the active scene, to go with it (undoes dontDestroyOnLoad).
    static void moveToActiveScene(GameObject& object);

    /// dynamic_cast<T*>, with its answer kept for each registered class: a lookup over a whole
    /// scene's components then casts once per class it meets rather than once per component. The
    /// class entry of a component is that of the class that made it, so a final class is told by
    /// its entry alone, with no cast even the first time (a first lookup over a scene of some
    /// eighty classes would otherwise cast eighty times).
    template <class T>
    static T* as(Component& c) {
        if constexpr (std::is_base_of_v<Component, T>) {
            const TypeInfo* type = c.type();
            if (!type) return dynamic_cast<T*>(&c);
            if constexpr (std::is_final_v<T>) {
                return type == TypeRegistry::of<T>() ? static_cast<T*>(&c) : nullptr;
            } else {
                static std::vector<std::int8_t> known;  // by class index: -1 not asked yet, 0 no, 1 yes
                const std::size_t i = type->index();
                if (i >= known.size()) known.resize(std::max(i + 1, TypeRegistry::all().size()), -1);
                if (known[i] < 0) known[i] = dynamic_cast<T*>(&c) != nullptr;
                return known[i] ? static_cast<T*>(&c) : nullptr;
            }
        } else {
            return dynamic_cast<T*>(&c);
        }
    }

  private:
    friend class Runtime;
    friend class Transform;
    GameObject();

    void propagateActive(bool parentActive);
    void runEnableHooks();
    void runDisableHooks();
    void setSceneRecursive(int scene);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    static inline std::uint64_t activityEpoch_ = 0;
    bool destroyRequested_ = false;
    bool activationPending_ = false;  // made while activation was suspended
    int scene_ = 0;
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}

}  // namespace sky
