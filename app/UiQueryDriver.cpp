/*
 * Forwards each question the scenario runner asks to the UiQueries function that answers it. It
 * keeps no state and returns results and error texts unchanged, so a change in how widgets are
 * found or measured belongs in UiQueries.
 */
#include "app/UiQueryDriver.h"

namespace sky {

UiResult<Vec2> UiQueryDriver::centreOf(const GameObject& widget) {
    return UiQueries::centreOf(widget);
}

UiResult<const GameObject*> UiQueryDriver::boundButton(std::string_view method, const Arg* arg) {
    return UiQueries::boundButton(method, arg);
}

UiResult<const GameObject*> UiQueryDriver::pointerDownWidget(std::string_view method) {
    return UiQueries::pointerDownWidget(method);
}

UiResult<UiSliderDrag> UiQueryDriver::sliderDrag(const GameObject& slider, float value) {
    return UiQueries::sliderDrag(slider, value);
}

UiResult<std::string> UiQueryDriver::text(const GameObject& object) {
    return UiQueries::text(object);
}

UiResult<bool> UiQueryDriver::interactable(const GameObject& widget) {
    return UiQueries::interactable(widget);
}

UiResult<bool> UiQueryDriver::interactableBound(std::string_view method) {
    return UiQueries::interactableBound(method);
}

// The one call whose name differs on the two sides.
UiResult<bool> UiQueryDriver::shownBound(std::string_view method) {
    return UiQueries::isBoundShown(method);
}

}  // namespace sky
