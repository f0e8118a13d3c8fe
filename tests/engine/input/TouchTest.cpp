/*
 * Feeds finger events to a scripted device, runs a frame and checks which touches Input then
 * reports. TouchPhases does this from tables: apply sends one step's events, frame() lets Input
 * take them in, and check compares the result with the same row. Device and Input keep their state
 * between rows, so a table is one continuous story and its rows cannot be reordered. The remaining
 * tests drive the device directly, to cover several fingers, bad events, injected touches and tap
 * counting.
 */
#include <optional>
#include <vector>

#include "tests/engine/input/InputFixture.h"

namespace sky {
namespace {

using Phase = TouchPhase;

// What finger 3 does before a frame, and the touch expected in that frame (none when `phase` is empty).
enum class Act { Nothing, Press, Move, ReleaseAt, TapBetweenFrames, Cancel, Unplug };

// `at` is ignored by Nothing, Cancel and Unplug; `position` and `delta` are ignored when `phase`
// is empty.
struct Step {
    Act act;
    glm::vec2 at;
    std::optional<Phase> phase;
    glm::vec2 position;
    glm::vec2 delta;
};

class TouchPhases : public InputTest {
  protected:
    void apply(const Step& step) {
        switch (step.act) {
            case Act::Nothing:
                break;
            case Act::Press:
                device.press(3, step.at);
                break;
            case Act::Move:
                device.move(3, step.at);
                break;
            case Act::ReleaseAt:
                // The move comes first so that the Ended touch has to carry the final position and
                // its delta: from {12, 600} to {20, 600} it reads {8, 0}.
                device.move(3, step.at);
                device.release(3);
                break;
            case Act::TapBetweenFrames:
                device.press(3, step.at);
                device.release(3);
                break;
            case Act::Cancel:
                device.cancel(3);
                break;
            case Act::Unplug:
                // No release is sent while the finger is down. The source stays null afterwards,
                // so a later Press in the same table would not reach Input.
                Input::setSource(nullptr);
                break;
        }
    }

    void check(const std::vector<Step>& steps) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // Counted from 1, so the number in a failure message is the row in the table.
            SCOPED_TRACE("frame " + std::to_string(i + 1));
            apply(steps[i]);
            frame();
            if (!steps[i].phase) {
                EXPECT_EQ(Input::touchCount(), 0);
                continue;
            }
            // Leaves check before getTouch(0) is read from an empty list.
            ASSERT_EQ(Input::touchCount(), 1);
            const Touch& touch = Input::getTouch(0);
            EXPECT_EQ(touch.fingerId, 3);
            EXPECT_EQ(touch.phase, *steps[i].phase);
            // Exact comparison works because the tables use small whole numbers, which float holds
            // without rounding, as it does their differences.
            EXPECT_EQ(touch.position, steps[i].position);
            EXPECT_EQ(touch.deltaPosition, steps[i].delta);
        }
    }
};

const std::optional<Phase> kGone = std::nullopt;

// The phase follows the change in position, not the event: a Move to the same {15, 708} reads
// Stationary. Deltas run from the previous frame, so {10, 700} to {15, 708} gives {5, 8}, but a
// new press of the same id starts again at {0, 0}.
TEST_F(TouchPhases, PressHoldMoveRelease) {
    // Positions are pixels with y up, passed through untouched: rising on screen is a positive delta.
    check({
        {Act::Press, {10, 700}, Phase::Began, {10, 700}, {0, 0}},
        {Act::Nothing, {}, Phase::Stationary, {10, 700}, {0, 0}},
        {Act::Move, {15, 708}, Phase::Moved, {15, 708}, {5, 8}},
        {Act::Nothing, {}, Phase::Stationary, {15, 708}, {0, 0}},
        {Act::Move, {15, 708}, Phase::Stationary, {15, 708}, {0, 0}},
        {Act::Move, {12, 600}, Phase::Moved, {12, 600}, {-3, -108}},
        {Act::ReleaseAt, {20, 600}, Phase::Ended, {20, 600}, {8, 0}},
        {Act::Nothing, {}, kGone, {}, {}},
        {Act::Press, {50, 50}, Phase::Began, {50, 50}, {0, 0}},  // the same finger id again
        {Act::ReleaseAt, {50, 50}, Phase::Ended, {50, 50}, {0, 0}},
        {Act::Nothing, {}, kGone, {}, {}},
    });
}

// Press and release both arrive before the first frame, yet the release has to wait for the
// second. Otherwise game code that looks for Began would miss a quick tap.
TEST_F(TouchPhases, TapBetweenTwoFramesStillShowsBeganThenEnded) {
    check({
        {Act::TapBetweenFrames, {40, 30}, Phase::Began, {40, 30}, {0, 0}},
        {Act::Nothing, {}, Phase::Ended, {40, 30}, {0, 0}},
        {Act::Nothing, {}, kGone, {}, {}},
    });
}

TEST_F(TouchPhases, CancelledFingerReadsCanceledOnce) {
    check({
        {Act::Press, {1, 2}, Phase::Began, {1, 2}, {0, 0}},
        {Act::Cancel, {}, Phase::Canceled, {1, 2}, {0, 0}},
        {Act::Nothing, {}, kGone, {}, {}},
    });
}

// With no release event, Ended has to come from the finger's absence, at its last known position.
TEST_F(TouchPhases, FingerNoLongerReportedEndsWhereItWas) {
    check({
        {Act::Press, {9, 9}, Phase::Began, {9, 9}, {0, 0}},
        {Act::Unplug, {}, Phase::Ended, {9, 9}, {0, 0}},
        {Act::Nothing, {}, kGone, {}, {}},
    });
}

