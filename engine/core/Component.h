#pragma once
// A part of a game object. Plain components hold data for a service (colliders, renderers…);
// behaviours (Behaviour.h) add the lifecycle hooks.
#include "engine/core/Object.h"

namespace sky {

class GameObject;
class Transform;
class TypeInfo;

class Component : public Object {
  public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    /// The registered class of this component; nullptr for the transform.
    const TypeInfo* type() const { return type_; }
    /// Being destroyed: set when the end-of-frame destruction reaches the component.
    bool destroyRequested() const { return destroyRequested_; }

    template <class T>
    T* getComponent() const;

  protected:
    Component() = default;

  private:
    friend class GameObject;
    friend class Runtime;
    GameObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool destroyRequested_ = false;
};

}  // namespace sky
