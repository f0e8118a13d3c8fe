#pragma once
// Module-private: which pairs of colliders touch from one step to the next, and the events that
// follow, handed to behaviours once the step is over.
//
// Touching: a trigger pair while the shapes overlap; a solid pair from the moment they come within
// kTouch of each other until they are more than Bullet's contact threshold apart, so that a body at
// rest, whose contact points come and go by a hair, starts one contact only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"

namespace sky {

enum class ContactEvent : std::uint8_t { TriggerExit, TriggerEnter, TriggerStay, CollisionEnter };

/// One touching pair of a step, as found.
struct ContactPair {
    Collider* first = nullptr;  // the lower object id of the two
    Collider* second = nullptr;
    bool trigger = false;
    /// Gap between the shapes; below 0 when they overlap.
    float distance = 0;
    Vec3 point{0, 0, 0};
    /// From `second` towards `first`.
    Vec3 normal{0, 1, 0};
    Vec3 velocityFirst{0, 0, 0};
    Vec3 velocitySecond{0, 0, 0};
};

/// Measures how far apart two colliders are; below 0 when they overlap, very large when it cannot tell.
class GapMeter {
  public:
    virtual float gap(const Collider& a, const Collider& b) = 0;

  protected:
    ~GapMeter() = default;
};

class ContactTracker {
  public:
    static constexpr float kTouch = 0.005f;
    /// Bullet's contact breaking threshold: solid pairs further apart than this have parted.
    static constexpr float kRelease = 0.02f;
    /// Gap given to pairs that a sweep found between two steps: they count as overlapping.
    static constexpr float kSwept = -1e-4f;

    ContactTracker();

    /// Adds a pair found in this step; order and repeats do not matter.
    void add(Collider& a, Collider& b, bool trigger, float distance, const Vec3& point,
             const Vec3& normalTowardsA, const Vec3& velocityA, const Vec3& velocityB);
    /// True when the pair was touching after the previous step.
    bool wasTouching(const Collider& a, const Collider& b) const;
    /// Compares this step's pairs with the previous step's, then delivers the events. Bullet drops the
    /// contact points of a pair that parts by a hair; `meter` tells whether such a pair still touches.
    void finishStep(GapMeter& meter);
    /// A collider is being destroyed: its pairs end now, and the other sides (and its own object, if
    /// that stays) hear of the triggers it left at the next step.
    void colliderGone(Collider& collider, const Pose& lastPose, GameObject* bodyObject);
    /// Forgets everything, without events.
    void clear();

  private:
    struct Tracked {
        std::uint64_t keyA = 0, keyB = 0;
        Ref<Collider> first, second;
        bool trigger = false;
    };
    struct Event {
        ContactEvent kind;
        Ref<Collider> first, second;
        ContactPair contact;
    };
    // A collider destroyed while touching; a stand-in with its name, tag and pose is handed out in
    // its place, since it is gone by the time events are delivered.
    struct Departed {
        std::string name, tag;
        int layer = 0;
        const TypeInfo* type = nullptr;
        bool trigger = false;
        Pose pose;
        Ref<GameObject> owner;       // its object, which stays when only the collider was destroyed
        Ref<GameObject> bodyObject;  // the object of the body it moved with
        Ref<Collider> standIn;
    };
    struct DepartedExit {
        std::size_t departed;
        Ref<Collider> survivor;
    };

    void sortCurrent();
    void compare(GapMeter& meter);
    void judge(const ContactPair& pair, bool wasTouching);
    void deliver();
    void deliverDeparted();
    Collider* standInFor(Departed& d);

    std::vector<ContactPair> current_;
    std::vector<Tracked> previous_;  // sorted by key
    std::vector<Tracked> next_;
    std::vector<Event> events_;
    std::vector<Departed> departed_;
    std::vector<DepartedExit> departedExits_;
};

}  // namespace sky
