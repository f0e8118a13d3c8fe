/*
 * Checks how Input turns a device's state into key edges, smoothed axis values and tilt. The key
 * tests are tables: each row applies one act to Escape, samples one frame and compares the three
 * key queries. The axis tests hold keys on the device and follow the value frame by frame at a
 * fixed 0.1 s. The device is changed first and sampled next, and the queries then answer from that
 * sample.
 */
#include <vector>

#include "tests/engine/input/InputFixture.h"

namespace sky {
namespace {

// What the device does with Escape before a frame, and what the frame reads of it.
enum class KeyAct { Nothing, Hold, Release, OneFrame, HoldAndRelease };

// One row: the act done before the frame and the answers expected after it. Down and up each mark
// the single frame in which a change shows; held is already true on the down frame and already
// false on the up frame.
struct KeyStep {
    KeyAct act;
    bool held, down, up;
};

class KeyEdges : public InputTest {
  protected:
    void apply(KeyAct act) {
        switch (act) {
            case KeyAct::Nothing:
                break;
            case KeyAct::Hold:
                device.holdKey(Key::Escape);
                break;
            case KeyAct::Release:
                device.releaseKey(Key::Escape);
                break;
            case KeyAct::OneFrame:
                device.pressKeyForOneFrame(Key::Escape);
                break;
            // Both calls fall between two samples, so the key is up again before Input has looked
            // at it once.
            case KeyAct::HoldAndRelease:
                device.holdKey(Key::Escape);
                device.releaseKey(Key::Escape);
                break;
        }
    }

    void check(const std::vector<KeyStep>& steps) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(i + 1));
            apply(steps[i].act);
            frame();
            EXPECT_EQ(Input::getKey(Key::Escape), steps[i].held);
            EXPECT_EQ(Input::getKeyDown(Key::Escape), steps[i].down);
            EXPECT_EQ(Input::getKeyUp(Key::Escape), steps[i].up);
            // The back key is Escape alone; Backspace stays its own key.
            EXPECT_FALSE(Input::getKey(Key::Backspace) || Input::getKeyDown(Key::Backspace));
        }
    }
};

TEST_F(KeyEdges, HeldKeyGoesDownOnceAndUpOnRelease) {
    check({
        {KeyAct::Hold, true, true, false},
        {KeyAct::Nothing, true, false, false},
        {KeyAct::Nothing, true, false, false},
        {KeyAct::Release, false, false, true},
        {KeyAct::Nothing, false, false, false},
    });
}

// The press ends by itself: the second row does nothing, yet the key reads up there. The last row
// shows that a new press gives a new down edge.
TEST_F(KeyEdges, OneFramePress) {
    check({
        {KeyAct::OneFrame, true, true, false},
        {KeyAct::Nothing, false, false, true},
        {KeyAct::Nothing, false, false, false},
        {KeyAct::OneFrame, true, true, false},
    });
}

TEST_F(KeyEdges, PressAndReleaseBetweenTwoFramesIsNotLost) {
    check({
        {KeyAct::HoldAndRelease, true, true, false},
        {KeyAct::Nothing, false, false, true},
    });
}

// The key is already held when the one-frame press comes, so there is no second down edge. The
// last row shows that the end of that press does not end the hold.
TEST_F(KeyEdges, OneFramePressOfAHeldKeyAddsNoSecondEdge) {
    check({
        {KeyAct::Hold, true, true, false},
        {KeyAct::OneFrame, true, false, false},
        {KeyAct::Nothing, true, false, false},
    });
}

class Axes : public InputTest {
  protected:
    static constexpr float kDt = 0.1f;  // 0.3 units of axis travel per frame
    // Runs one frame per expected value and checks the Horizontal axis after each.
    void expectHorizontal(std::initializer_list<float> values) {
        int n = 0;
        for (float expected : values) {
            frame(kDt);
            EXPECT_NEAR(Input::getAxis("Horizontal"), expected, 1e-5f) << "frame " << ++n;
        }
    }
};

