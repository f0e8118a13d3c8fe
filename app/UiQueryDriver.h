#pragma once
// The scenario runner's view of the UI, answered by the UI module's queries.
#include "app/UiDriver.h"

namespace sky {

class UiQueryDriver final : public UiDriver {
  public:
    UiAnswer<glm::vec2> centreOf(const GameObject& widget) override;
    UiAnswer<const GameObject*> boundButton(std::string_view method, const Arg* arg) override;
    UiAnswer<const GameObject*> pointerDownWidget(std::string_view method) override;
    UiAnswer<UiDrag> sliderDrag(const GameObject& slider, float value) override;
    UiAnswer<std::string> text(const GameObject& object) override;
    UiAnswer<bool> interactable(const GameObject& widget) override;
    UiAnswer<bool> interactableBound(std::string_view method) override;
    UiAnswer<bool> shownBound(std::string_view method) override;
};

}  // namespace sky
