/*
 * Checks that InputService, once added to Runtime, samples Input exactly once per Runtime::frame
 * and by unscaled time.
 */
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/InputService.h"
#include "tests/engine/input/InputFixture.h"

namespace sky {
namespace {

class InputInTheFrame : public InputTest {
  protected:
    void SetUp() override {
        InputTest::SetUp();
        Runtime::addService(&service);
    }
    void TearDown() override {
        // The service is a member of this fixture, so it has to leave Runtime before it is
        // destroyed.
        Runtime::removeService(&service);
        InputTest::TearDown();
    }
    InputService service;
};

TEST_F(InputInTheFrame, EachFrameSamplesOnceOnRealTime) {
    Time::setTimeScale(0.0f);  // paused: the menus still read keys and axes
    device.holdKey(Key::Right);
    device.press(1, {20, 30});
    Runtime::frame(0.1f);
    EXPECT_TRUE(Input::getKeyDown(Key::Right));
    // Three units per second over 0.1 s. Scaled time would leave 0, and a second sample in the
    // frame would give 0.6 and lose the key-down edge.
    EXPECT_NEAR(Input::getAxis("Horizontal"), 0.3f, 1e-5f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);

    Runtime::frame(0.1f);
    EXPECT_FALSE(Input::getKeyDown(Key::Right));
    EXPECT_NEAR(Input::getAxis("Horizontal"), 0.6f, 1e-5f);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
}

}  // namespace
}  // namespace sky
