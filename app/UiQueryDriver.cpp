#include "app/UiQueryDriver.h"

#include "engine/ui/UiQueries.h"

namespace sky {
namespace {

template <class T, class U = T>
UiAnswer<T> answer(UiResult<U> r) {
    if (!r.value) return UiAnswer<T>::fail(std::move(r.error));
    return UiAnswer<T>::of(T(*r.value));
}

}  // namespace

UiAnswer<glm::vec2> UiQueryDriver::centreOf(const GameObject& widget) {
    return answer<glm::vec2>(UiQueries::centreOf(widget));
}

UiAnswer<const GameObject*> UiQueryDriver::boundButton(std::string_view method, const Arg* arg) {
    return answer<const GameObject*>(UiQueries::boundButton(method, arg));
}

UiAnswer<const GameObject*> UiQueryDriver::pointerDownWidget(std::string_view method) {
    return answer<const GameObject*>(UiQueries::pointerDownWidget(method));
}

UiAnswer<UiDrag> UiQueryDriver::sliderDrag(const GameObject& slider, float value) {
    auto r = UiQueries::sliderDrag(slider, value);
    if (!r.value) return UiAnswer<UiDrag>::fail(std::move(r.error));
    return UiAnswer<UiDrag>::of({r.value->from, r.value->to});
}

UiAnswer<std::string> UiQueryDriver::text(const GameObject& object) {
    return answer<std::string>(UiQueries::text(object));
}

UiAnswer<bool> UiQueryDriver::interactable(const GameObject& widget) {
    return answer<bool>(UiQueries::interactable(widget));
}

UiAnswer<bool> UiQueryDriver::interactableBound(std::string_view method) {
    return answer<bool>(UiQueries::interactableBound(method));
}

UiAnswer<bool> UiQueryDriver::shownBound(std::string_view method) {
    return answer<bool>(UiQueries::isBoundShown(method));
}

}  // namespace sky
