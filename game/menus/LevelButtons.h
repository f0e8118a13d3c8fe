#pragma once
// What the three level lists and their markers share: enabling the buttons of the completed levels
// and the next one, and marking the next one.
#include <vector>

#include "engine/core/Core.h"

namespace sky {

class LevelButtons {
  public:
    /// Makes the buttons at positions 0 … the value of `progressKey` interactable (re-read for every
    /// button); positions beyond keep their state, and no button is ever disabled.
    static void enableCompleted(const std::vector<Ref<GameObject>>& buttons, const char* progressKey);
    /// For positions 0 … count − 1: shows the marker and the card exactly at `position`.
    static void mark(const std::vector<Ref<GameObject>>& markers, const std::vector<Ref<GameObject>>& cards,
                     int count, int position);
};

}  // namespace sky
