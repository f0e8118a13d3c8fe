/*
 * Assigns each rescue trigger to the route leg nearest its centre, then picks the trigger to visit
 * from the number of the next route item. gather() fills the list that due() reads and tapped()
 * marks, so it has to run first. Targets are tried in the order gathered, not by distance.
 */
#include "app/PilotTargets.h"

#include <glm/geometric.hpp>
#include <limits>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "game/mission/ButtonTrigger.h"

namespace sky {
namespace {

float distanceToSegment(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    // For a leg from 0 to 10 along x and p at (13, 4, 0), t is 130 / 100, cut to 1, so the
    // distance is 5, measured from the leg's end. A leg of zero length takes its start and avoids
    // dividing by zero.
    const float t = length2 > 0 ? glm::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

}  // namespace

int nearestLeg(Vec3 start, std::span<const Vec3> items, Vec3 target) {
    int best = int(items.size());
    float nearest = std::numeric_limits<float>::max();
    Vec3 from = start;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float d = distanceToSegment(target, from, items[i]);
        // Strictly nearer, so of two equally near legs the earlier one is kept.
        if (d < nearest) nearest = d, best = int(i);
        from = items[i];
    }
    // Beyond the last item the way on is unknown: only a target nearer the last item than any leg
    // is left for then.
    if (!items.empty() && glm::length(target - items.back()) < nearest) best = int(items.size());
    return best;
}

void PilotTargets::gather(Vec3 start, std::span<const Vec3> items, const std::vector<ButtonTrigger*>& found) {
    targets_.clear();
    for (ButtonTrigger* trigger : found)
        targets_.push_back({trigger, nearestLeg(start, items, centreOf(*trigger))});
}

Vec3 PilotTargets::centreOf(const ButtonTrigger& trigger) {
    const Transform& t = trigger.transform();
    if (const BoxCollider* box = trigger.getComponent<BoxCollider>()) return t.transformPoint(box->center);
    return t.position();
}

const ButtonTrigger* PilotTargets::due(int nextItem, Vec3& at) const {
    for (const Target& target : targets_) {
        const ButtonTrigger* trigger = target.trigger.get();
        if (!trigger || target.done || !trigger->gameObject().activeInHierarchy()) continue;
        const GameObject* drop = trigger->Water_Supply.get();
        if (drop && drop->activeInHierarchy()) continue;  // dropped already
        // A target with beforeItem 2 waits while nextItem is 0 or 1 and can be due from 2 on; −1
        // lifts the wait.
        if (nextItem >= 0 && nextItem < target.beforeItem) continue;
        at = centreOf(*trigger);
        return trigger;
    }
    return nullptr;
}

void PilotTargets::tapped(const GameObject& widget) {
    // No early exit: triggers that share one button are all marked.
    for (Target& target : targets_)
        if (const ButtonTrigger* trigger = target.trigger.get(); trigger && trigger->Button.get() == &widget)
            target.done = true;
}

}  // namespace sky