TEST_F(Axes, RampsTowardsTheKeysAndBackToRest) {
    device.holdKey(Key::Right);
    // The fourth step would reach 1.2 and is stopped at 1.
    expectHorizontal({0.3f, 0.6f, 0.9f, 1.0f, 1.0f});
    device.releaseKey(Key::Right);
    // The fourth step stops at rest; a full step from 0.1 would swing to -0.2.
    expectHorizontal({0.7f, 0.4f, 0.1f, 0.0f, 0.0f});
}

TEST_F(Axes, ReversingSnapsThroughZero) {
    device.holdKey(Key::Right);
    // Ten frames, more than the four it takes to reach 1.
    run(1.0f, kDt);
    device.releaseKey(Key::Right);
    device.holdKey(Key::Left);
    // The swap happens between two samples. Without the snap to zero the first frame would only
    // come down from 1 to 0.7.
    expectHorizontal({-0.3f, -0.6f});
    device.holdKey(Key::D);  // both directions held: they cancel, and the value returns without a snap
    expectHorizontal({-0.3f, 0.0f, 0.0f});
}

TEST_F(Axes, EachKeyDrivesItsAxisAndDirection) {
    struct Case {
        Key key;
        const char* axis;
        const char* other;
        float sign;
    };
    const Case cases[] = {
        {Key::Right, "Horizontal", "Vertical", 1}, {Key::D, "Horizontal", "Vertical", 1},
        {Key::Left, "Horizontal", "Vertical", -1}, {Key::A, "Horizontal", "Vertical", -1},
        {Key::Up, "Vertical", "Horizontal", 1},    {Key::W, "Vertical", "Horizontal", 1},
        {Key::Down, "Vertical", "Horizontal", -1}, {Key::S, "Vertical", "Horizontal", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(keyName(c.key));
        // Starts the axes from 0, so that one frame gives 0.3 in every case. The reset also
        // detaches the device, which is why it is set again.
        Input::reset();
        Input::setSource(&device);
        device.holdKey(c.key);
        frame(kDt);
        EXPECT_NEAR(Input::getAxis(c.axis), 0.3f * c.sign, 1e-5f);
        // The raw value skips the ramp and is at full deflection in the first frame.
        EXPECT_EQ(Input::getAxisRaw(c.axis), c.sign);
        EXPECT_EQ(Input::getAxis(c.other), 0.0f);
        // The device outlives this pass of the loop, so a key still held would act on the next
        // case too.
        device.releaseKey(c.key);
    }
}

TEST_F(Axes, UnknownAxisReadsZeroAndIsReportedOncePerName) {
    // Horizontal is deflected throughout, so a lookup that ignored case would return its value for
    // "horizontal" and not 0.
    device.holdKey(Key::Right);
    for (int i = 0; i < 5; ++i) {
        frame(kDt);
        EXPECT_EQ(Input::getAxis("Mouse X"), 0.0f);
        EXPECT_EQ(Input::getAxisRaw("Mouse X"), 0.0f);
        EXPECT_EQ(Input::getAxis("horizontal"), 0.0f);
    }
    // Fifteen reads over five frames, but two names and so two reports. The count relies on SetUp
    // having cleared the log.
    EXPECT_EQ(Log::errorCount(), 2u);
    EXPECT_TRUE(Log::containsError("INPUT: unknown axis \"Mouse X\""));
    EXPECT_TRUE(Log::containsError("INPUT: unknown axis \"horizontal\""));
}

TEST_F(InputTest, TiltIsKeptUntilChanged) {
    frame();
    EXPECT_EQ(Input::acceleration(), glm::vec3(0, 0, -1));  // lying level until told otherwise
    device.setTilt({0.25f, -0.9f, 0.3f});
    for (int i = 0; i < 3; ++i) {
        frame();
        EXPECT_EQ(Input::acceleration(), glm::vec3(0.25f, -0.9f, 0.3f));
    }
    device.setTilt({-0.15f, 0.0f, -1.0f});
    frame();
    EXPECT_EQ(Input::acceleration(), glm::vec3(-0.15f, 0.0f, -1.0f));

    Input::reset();
    Input::sample(1.0f / 60.0f);
    // The device still holds its tilt of -0.15, so a level reading shows that the reset detached
    // it and that sampling without a source works.
    EXPECT_EQ(Input::acceleration(), glm::vec3(0, 0, -1));
}

}  // namespace
}  // namespace sky
