#pragma once
// The start splash: switches the main menu's sounds on, fills its bar, then loads the scene that
// follows it in the build order.
#include "engine/core/Core.h"
#include "engine/ui/Image.h"

namespace sky {

class LoadingSplash : public Behaviour {
  public:
    static void registerType();

    /// Carries the Image whose fill amount shows progress.
    Ref<Transform> loadingbar;
    /// Progress, 0 to 100.
    float currentamount = 0;
    /// Progress units per second.
    float speed = 0;

    static constexpr float kFull = 100;

    void start() override;
    void update() override;

  private:
    Ref<Image> bar_;
    bool warnedNoBuildIndex_ = false;
    bool asked_ = false;
};

}  // namespace sky
