/*
 * Registers the UI component classes in one call and hooks the event system's reset to application
 * start.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEventSystem.h"

namespace sky {

void registerUiTypes() {
    // The initialiser of a static local runs once, so later calls skip the whole block and the
    // start handler is added a single time.
    static const bool done = [] {
        Canvas::registerType();
        RectTransform::registerType();
        Image::registerType();
        Text::registerType();
        Button::registerType();
        Slider::registerType();
        Toggle::registerType();
        EventTrigger::registerType();
        // Canvas is already registered by now; the next statement asks for its type again just to
        // attach the handler.
        RectMask::registerType();
        // Gestures of the last run must not reach the widgets of the next.
        TypeRegistry::add<Canvas>("Canvas").onApplicationStart([] { UiEventSystem::instance().reset(); });
        return true;
    }();
    (void)done;
}

}  // namespace sky
