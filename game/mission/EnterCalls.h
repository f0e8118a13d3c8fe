#pragma once
// Lets a level scene set something off when a tagged object flies into a volume: the volume's calls
// (methods of components on other objects, or showing and hiding them) run once, on the first entry.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Binding.h"

namespace sky {

class EnterCalls : public Behaviour {
  public:
    static void registerType();

    /// Tag of the object that sets the calls off.
    std::string tag = "Player";
    std::vector<Binding> calls;
    /// Run on every entry instead of the first only.
    bool everyTime = false;
    bool done = false;

    void onTriggerEnter(Collider& other) override;
};

}  // namespace sky
