#pragma once
// A propeller spinning about one chosen local axis until the aircraft crashes ("Failed" not 0).
#include "engine/core/Core.h"

namespace sky {

class Rotate_propeller_new : public Behaviour {
  public:
    static void registerType();

    /// Degrees turned per frame, whatever the frame's length.
    float speed_Rot = 0;
    /// The axis to turn about; the first one set counts, none set turns nothing.
    bool x = false;
    bool y = false;
    bool z = false;

    void start() override;
    void update() override;
};

}  // namespace sky
