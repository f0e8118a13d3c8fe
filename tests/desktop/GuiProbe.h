#pragma once
// A fixture behaviour for the desktop's immediate-mode pass: draws one picture (optionally turned
// about its centre) and one label each frame, where the scene says.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/Rect.h"

namespace sky {

class GuiProbe : public Behaviour {
  public:
    static void registerType();
    void onGui(Gui& gui) override;

    Rect box;
    Color boxColor{1, 1, 0, 1};
    float degrees = 0;
    Rect labelRect;
    std::string label;
    int fontSize = 0;
};

}  // namespace sky
