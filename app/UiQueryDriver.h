#pragma once
// The scenario runner's view of the UI, answered by the UI module's queries.
#include "app/UiDriver.h"

namespace sky {

class UiQueryDriver final : public UiDriver {
  public:
    UiResult<Vec2> centreOf(const GameObject& widget) override;
    UiResult<const GameObject*> boundButton(std::string_view method, const Arg* arg) override;
    UiResult<const GameObject*> pointerDownWidget(std::string_view method) override;
    UiResult<UiSliderDrag> sliderDrag(const GameObject& slider, float value) override;
    UiResult<std::string> text(const GameObject& object) override;
    UiResult<bool> interactable(const GameObject& widget) override;
    UiResult<bool> interactableBound(std::string_view method) override;
    UiResult<bool> shownBound(std::string_view method) override;
};

}  // namespace sky
