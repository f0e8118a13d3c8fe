#pragma once
// Position, rotation and scale of a game object, relative to its parent.
// Euler angles follow the convention of Math.h; reading them gives each angle in [0, 360).
// The world pose is worked out once and kept until the object or one of its parents moves: every
// change marks the object and its descendants stale (a stale object's descendants are always stale
// too, so the marking stops at the first one already marked).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace sky {

enum class Space { Self, World };

class Transform final : public Component {
  public:
    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    void setLocalPosition(const Vec3& p) {
        localPosition_ = p;
        markStale();
    }
    void setLocalRotation(const Quat& q) {
        localRotation_ = glm::normalize(q);
        markStale();
    }
    void setLocalScale(const Vec3& s) {
        localScale_ = s;
        markStale();
    }
    Vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
    void setLocalEulerAngles(const Vec3& e) {
        localRotation_ = quatFromEuler(e);
        markStale();
    }

    Vec3 position() const { return world().position; }
    void setPosition(const Vec3& world);
    Quat rotation() const { return world().rotation; }
    void setRotation(const Quat& world);
    Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
    void setEulerAngles(const Vec3& e) { setRotation(quatFromEuler(e)); }
    /// Scale of the object in the world, ignoring rotation of the parents.
    Vec3 lossyScale() const { return world().scale; }

    Vec3 forward() const { return forwardOf(rotation()); }
    Vec3 right() const { return rightOf(rotation()); }
    Vec3 up() const { return upOf(rotation()); }

    /// Moves by `v`, in the object's own axes (Self) or the world's.
    void translate(const Vec3& v, Space space = Space::Self);
    /// Turns by Euler angles, about the object's own axes (Self) or the world's.
    void rotate(const Vec3& euler, Space space = Space::Self);
    void rotateAround(const Vec3& point, const Vec3& axis, float degrees);
    /// Points forward at `target`, keeping `worldUp` as up as far as possible.
    void lookAt(const Vec3& target, const Vec3& worldUp = Vec3(0, 1, 0));

    glm::mat4 localToWorldMatrix() const { return world().matrix; }
    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;
    Vec3 transformDirection(const Vec3& local) const { return rotation() * local; }
    Vec3 inverseTransformDirection(const Vec3& world) const { return glm::inverse(rotation()) * world; }

    Transform* parent() const { return parent_; }
    /// Re-parents; with `keepWorldPose` the object stays where it is in the world.
    void setParent(Transform* parent, bool keepWorldPose = true);
    std::size_t childCount() const { return children_.size(); }
    Transform* child(std::size_t i) const { return children_[i]; }
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t siblingIndex() const;
    /// A descendant by "/"-separated names, inactive ones included; nullptr when none.
    Transform* find(std::string_view path) const;
    Transform* root();
    bool isChildOf(const Transform& ancestor) const;
    /// Grows whenever any object anywhere gains, loses or changes its parent: what was found by
    /// walking the parents still holds while it stays the same.
    static std::uint64_t hierarchyEpoch() { return hierarchyEpoch_; }
    /// Changes whenever this object's world pose or scale may have changed: a reader that kept the
    /// stamp with what it read knows the pose is still the same while the stamp is.
    std::uint64_t poseStamp() const { return poseStamp_; }
    /// The newest stamp of any object: while it stays the same, no pose anywhere has changed.
    static std::uint64_t lastPoseStamp() { return lastPoseStamp_; }

  private:
    friend class GameObject;
    friend class Runtime;
    Transform() = default;

    struct WorldPose {
        Vec3 position{0, 0, 0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1, 1, 1};
        glm::mat4 matrix{1.0f};
    };
    const WorldPose& world() const {
        if (stale_) refreshWorld();
        return world_;
    }
    void refreshWorld() const;
    void markStale();
    static void hierarchyChanged() { ++hierarchyEpoch_; }
    static inline std::uint64_t hierarchyEpoch_ = 0;
    static inline std::uint64_t lastPoseStamp_ = 0;

    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable WorldPose world_;
    mutable bool stale_ = true;
    // Given when the object turns stale; reading the pose makes it fresh, so any later change marks
    // it again and gives a new stamp.
    std::uint64_t poseStamp_ = ++lastPoseStamp_;
};

}  // namespace sky
