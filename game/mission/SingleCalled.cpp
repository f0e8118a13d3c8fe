/*
 * Hooks its own button at start and routes clicks to OnClickEvent, which finds the pad object by
 * name on every click and calls ChnageMode on its Aircraft_Handle.
 */
#include "game/mission/SingleCalled.h"

#include "game/flight/Aircraft_Handle.h"

namespace sky {

namespace {
constexpr const char* kPadObject = "Single Joystick";
}  // namespace

void SingleCalled::registerType() {
    TypeRegistry::add<SingleCalled>("SingleCalled")
        .field("myButton", &SingleCalled::myButton)
        .method("OnClickEvent", &SingleCalled::OnClickEvent);
}

void SingleCalled::start() {
    myButton = getComponent<Button>();
    // The listener captures a Ref and tests it at each click, so a null Ref skips the call.
    const Ref<SingleCalled> self(this);
    if (Button* b = myButton.get())
        b->addClickListener([self] {
            if (SingleCalled* s = self.get()) s->OnClickEvent();
        });
}

void SingleCalled::OnClickEvent() {
    Log::info("Button Clicked!");
    GameObject* pad = GameObject::find(kPadObject);
    Aircraft_Handle* handle = pad ? pad->getComponent<Aircraft_Handle>() : nullptr;
    // A missing object and one without an Aircraft_Handle both end here.
    if (!handle) {
        Log::error("SingleCalled: no \"Single Joystick\" with a control pad to switch");
        return;
    }
    handle->ChnageMode();
}

}  // namespace sky
