#pragma once
// The rescue story's progress gauge in the main menu: fills by the rescue levels reached and shows the
// percentage, then opens the rescue level list.
#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/MainMenuManager_AP.h"

namespace sky {

class StoryCompletion : public Behaviour {
  public:
    static void registerType();

    /// The gauge, taken from this behaviour's own object.
    Ref<Image> image;
    Ref<Text> text;
    Ref<MainMenuManager_AP> main;

    void start() override;
};

}  // namespace sky
