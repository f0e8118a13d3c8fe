#pragma once
// What a player could press right now: the widgets that are shown, interactable, on the screen and
// not covered by another widget where a finger would land on them.
#include <vector>

#include "engine/ui/UiRect.h"

namespace sky {

class GameObject;
class Slider;

struct MonkeyControl {
    const GameObject* object = nullptr;
    UiRect rect;                     ///< screen pixels, clipped to the screen
    const Slider* slider = nullptr;  ///< set for a slider, which takes drags
};

/// Fills `out` (cleared first) with the usable controls of the scene: buttons, sliders, toggles and
/// widgets with pointer bindings (hold buttons, direction pads).
void findUsableControls(std::vector<MonkeyControl>& out);

}  // namespace sky
