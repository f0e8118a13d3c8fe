/*
 * Stateless helpers that walk lists of scene objects by position, skipping empty entries and
 * buttonless objects.
 */
#include "game/menus/LevelButtons.h"

#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"

namespace sky {

void LevelButtons::enableCompleted(const std::vector<Ref<GameObject>>& buttons, const char* progressKey) {
    // A stored progress of 3 enables positions 0 to 3, four buttons; a negative one enables none.
    for (std::size_t i = 0; i < buttons.size() && int(i) <= Prefs::getInt(progressKey); ++i)
        if (GameObject* o = buttons[i].get())
            if (Button* b = o->getComponent<Button>()) b->interactable = true;
}

void LevelButtons::mark(const std::vector<Ref<GameObject>>& markers,
                        const std::vector<Ref<GameObject>>& cards, int count, int position) {
    for (int k = 0; k < count; ++k) {
        const bool here = k == position;
        // Either list may be shorter than `count`. A position outside the range hides everything.
        if (std::size_t(k) < markers.size())
            if (GameObject* o = markers[std::size_t(k)].get()) o->setActive(here);
        if (std::size_t(k) < cards.size())
            if (GameObject* o = cards[std::size_t(k)].get()) o->setActive(here);
    }
}

}  // namespace sky
