/*
 * Remembers for each watched button whether it was tapped during its current showing. Buttons are
 * added first, then `due` is polled, and each call both refreshes that memory and hands out at
 * most one button.
 */
#include "app/PilotPrompts.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/ui/UiQueries.h"

namespace sky {

void PilotPrompts::gather(const std::vector<GameObject*>& buttons) {
    prompts_.clear();
    for (GameObject* button : buttons) watch(*button);
}

void PilotPrompts::watch(GameObject& widget) {
    const bool known = std::any_of(prompts_.begin(), prompts_.end(),
                                   [&](const Prompt& p) { return p.widget.get() == &widget; });
    if (!known) prompts_.push_back({&widget, false});
}

GameObject* PilotPrompts::due() {
    GameObject* found = nullptr;
    for (Prompt& p : prompts_) {
        GameObject* widget = p.widget.get();
        const bool shown =
            widget && UiQueries::isShown(*widget) && UiQueries::interactable(*widget).value != false;
        if (!shown) {
            // Being hidden or not interactable rearms the prompt for its next showing.
            p.tapped = false;
        } else if (!p.tapped && !found) {
            // Marked before the caller taps; other waiting prompts stay unmarked for later calls.
            p.tapped = true;
            found = widget;
        }
    }
    return found;
}

}  // namespace sky
