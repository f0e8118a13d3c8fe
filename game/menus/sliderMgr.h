#pragma once
// The entry point to the loading slider, on the scene object "SliderMgr": enableSlider shows the
// slider and starts loading the scene with that build index.
#include "engine/core/Core.h"

namespace sky {

class sliderMgr : public Behaviour {
  public:
    static void registerType();

    /// Build index of the scene that the loading slider loads next.
    static inline int levelIndex = 1;

    /// The loading slider object, carrying GameSplash_AP; hidden until a load is requested.
    Ref<GameObject> loadingSlider;

    void enableSlider(int levelIndex);
};

}  // namespace sky
