#pragma once
// The objective panel of the current missions level, out of a list of 20.
#include <vector>

#include "engine/core/Core.h"

namespace sky {

class objectives : public Behaviour {
  public:
    static void registerType();

    /// Objective panels; item k belongs to level k + 1.
    std::vector<Ref<GameObject>> Objctive;
    static inline Ref<objectives> Instance;

    void start() override;
    void ShowObjective();
};

}  // namespace sky
