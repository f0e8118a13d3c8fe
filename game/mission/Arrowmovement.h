#pragma once
// A sliding guidance arrow: 2.5 s after the start it slides 1 unit per frame along its own x axis
// from the start point, and goes back when a step lands exactly on the end point.
#include <vector>

#include "engine/core/Core.h"

namespace sky {

class Arrowmovement : public Behaviour {
  public:
    static void registerType();

    /// Item 1 is the arrow that slides.
    std::vector<Ref<GameObject>> Arrows;
    Ref<Transform> trnsfrm;
    Ref<Transform> trnsfrmend;
    /// Frames the arrow has moved.
    int a = 0;
    /// The arrow is sliding.
    bool check = false;

    void start() override;
    void update() override;
    void Arrowss();

    static constexpr float kSlideDelay = 2.5f;
};

}  // namespace sky
