/*
 * Turns the stored rescue level into a gauge fill and a percent label, then calls the menu's
 * Rescue_mode by name.
 */
#include "game/mission/StoryCompletion.h"

#include <fmt/format.h>

#include "engine/prefs/Prefs.h"
#include "game/state/Keys.h"

namespace sky {

void StoryCompletion::registerType() {
    TypeRegistry::add<StoryCompletion>("StoryCompletion")
        .field("image", &StoryCompletion::image)
        .field("text", &StoryCompletion::text)
        .field("main", &StoryCompletion::main);
}

void StoryCompletion::start() {
    const int reached = Prefs::getInt(keys::R_NewLevels);
    // The stored level is the next to play, so one less is done: 4 gives 3, a fill of 0.3 and
    // "30%". A stored 0 stays 0 instead of becoming -1.
    const int done = reached == 0 ? 0 : reached - 1;
    const float fill = float(done) / 10.0f;
    Log::error(fmt::format("{}", done));
    Log::error(fmt::format("{}", fill));
    image = getComponent<Image>();
    if (Image* gauge = image.get()) gauge->setFillAmount(fill);
    if (Text* label = text.get()) label->text = fmt::format("{}%", done * 10);
    // The main menu owns the rescue list; it is reached by name.
    if (MainMenuManager_AP* menu = main.get()) menu->callMethod("Rescue_mode");
}

}  // namespace sky