// The order is by time of press, not by id: 5 stays ahead of 2. A lifted finger keeps its slot for
// its Ended frame, then the later ones move up, so finger 2 goes from index 1 to 0. Follow a
// finger by fingerId, not by index.
TEST_F(InputTest, FingersKeepTheOrderTheyWentDownIn) {
    device.press(5, {100, 100});
    frame();
    device.press(2, {200, 200});
    frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).fingerId, 5);
    EXPECT_EQ(Input::getTouch(0).phase, Phase::Stationary);
    EXPECT_EQ(Input::getTouch(1).fingerId, 2);
    EXPECT_EQ(Input::getTouch(1).phase, Phase::Began);

    device.release(5);
    device.move(2, {210, 200});
    frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).phase, Phase::Ended);
    EXPECT_EQ(Input::getTouch(1).phase, Phase::Moved);

    frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].fingerId, 2);
    EXPECT_EQ(Input::touches()[0].phase, Phase::Stationary);
}

TEST_F(InputTest, AtMostTenFingers) {
    // The inclusive bound presses one finger too many. Ids 0 to 9 fill the list, and id 10 must be
    // dropped with an error.
    for (int id = 0; id <= kMaxTouches; ++id) device.press(id, {float(id) * 10, 0});
    frame();
    EXPECT_EQ(Input::touchCount(), kMaxTouches);
    EXPECT_EQ(Input::getTouch(kMaxTouches - 1).fingerId, kMaxTouches - 1);
    EXPECT_TRUE(Log::containsError("INPUT: finger 10 ignored"));
}

TEST_F(InputTest, MovingOrLiftingAFingerThatIsNotDownIsReported) {
    device.move(4, {1, 1});
    device.release(6);
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Log::containsError("move of finger 4 ignored"));
    EXPECT_TRUE(Log::containsError("release of finger 6 ignored"));
}

// The given values could not come from the tracked finger: unknown ids, Ended without a Began, a
// tap count of 3. Recomputing a field would therefore show up as a difference.
TEST_F(InputTest, GivenTouchesReplaceOneFrameVerbatim) {
    device.press(0, {10, 10});
    frame();
    const std::vector<Touch> given = {{7, {5, 715}, {1, -2}, Phase::Moved, 3},
                                      {8, {640, 0}, {0, 0}, Phase::Ended, 1}};
    device.touchNextFrame(given);
    frame();
    ASSERT_EQ(Input::touchCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const Touch& t = Input::getTouch(i);
        EXPECT_EQ(t.fingerId, given[i].fingerId);
        EXPECT_EQ(t.position, given[i].position);
        EXPECT_EQ(t.deltaPosition, given[i].deltaPosition);
        EXPECT_EQ(t.phase, given[i].phase);
        EXPECT_EQ(t.tapCount, given[i].tapCount);
    }
    frame();  // the pressed finger shows again, still down
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
    EXPECT_EQ(Input::getTouch(0).phase, Phase::Stationary);
}

// Taps at 20 frames per second; each case taps once, then presses again and reads the new tap count.
class TapCount : public InputTest {
  protected:
    static constexpr float kDt = 0.05f;
    // Press and release get a frame each even when holdSeconds is 0, and on return the touch is in
    // its Ended frame.
    void tap(glm::vec2 where, float holdSeconds) {
        device.press(0, where);
        frame(kDt);
        run(holdSeconds, kDt);
        device.release(0);
        frame(kDt);
    }
    // Leaves the finger down, so the caller can go on holding it or must release it.
    int pressAfter(float gapSeconds, glm::vec2 where) {
        run(gapSeconds, kDt);
        device.press(0, where);
        frame(kDt);
        // ASSERT_EQ cannot be used in a function that returns a value, so the return line checks
        // again and gives -1, which matches no expected count.
        EXPECT_EQ(Input::touchCount(), 1);
        return Input::touchCount() == 1 ? Input::getTouch(0).tapCount : -1;
    }
};

TEST_F(TapCount, SecondPressCountsOnlyWhenQuickAndNear) {
    struct Case {
        const char* name;
        float firstHold;
        float gap;
        glm::vec2 secondAt;
        int expected;
    };
    const glm::vec2 at{300, 200};
    // These values bracket the limits without fixing them: an offset of {30, -30}, about 42
    // pixels, still counts and 200 does not; a gap of 0.1 s counts and 0.5 s does not.
    const Case cases[] = {
        {"quick double tap", 0.05f, 0.1f, at, 2},
        {"near enough", 0.05f, 0.1f, at + glm::vec2(30, -30), 2},
        {"too late", 0.05f, 0.5f, at, 1},
        {"too far", 0.05f, 0.1f, at + glm::vec2(200, 0), 1},
        {"first was a long hold", 1.0f, 0.1f, at, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case taps at the same spot, so tap history left from the previous case could raise
        // the count.
        Input::reset();
        Input::setSource(&device);
        tap(at, c.firstHold);
        EXPECT_EQ(pressAfter(c.gap, c.secondAt), c.expected);
        // The device outlives the case, so finger 0 must be up before the next tap presses it.
        device.release(0);
        frame(kDt);
    }
}

TEST_F(TapCount, KeepsCountingAndHoldsForTheWholeTouch) {
    const glm::vec2 at{50, 50};
    tap(at, 0.0f);
    EXPECT_EQ(Input::getTouch(0).tapCount, 1);  // the Ended frame of the first tap
    tap(at, 0.0f);
    tap(at, 0.0f);
    EXPECT_EQ(pressAfter(0.05f, at), 4);
    // Half a second is the gap that ends a series in the cases above; spent holding, it must leave
    // the count at 4.
    run(0.5f, kDt);
    EXPECT_EQ(Input::getTouch(0).phase, Phase::Stationary);
    EXPECT_EQ(Input::getTouch(0).tapCount, 4);
}

}  // namespace
}  // namespace sky
