/*
 * Registers four named UI properties with the animation module, each as a setter that receives the
 * animated object and its float values. Each setter looks up its component at the time it is
 * applied, and an object without that component is left unchanged. The last argument of each
 * registration matches how many floats its setter reads.
 */
#include "game/UiAnimationProperties.h"

#include "engine/anim/AnimationProperties.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace sky {
namespace {

template <class Fn>
void forEachGraphic(GameObject& object, Fn&& fn) {
    // dynamic_cast also matches classes derived from Graphic, so one pass reaches several widgets
    // on the same object.
    for (const auto& component : object.components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) fn(*graphic);
}

}  // namespace

void registerUiAnimationProperties() {
    AnimationProperties::registerSetter(
        "anchoredPosition",
        [](GameObject& object, const float* v, int) {
            if (auto* rect = object.getComponent<RectTransform>()) rect->anchoredPosition = {v[0], v[1]};
        },
        2);
    AnimationProperties::registerSetter(
        "color",
        [](GameObject& object, const float* v, int) {
            forEachGraphic(object, [v](Graphic& g) { g.color = {v[0], v[1], v[2], v[3]}; });
        },
        4);
    AnimationProperties::registerSetter(
        "alpha",
        [](GameObject& object, const float* v, int) {
            // Only alpha is written, so red, green and blue keep their values.
            forEachGraphic(object, [v](Graphic& g) { g.color.a = v[0]; });
        },
        1);
    AnimationProperties::registerSetter(
        "sliderValue",
        [](GameObject& object, const float* v, int) {
            if (auto* slider = object.getComponent<Slider>()) slider->setValueWithoutNotify(v[0]);
        },
        1);
}

}  // namespace sky
