/*
 * Checks that steady UI frames allocate nothing while one finger drags a slider, a second holds an
 * event trigger and a third swipes. Presses and a few moves warm the scene up first; then the
 * allocation counter is compared across 120 rounds of input, frame and draw list.
 */
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/CountingAllocator.h"

namespace sky {
namespace {

using AllocationTest = UiTest;

TEST_F(AllocationTest, FramesWithFingersOnTheHudAllocateNothing) {
    Canvas* canvas = makeCanvas();
    auto* probe = GameObject::create("Probe")->addComponent<UiCallProbe>();
    for (int i = 0; i < 40; ++i) makeImage("Deco" + std::to_string(i), *canvas, {float(i) * 30, 600, 25, 25});
    auto* slider = makeOn<Slider>("Throttle", *canvas, {100, 100, 400, 40});
    auto* hold = makeOn<EventTrigger>("Hold", *canvas, {700, 100, 100, 100});
    ASSERT_EQ(setField(*hold, "pointerDown", Json::array({call("Probe", "flag", true)})), "");
    ASSERT_EQ(setField(*hold, "pointerUp", Json::array({call("Probe", "flag", false)})), "");
    auto* swipe =
        makeImage("Swipe", *canvas, {0, 300, 1280, 200})->gameObject().addComponent<UiGestureProbe>();
    // The probes and the draw list record into vectors, so room is reserved up front; one that
    // grew inside the measured loop would count as an allocation.
    swipe->events.reserve(4096);
    probe->calls.reserve(64);
    std::vector<UiDrawItem> drawn;
    drawn.reserve(256);

    press({150, 120}, 0);
    press({750, 150}, 1);
    press({100, 400}, 2);
    for (int i = 0; i < 5; ++i) {
        moveTo({150.0f + float(i), 120}, 0);
        moveTo({100.0f + 10 * float(i), 400}, 2);
    }
    UiDrawList::build(drawn);

    const long before = long(sky::test::allocationCount());
    for (int i = 0; i < 120; ++i) {
        device.move(0, {150.0f + float(i), 120});
        device.move(2, {150.0f + float(i % 30), 400});
        frame();
        UiDrawList::build(drawn);
    }
    EXPECT_EQ(long(sky::test::allocationCount()) - before, 0);
    // The last move is at x 269, 169 units into the 400 wide slider.
    EXPECT_GT(slider->value(), 0.2f);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"flag true"}));
}

}  // namespace
}  // namespace sky
