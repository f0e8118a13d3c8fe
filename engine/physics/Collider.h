#pragma once
// Base of every collider: the shape a game object takes up in the physics world.
//
// A collider moves with the nearest Rigidbody on its object or above it; every collider that moves
// with one body forms that body's compound shape. A collider with no Rigidbody above it is static;
// moving its transform moves it in the world before the next step.
// A trigger reports enter, stay and exit (Behaviour::onTrigger…) instead of blocking; other pairs
// report Behaviour::onCollisionEnter when they start touching. A pair reports nothing unless at
// least one side moves with a rigid body.
// A disabled collider, or one on an inactive object, is out of the world; leaving the world while
// inside a trigger counts as leaving the trigger.
#include "engine/core/Component.h"

namespace sky {

class Rigidbody;

enum class ColliderKind { Box, Sphere, Capsule, Terrain, Mesh };

class Collider : public Component {
  public:
    ~Collider() override;

    ColliderKind kind() const { return kind_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    /// The rigid body this collider moves with (on its object or the nearest parent), or nullptr.
    Rigidbody* attachedRigidbody() const;

    /// Reports contacts instead of blocking.
    bool isTrigger = false;

  protected:
    explicit Collider(ColliderKind kind);

  private:
    friend class PhysicsWorld;
    ColliderKind kind_;
    bool enabled_ = true;
    int slot_ = -1;  // index of the physics world's entry for this collider
};

}  // namespace sky
