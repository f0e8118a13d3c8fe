/*
 * Holds an on/off state and mirrors it in the enabled flag of an optional graphic. A click goes
 * through setIsOn, which stores the state, updates the graphic, then runs the bindings and last
 * the listeners added from code. Values read through the registered property take the silent
 * setter instead, so they notify nobody.
 */
#include "engine/ui/Toggle.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace sky {

void Toggle::registerType() {
    TypeInfo& type = TypeRegistry::add<Toggle>("Toggle");
    addSelectableFields(type);
    type.field("graphic", &Toggle::graphic)
        .property("isOn", &Toggle::isOn, &Toggle::setIsOnWithoutNotify)
        .field("onValueChanged", &Toggle::onValueChanged)
        .method("setIsOn", &Toggle::setIsOn);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showGraphic();
}

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    // State and graphic change first, so a binding or listener that reads isOn() sees the new
    // value.
    setIsOnWithoutNotify(on);
    runBindings(onValueChanged, on, *this, "onValueChanged");
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        try {
            // Called through a copy: a listener may add or remove listeners, which can move or
            // destroy the stored function while it runs.
            auto listener = listeners_[i];
            listener(on);
        } catch (const std::exception& e) {
            Log::error("UI: " + gameObject().path() +
                       " (Toggle.onValueChanged): a listener threw: " + e.what());
        } catch (...) {
            Log::error("UI: " + gameObject().path() + " (Toggle.onValueChanged): a listener threw");
        }
    }
}

void Toggle::addValueListener(std::function<void(bool)> listener) {
    // Calling an empty function would throw, so it is not stored.
    if (listener) listeners_.push_back(std::move(listener));
}

void Toggle::removeValueListeners() {
    listeners_.clear();
}

void Toggle::onPointerClick(const PointerEventData&) {
    if (isInteractable()) setIsOn(!isOn_);
}

void Toggle::showGraphic() {
    if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

void Toggle::onEnable() {
    Selectable::onEnable();
    showGraphic();
}

void Toggle::start() {
    showGraphic();
}

}  // namespace sky
