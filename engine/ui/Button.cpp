/*
 * Runs a click in a fixed order: the bindings from the scene file first, then the listeners added
 * by code, oldest first. An exception from a listener is logged and the next one still runs.
 */
#include "engine/ui/Button.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace sky {

void Button::registerType() {
    TypeInfo& type = TypeRegistry::add<Button>("Button");
    addSelectableFields(type);
    type.field("onClick", &Button::onClick).method("click", &Button::click);
}

void Button::addClickListener(std::function<void()> listener) {
    // An empty function would throw when called, so it is dropped here.
    if (listener) listeners_.push_back(std::move(listener));
}

void Button::removeClickListeners() {
    listeners_.clear();
}

void Button::click() {
    if (!isInteractable()) return;
    runBindings(onClick, *this, "onClick");
    // By index: a listener may add another.
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        try {
            // A copy keeps the running listener alive if it adds another, which can move the
            // vector's storage, or clears the list.
            auto listener = listeners_[i];
            listener();
        } catch (const std::exception& e) {
            Log::error("UI: " + gameObject().path() + " (Button.onClick): a listener threw: " + e.what());
        } catch (...) {
            Log::error("UI: " + gameObject().path() + " (Button.onClick): a listener threw");
        }
    }
}

}  // namespace sky
