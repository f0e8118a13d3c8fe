#pragma once
// What Behaviour::onCollisionEnter hears of a contact that has just begun.
#include "engine/core/Math.h"

namespace sky {

class Collider;
class GameObject;

struct Collision {
    /// The other side's collider and its object.
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    /// Where the two touch, in world space.
    Vec3 point{0, 0, 0};
    /// Unit normal of the contact, pointing from the other side towards the receiver.
    Vec3 normal{0, 1, 0};
    /// Velocity of the other side minus the receiver's, in units per second, as they met.
    Vec3 relativeVelocity{0, 0, 0};
};

}  // namespace sky
