#pragma once
// The seagull: flies straight at the aircraft's target point for the aircraft in use.
#include <vector>

#include "engine/core/Core.h"

namespace sky {

class segal_mov : public Behaviour {
  public:
    static void registerType();

    /// One target point per aircraft number.
    std::vector<Ref<Transform>> target_obj;
    Ref<Transform> target;
    bool mov = false;

    void start() override;
    void update() override;

    /// Units per second of game time.
    static constexpr float kSpeed = 5;
};

}  // namespace sky
