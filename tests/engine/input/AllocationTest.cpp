/*
 * Runs 200 frames of held, moving and changing input, reads the results back, and requires the
 * allocation count not to move.
 */
#include "tests/engine/input/InputFixture.h"
#include "tests/support/CountingAllocator.h"

namespace sky {
namespace {

TEST_F(InputTest, SteadyFramesAllocateNothing) {
    for (int id = 0; id < 3; ++id) device.press(id, {100.0f * float(id), 100.0f});
    device.holdKey(Key::Right);
    device.setTilt({0.3f, -0.5f, -0.8f});
    // A few frames first, so that storage set up on first use is not counted.
    for (int i = 0; i < 3; ++i) frame();

    long before = long(sky::test::allocationCount());
    // Adding up the reads and checking the sum keeps them from being optimised away.
    float sink = 0.0f;
    for (int i = 0; i < 200; ++i) {
        device.move(0, {float(i), 100.0f});
        if (i % 50 == 0) device.pressKeyForOneFrame(Key::Escape);
        if (i == 100) device.release(2);
        if (i == 101) device.press(2, {5, 5});
        frame();
        for (const Touch& touch : Input::touches()) sink += touch.position.x + float(touch.tapCount);
        sink += Input::getAxis("Horizontal") + Input::getAxisRaw("Vertical") + Input::acceleration().x;
        sink += float(Input::getKeyDown(Key::Escape));
    }
    EXPECT_EQ(long(sky::test::allocationCount()) - before, 0);
    EXPECT_GT(sink, 0.0f);
}

}  // namespace
}  // namespace sky
