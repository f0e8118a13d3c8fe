#pragma once
// A body that the physics world moves, or that follows its transform.
//
// Each fixed step (0.02 s) the world first takes the transform's pose, then moves the body:
//   dynamic (gravity on, not kinematic): simulated: gravity (0, −9.81, 0), forces, contacts; a pose
//           set on the transform since the last step moves the body there and keeps its velocity;
//   gravity off: follows its transform and is never pushed by contacts, so a body that a script
//           flies stays exactly where the script puts it; its own velocity and forces still move it;
//   kinematic: follows its transform only; forces do nothing.
// Afterwards the pose goes back to the transform. Constraints hold frozen axes exactly.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace sky {

enum class ForceMode {
    Force,           // newtons, spread over the next step (velocity += force / mass × dt)
    Acceleration,    // units/s², spread over the next step, whatever the mass
    Impulse,         // newton-seconds, at once (velocity += impulse / mass)
    VelocityChange,  // units/s, at once, whatever the mass
};

class Rigidbody final : public Component {
  public:
    Rigidbody();
    ~Rigidbody() override;

    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool on) { kinematic_ = on; }

    /// Units per second, world axes.
    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 v);
    /// Radians per second about the world axes.
    Vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(Vec3 w);

    /// Pushes the body at its centre; applied at the next step. Non-finite values are refused with an
    /// error line; kinematic bodies ignore forces.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);

    /// Kilograms, above 0 (otherwise the body is left out of the world, with an error line).
    float mass = 1;
    bool useGravity = true;
    /// Linear and angular damping per second, at least 0.
    float drag = 0;
    float angularDrag = 0.05f;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

  private:
    friend class PhysicsWorld;
    bool kinematic_ = false;
    Vec3 velocity_{0, 0, 0};
    Vec3 angularVelocity_{0, 0, 0};
    bool velocitySet_ = false;       // a script set a velocity since the last step
    Vec3 pendingMomentum_{0, 0, 0};  // forces × dt and impulses, divided by the mass at the step
    Vec3 pendingVelocity_{0, 0, 0};  // accelerations × dt and velocity changes
    int slot_ = -1;                  // index of the physics world's entry for this body
};

}  // namespace sky
