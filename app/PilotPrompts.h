#pragma once
// The buttons a level may wait on the player to tap: the rescue action and its objective's OK, the
// fuel offer, and any button a level tags "Prompt". The pilot taps each once every time it is shown.
#include <vector>

#include "engine/core/Core.h"

namespace sky {

class PilotPrompts {
  public:
    /// Watches these buttons of the scene, shown or not (PilotSurvey finds them); once per level (it
    /// allocates).
    void gather(const std::vector<GameObject*>& buttons);
    void clear() { prompts_.clear(); }
    /// Watches one more button (a rescue target's action button, whatever it is bound to).
    void watch(GameObject& widget);
    /// A prompt shown (and interactable) since it was last tapped, or nullptr. The caller taps it.
    GameObject* due();

    /// Click bindings whose shown button is tapped.
    static constexpr const char* kMethods[] = {"PerformWork", "PressOkBtn", "bonus_fuel_granted"};
    static constexpr const char* kTag = "Prompt";

  private:
    struct Prompt {
        Ref<GameObject> widget;
        bool tapped = false;  // during this showing
    };
    std::vector<Prompt> prompts_;
};

}  // namespace sky
