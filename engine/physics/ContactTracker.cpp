/*
 * Turns the contact pairs of a physics step into enter, stay and exit events and calls the
 * behaviours on both sides. Pairs gathered by add are sorted and merged, then walked side by side
 * with the pairs of the step before; the differences queue up as events, delivered last. Object
 * ids packed into keys give both lists one order, which the comparison and the search in
 * wasTouching need. A collider destroyed inside a trigger leaves a record, from which the next
 * delivery builds a substitute to name in the exit hooks.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeInfo.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace sky {
namespace {

// Index in the high half, generation in the low: index 3, generation 2 gives 3 * 2^32 + 2. The Ref
// overload must pack the same way, since colliderGone compares keys from both.
std::uint64_t keyOf(const Object& o) {
    return (std::uint64_t(o.objectId().index) << 32) | o.objectId().generation;
}
std::uint64_t keyOf(const Ref<Collider>& r) {
    return (std::uint64_t(r.id().index) << 32) | r.id().generation;
}

bool before(std::uint64_t a1, std::uint64_t b1, std::uint64_t a2, std::uint64_t b2) {
    return a1 != a2 ? a1 < a2 : b1 < b2;
}

const char* hookName(ContactEvent kind) {
    switch (kind) {
        case ContactEvent::TriggerExit:
            return "onTriggerExit";
        case ContactEvent::TriggerEnter:
            return "onTriggerEnter";
        case ContactEvent::TriggerStay:
            return "onTriggerStay";
        case ContactEvent::CollisionEnter:
            break;
    }
    return "onCollisionEnter";
}

// Calls `hook` on every enabled behaviour of an active object. Hooks may add components or switch
// objects off, so the list is read afresh at each step and each behaviour's state checked on the way.
template <class Hook>
void callBehaviours(GameObject& object, ContactEvent kind, Hook&& hook) {
    if (!object.activeInHierarchy() || object.destroyRequested()) return;
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(object.components()[i].get());
        if (!b || b->destroyRequested() || !b->isActiveAndEnabled()) continue;
        try {
            hook(*b);
        } catch (const std::exception& e) {
            Log::error("PHYSICS: " + object.path() + " (" + (b->type() ? b->type()->name() : "?") + ")." +
                       hookName(kind) + " threw: " + e.what());
        } catch (...) {
            Log::error("PHYSICS: " + object.path() + "." + hookName(kind) + " threw");
        }
    }
}

// The receiving side of a pair: the collider's own object, and its rigid body's object when that is
// another one.
template <class Hook>
void callSide(Collider& self, ContactEvent kind, Hook&& hook) {
    GameObject& own = self.gameObject();
    Rigidbody* rb = self.attachedRigidbody();
    GameObject* bodyObject = rb ? &rb->gameObject() : nullptr;
    callBehaviours(own, kind, hook);
    if (bodyObject && bodyObject != &own) callBehaviours(*bodyObject, kind, hook);
}

void triggerHook(Behaviour& b, ContactEvent kind, Collider& other) {
    if (kind == ContactEvent::TriggerExit)
        b.onTriggerExit(other);
    else if (kind == ContactEvent::TriggerEnter)
        b.onTriggerEnter(other);
    else
        b.onTriggerStay(other);
}

}  // namespace

ContactTracker::ContactTracker() {
    current_.reserve(1024);
    previous_.reserve(1024);
    next_.reserve(1024);
    events_.reserve(1024);
}

void ContactTracker::add(Collider& a, Collider& b, bool trigger, float distance, const Vec3& point,
                         const Vec3& normalTowardsA, const Vec3& velocityA, const Vec3& velocityB) {
    ContactPair p{&a, &b, trigger, distance, point, normalTowardsA, velocityA, velocityB};
    // The lower key goes first, so a pair found as (A, B) and again as (B, A) becomes one entry.
    // The velocities swap and the normal flips along with it, so that the normal still points from
    // second to first.
    if (keyOf(b) < keyOf(a)) {
        std::swap(p.first, p.second);
        std::swap(p.velocityFirst, p.velocitySecond);
        p.normal = -p.normal;
    }
    current_.push_back(p);
}

// Searches previous_, which holds the last finished step until compare replaces it. The keys are
// put in the order add uses, or the binary search would miss the pair.
bool ContactTracker::wasTouching(const Collider& a, const Collider& b) const {
    std::uint64_t ka = keyOf(a), kb = keyOf(b);
    if (kb < ka) std::swap(ka, kb);
    auto it = std::lower_bound(previous_.begin(), previous_.end(), std::pair(ka, kb),
                               [](const Tracked& t, const std::pair<std::uint64_t, std::uint64_t>& k) {
                                   return before(t.keyA, t.keyB, k.first, k.second);
                               });
    return it != previous_.end() && it->keyA == ka && it->keyB == kb;
}

void ContactTracker::sortCurrent() {
    std::sort(current_.begin(), current_.end(), [](const ContactPair& x, const ContactPair& y) {
        return before(keyOf(*x.first), keyOf(*x.second), keyOf(*y.first), keyOf(*y.second));
    });
    // One entry per pair: the deepest contact stands for it.
    std::size_t out = 0;
    // Repeats are neighbours after the sort. With gaps of 0.003 and -0.01 the entry at -0.01
    // stays, with its point, normal and velocities, while the trigger flag is set if either had
    // it.
    for (std::size_t i = 0; i < current_.size(); ++i) {
        if (out > 0 && current_[out - 1].first == current_[i].first &&
            current_[out - 1].second == current_[i].second) {
            current_[out - 1].trigger = current_[out - 1].trigger || current_[i].trigger;
            if (current_[i].distance < current_[out - 1].distance) {
                const bool trigger = current_[out - 1].trigger;
                current_[out - 1] = current_[i];
                current_[out - 1].trigger = trigger;
            }
            continue;
        }
        current_[out++] = current_[i];
    }
    current_.resize(out);
}

void ContactTracker::judge(const ContactPair& c, bool was) {
    // A solid pair needs a smaller gap to start than to last: at 0.01 a new pair is not touching
    // (above 0.005), while an old one still is (up to 0.02). A trigger needs a gap below 0, which
    // kSwept meets.
    const bool touching = c.trigger ? c.distance < 0 : c.distance <= (was ? kRelease : kTouch);
    if (touching) {
        next_.push_back({keyOf(*c.first), keyOf(*c.second), c.first, c.second, c.trigger});
        if (c.trigger)
            events_.push_back(
                {was ? ContactEvent::TriggerStay : ContactEvent::TriggerEnter, c.first, c.second, c});
        else if (!was)
            events_.push_back({ContactEvent::CollisionEnter, c.first, c.second, c});
    } else if (was && c.trigger) {
        events_.push_back({ContactEvent::TriggerExit, c.first, c.second, c});
    }
}

void ContactTracker::compare(GapMeter& meter) {
    next_.clear();
    std::size_t i = 0, j = 0;
    // Merges two sorted lists: the smaller key goes first, and equal keys are taken from both.
    // next_ is filled in that order, so it is already sorted when it becomes previous_.
    while (i < previous_.size() || j < current_.size()) {
        const bool havePrev = i < previous_.size(), haveCur = j < current_.size();
        const std::uint64_t ca = haveCur ? keyOf(*current_[j].first) : 0;
        const std::uint64_t cb = haveCur ? keyOf(*current_[j].second) : 0;
        if (havePrev && (!haveCur || before(previous_[i].keyA, previous_[i].keyB, ca, cb))) {
            const Tracked& p = previous_[i++];
            if (p.trigger) {
                events_.push_back({ContactEvent::TriggerExit, p.first, p.second, {}});
            } else {
                Collider* a = p.first.get();
                Collider* b = p.second.get();
                // This step reported nothing for the solid pair, so its gap is measured: at 0.015
                // it stays listed and sends no second enter event later, above 0.02 it is dropped.
                // A pair with a destroyed side is dropped too.
                if (a && b && meter.gap(*a, *b) <= kRelease) next_.push_back(p);
            }
            continue;
        }
        const ContactPair& c = current_[j++];
        if (havePrev && previous_[i].keyA == ca && previous_[i].keyB == cb) {
            const Tracked& p = previous_[i++];
            if (p.trigger == c.trigger) {
                judge(c, true);
                continue;
            }
            // A collider that became a trigger, or stopped being one: the old kind of contact ends.
            if (p.trigger) events_.push_back({ContactEvent::TriggerExit, p.first, p.second, {}});
        }
        // New pairs and pairs that changed kind are judged as not touching before, so a trigger
        // turned solid sends an exit and, within 0.005, a collision enter.
        judge(c, false);
    }
    previous_.swap(next_);
    current_.clear();
}

void ContactTracker::finishStep(GapMeter& meter) {
    // Delivery comes last, when previous_ already holds this step: a hook that destroys a collider
    // leads to colliderGone, which looks for its pairs there.
    sortCurrent();
    compare(meter);
    deliver();
}

void ContactTracker::deliver() {
    deliverDeparted();
    // Leaving before entering, so that passing from one zone straight into the next ends inside it.
    static constexpr ContactEvent kOrder[] = {ContactEvent::TriggerExit, ContactEvent::TriggerEnter,
                                              ContactEvent::TriggerStay};
    for (ContactEvent pass : kOrder) {
        for (std::size_t i = 0; i < events_.size(); ++i) {
            const Event e = events_[i];
            // Collision enters have no pass of their own in kOrder; they go out with the trigger
            // enters, in pair order.
            const bool enters = pass == ContactEvent::TriggerEnter && e.kind == ContactEvent::CollisionEnter;
            if (e.kind != pass && !enters) continue;
            Collider* a = e.first.get();
            Collider* b = e.second.get();
            if (!a || !b) continue;
            const ContactEvent kind = e.kind;
            if (e.kind != ContactEvent::CollisionEnter) {
                callSide(*a, kind, [&](Behaviour& r) { triggerHook(r, kind, *b); });
                // The hooks just run may have destroyed either collider, so both refs are read
                // again before the second side is called.
                if ((a = e.first.get()) && (b = e.second.get()))
                    callSide(*b, kind, [&](Behaviour& r) { triggerHook(r, kind, *a); });
                continue;
            }
            const ContactPair& c = e.contact;
            // Seen from the receiver: if first falls at (0, -5, 0) onto a resting second, first
            // hears a relative velocity of (0, 5, 0), and second hears (0, -5, 0) with the normal
            // reversed.
            Collision toA{b, &b->gameObject(), c.point, c.normal, c.velocitySecond - c.velocityFirst};
            callSide(*a, kind, [&](Behaviour& r) { r.onCollisionEnter(toA); });
            if (!(a = e.first.get()) || !(b = e.second.get())) continue;
            Collision toB{a, &a->gameObject(), c.point, -c.normal, c.velocityFirst - c.velocitySecond};
            callSide(*b, kind, [&](Behaviour& r) { r.onCollisionEnter(toB); });
        }
    }
    events_.clear();
}

void ContactTracker::colliderGone(Collider& collider, const Pose& lastPose, GameObject* bodyObject) {
    const std::uint64_t key = keyOf(collider);
    // Stands past the end until the first trigger pair turns up; then one record is made and
    // shared by this collider's exits. Solid pairs leave no record, as they have no exit event.
    std::size_t departedIndex = departed_.size();
    for (std::size_t i = 0; i < previous_.size(); ++i) {
        const Tracked& p = previous_[i];
        if (p.keyA != key && p.keyB != key) continue;
        if (p.trigger) {
            if (departedIndex == departed_.size()) {
                // Only its own object is safe to read here: the collider's parents may already be gone.
                GameObject& owner = collider.gameObject();
                departed_.push_back({owner.name(),
                                     owner.tag(),
                                     owner.layer(),
                                     collider.type(),
                                     collider.isTrigger,
                                     lastPose,
                                     &owner,
                                     bodyObject,
                                     {}});
            }
            departedExits_.push_back({departedIndex, p.keyA == key ? p.second : p.first});
        }
    }
    // Erasing keeps the remaining pairs in order, as the binary search and the merge need.
    std::erase_if(previous_, [key](const Tracked& p) { return p.keyA == key || p.keyB == key; });
    // Events of a step not yet delivered cannot name it either.
    for (Event& e : events_)
        if (keyOf(e.first) == key || keyOf(e.second) == key) e.first.reset();
}

Collider* ContactTracker::standInFor(Departed& d) {
    if (Collider* existing = d.standIn.get()) return existing;
    if (!d.type || !d.type->canCreate()) return nullptr;
    // Inactive, so that nothing finds it by name or tag and it never enters the world.
    GameObject* object = GameObject::create(d.name);
    object->setActive(false);
    object->setTag(d.tag);
    object->setLayer(d.layer);
    object->transform().setPosition(d.pose.position);
    object->transform().setRotation(d.pose.rotation);
    auto* stand = dynamic_cast<Collider*>(object->addComponent(*d.type));
    if (stand) {
        stand->isTrigger = d.trigger;
        stand->setEnabled(false);
    }
    Runtime::destroy(object);
    d.standIn = stand;
    return stand;
}

void ContactTracker::deliverDeparted() {
    if (departedExits_.empty()) return;
    constexpr ContactEvent kExit = ContactEvent::TriggerExit;
    for (std::size_t i = 0; i < departedExits_.size(); ++i) {
        const DepartedExit x = departedExits_[i];
        Departed& d = departed_[x.departed];
        Collider* survivor = x.survivor.get();
        if (!survivor) continue;
        // The departed side, where its object or its body's object outlives the collider.
        GameObject* owner = d.owner.get();
        if (owner) callBehaviours(*owner, kExit, [&](Behaviour& r) { r.onTriggerExit(*survivor); });
        GameObject* bodyObject = d.bodyObject.get();
        // An owner that also holds the body has been called already and is not called twice.
        if (bodyObject && bodyObject != owner && (survivor = x.survivor.get()))
            callBehaviours(*bodyObject, kExit, [&](Behaviour& r) { r.onTriggerExit(*survivor); });
        if (!(survivor = x.survivor.get())) continue;
        if (Collider* stand = standInFor(d))
            callSide(*survivor, kExit, [&](Behaviour& r) { r.onTriggerExit(*stand); });
    }
    departedExits_.clear();
    departed_.clear();
}

void ContactTracker::clear() {
    current_.clear();
    // With this list empty, pairs still touching at the next step count as new and send their
    // enter events again.
    previous_.clear();
    next_.clear();
    events_.clear();
    departed_.clear();
    departedExits_.clear();
}

}  // namespace sky
