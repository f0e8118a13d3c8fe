#pragma once
// Rescue targets: the trigger volumes of `ButtonTrigger`, whose action button shows while the aircraft
// is inside. Each is visited on the leg of the route that passes nearest to it, before the route item
// that ends that leg (or before the landing when it lies nearest the way in), until its work is done.
#include <span>
#include <vector>

#include "engine/core/Core.h"

namespace sky {

class ButtonTrigger;

/// The route leg (from `start` through `items`) that passes nearest to `target`: the number of the
/// item that ends it, or items.size() for the way on from the last item.
int nearestLeg(Vec3 start, std::span<const Vec3> items, Vec3 target);

class PilotTargets {
  public:
    /// Takes the scene's targets (PilotSurvey finds them); once per level (it allocates).
    void gather(Vec3 start, std::span<const Vec3> items, const std::vector<ButtonTrigger*>& found);
    void clear() { targets_.clear(); }
    /// The target to fly into before route item `nextItem` (−1 once every item is collected), or
    /// nullptr. Its centre in `at`.
    const ButtonTrigger* due(int nextItem, Vec3& at) const;
    /// The pilot tapped this widget: a target whose action button it is has its work done.
    void tapped(const GameObject& widget);

  private:
    struct Target {
        Ref<ButtonTrigger> trigger;
        int beforeItem = 0;
        bool done = false;
    };
    static Vec3 centreOf(const ButtonTrigger& trigger);
    std::vector<Target> targets_;
};

}  // namespace sky
