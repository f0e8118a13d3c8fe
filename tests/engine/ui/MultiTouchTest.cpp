/*
 * Drives several fingers at once through the scripted touch device and checks that each keeps its
 * own gesture. SetUp places three widgets side by side; the trigger and the button report to one
 * probe, so the order of its calls shows the order of events, while the slider is read through its
 * value. The finger id passed to press, moveTo and release ties the steps of one gesture together.
 */
#include "tests/engine/ui/UiFixture.h"

namespace sky {
namespace {

// A hold button, a push button and a slider, as on the flight HUD.
class MultiTouchTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = makeCanvas();
        probe = GameObject::create("Probe")->addComponent<UiCallProbe>();
        hold = makeOn<EventTrigger>("Hold", *canvas, {0, 0, 100, 100});
        ASSERT_EQ(setField(*hold, "pointerDown", Json::array({call("Probe", "say", "hold down")})), "");
        ASSERT_EQ(setField(*hold, "pointerUp", Json::array({call("Probe", "say", "hold up")})), "");
        boost = makeOn<Button>("Boost", *canvas, {200, 0, 100, 100});
        ASSERT_EQ(setField(*boost, "onClick", Json::array({call("Probe", "say", "boost")})), "");
        throttle = makeOn<Slider>("Throttle", *canvas, {400, 0, 200, 40});
    }

    Canvas* canvas = nullptr;
    UiCallProbe* probe = nullptr;
    EventTrigger* hold = nullptr;
    Button* boost = nullptr;
    Slider* throttle = nullptr;
};

TEST_F(MultiTouchTest, EachFingerIsItsOwnGesture) {
    press({50, 50}, 0);   // hold with one finger
    press({250, 50}, 1);  // a second goes down on the button...
    press({450, 20}, 2);  // ...and a third on the throttle
    EXPECT_TRUE(boost->isPressed());
    moveTo({550, 20}, 2);
    // The slider spans x 400 to 600, so x 550 gives (550 - 400) / 200 = 0.75.
    EXPECT_NEAR(throttle->value(), 0.75f, 1e-4f);
    release(1);  // the button clicks while the hold is still down
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"say hold down", "say boost"}));
    moveTo({80, 80}, 0);  // the holding finger wanders: the throttle stays with its own finger
    EXPECT_NEAR(throttle->value(), 0.75f, 1e-4f);
    moveTo({420, 20}, 2);
    EXPECT_NEAR(throttle->value(), 0.1f, 1e-4f);
    release(2);
    EXPECT_EQ(UiEventSystem::instance().activeFingerCount(), 1);
    release(0);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"say hold down", "say boost", "say hold up"}));
    EXPECT_EQ(UiEventSystem::instance().activeFingerCount(), 0);
}

TEST_F(MultiTouchTest, TwoFingersOnOneButtonClickItOncePerRelease) {
    press({220, 50}, 0);
    press({280, 50}, 1);
    // Finger 0 goes up over the button and clicks it while finger 1 is still down; release(1) then
    // adds the second click.
    release(0);
    EXPECT_TRUE(boost->isPressed()) << "the other finger still holds it";
    release(1);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"say boost", "say boost"}));
}

TEST_F(MultiTouchTest, FingersDownAndUpInOneFrameStillTap) {
    // Both touches are first seen in phase Ended, so one frame must yield the press as well as the
    // release. The calls come in array order: finger 7 on the button, then finger 8 on the hold.
    const Touch touches[] = {{7, {250, 50}, {0, 0}, TouchPhase::Ended, 1},
                             {8, {50, 50}, {0, 0}, TouchPhase::Ended, 1}};
    device.touchNextFrame(touches);
    frame();
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"say boost", "say hold down", "say hold up"}));
    EXPECT_EQ(UiEventSystem::instance().activeFingerCount(), 0);
}

TEST_F(MultiTouchTest, AGestureCutShortByAnInputResetEndsWithoutAClick) {
    press({50, 50}, 0);
    press({250, 50}, 1);
    // The touches vanish without an Ended phase. The hold still gets its pointer up, so it does
    // not stay held, but the button must not take this for a click.
    Input::reset();
    Input::setSource(nullptr);
    frame();
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"say hold down", "say hold up"}));
    EXPECT_FALSE(boost->isPressed());
}

}  // namespace
}  // namespace sky
