/*
 * Checks that an event trigger runs its bindings for pointer down, up, enter and exit at the right
 * moments. The main rule is that the up belongs to the widget that took the press, wherever the
 * finger is when it lifts, while enter and exit follow the finger's position. Down and up each
 * have two bindings with different arguments, so the recorded calls show both the event and the
 * order.
 */
#include "tests/engine/ui/UiFixture.h"

namespace sky {
namespace {

// A hold button (pointer down and up bindings) and a plain image beside it.
class EventTriggerTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = makeCanvas();
        probe = GameObject::create("Probe")->addComponent<UiCallProbe>();
        trigger = makeOn<EventTrigger>("Hold", *canvas, {100, 100, 100, 100});
        makeImage("Beside", *canvas, {300, 100, 100, 100});
        ASSERT_EQ(setField(*trigger, "pointerDown",
                           Json::array({call("Probe", "take", 1), call("Probe", "flag", true)})),
                  "");
        ASSERT_EQ(setField(*trigger, "pointerUp",
                           Json::array({call("Probe", "take", 2), call("Probe", "say", "up")})),
                  "");
    }

    Canvas* canvas = nullptr;
    UiCallProbe* probe = nullptr;
    EventTrigger* trigger = nullptr;
};

TEST_F(EventTriggerTest, DownOnPressUpOnReleaseWithTheirArguments) {
    press({150, 150});
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"take 1", "flag true"}));
    // The finger stays down for ten frames; down is a single event and does not repeat.
    frames(10);
    EXPECT_EQ(probe->calls.size(), 2u) << "holding runs nothing more";
    release();
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"take 1", "flag true", "take 2", "say up"}));
}

TEST_F(EventTriggerTest, UpGoesToThePressedWidgetWhereverTheFingerLifts) {
    press({150, 150});
    moveTo({350, 150});
    release();
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"take 1", "flag true", "take 2", "say up"}));
    probe->calls.clear();
    // Without a down of its own the trigger must not get an up, or a release could arrive for a
    // hold that never began.
    press({350, 150});  // down on the image beside, up over the trigger
    moveTo({150, 150});
    release();
    EXPECT_TRUE(probe->calls.empty());
}

TEST_F(EventTriggerTest, ACancelledTouchStillLiftsTheHold) {
    press({150, 150});
    // The touch ends by being cancelled, with no release. If the up were skipped, whatever the
    // hold had switched on would stay on.
    device.cancel(0);
    frame();
    EXPECT_EQ(probe->calls.back(), "say up");
}

TEST_F(EventTriggerTest, EnterAndExitFollowTheFinger) {
    ASSERT_EQ(setField(*trigger, "pointerEnter", Json::array({call("Probe", "say", "in")})), "");
    ASSERT_EQ(setField(*trigger, "pointerExit", Json::array({call("Probe", "say", "out")})), "");
    press({350, 150});
    moveTo({150, 150});
    // A move inside the trigger must not enter a second time. The press was on the other image, so
    // no down or up calls mix into the list.
    moveTo({160, 150});
    moveTo({350, 150});
    release();
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"say in", "say out"}));
}

TEST_F(EventTriggerTest, ATouchOnAChildReachesTheTriggerAndLeavingForItsChildIsNoExit) {
    ASSERT_EQ(setField(*trigger, "pointerExit", Json::array({call("Probe", "say", "out")})), "");
    makeImage("Arrow", *trigger, {10, 10, 30, 30});
    // The arrow covers 110 to 140 on both axes, so this press lands on the child.
    press({120, 120});
    EXPECT_EQ(probe->calls.front(), "take 1");
    moveTo({180, 180});  // from the child onto the trigger itself
    // The two calls are those of the down. An exit on leaving the arrow would have added "out" as
    // a third.
    EXPECT_EQ(probe->calls.size(), 2u);
    release();
    // Lifting the finger ends its stay over the trigger, so the exit comes last, after the two up
    // calls.
    EXPECT_EQ(probe->calls.back(), "say out");
}

TEST_F(EventTriggerTest, AWidgetThatStopsBeingHitStillGetsTheUpOfItsPress) {
    press({150, 150});
    // With its image off the trigger can no longer be hit, so the up has to go to the widget
    // remembered from the press and not to a fresh hit test.
    trigger->getComponent<Image>()->setEnabled(false);
    frame();
    release();
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"take 1", "flag true", "take 2", "say up"}));
}

}  // namespace
}  // namespace sky
