// The desktop's input mapping: keys and stick as device tilt, mouse and touches as fingers.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/desktop/SdlInput.h"
#include "app/desktop/TiltReading.h"
#include "engine/input/TouchTracker.h"

namespace sky {
namespace {

// How the control pad reads the accelerometer each frame (sideways threshold 0.2).
struct Steer {
    int roll = 0;   // -1 left, 1 right
    int pitch = 0;  // 1 nose up, -1 nose down
};

// Nose down needs a larger tilt than nose up: (0, -0.95, 0.3) gives pitch 1, but (0, -0.95, -0.3)
// gives 0, because -0.95 is not above -0.9. With z exactly 0 neither branch is taken.
Steer steerOf(glm::vec3 a) {
    Steer s;
    if (a.y > -0.98f && a.z > 0)
        s.pitch = 1;
    else if (a.y > -0.9f && a.z < 0)
        s.pitch = -1;
    // Roll is judged apart from pitch, so one reading can carry both, as the diagonal cases
    // expect. Exactly 0.2 either way is still neutral.
    if (a.x > 0.2f)
        s.roll = 1;
    else if (a.x < -0.2f)
        s.roll = -1;
    return s;
}

// The key is named by scancode, its physical position, and no layout-dependent key code is filled
// in.
SDL_Event keyEvent(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    return e;
}

// Positions are window coordinates with y down from the top. `which` tells a real mouse from the
// mouse events SDL makes out of touches, which carry SDL_TOUCH_MOUSEID.
SDL_Event mouseButton(bool down, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Unlike the mouse, x and y are fractions of the window: in a 1000 × 500 window, (0.25, 0.2) is
// the point (250, 100) from the top left.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Axis values run from -32768 to 32767, and a negative y means the stick is pushed up.
SDL_Event stick(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = Uint8(axis);
    e.caxis.value = value;
    return e;
}

// Each call counts as a frame and uses up the pending key presses, so a test that checks several
// fields of the same frame must keep the result.
RawInput readOnce(SdlInput& input) {
    RawInput frame;
    input.read(frame);
    return frame;
}

TEST(DesktopTilt, HeldKeysGiveTheReadingThatSteersThatWay) {
    struct Case {
        const char* name;
        std::vector<SDL_Scancode> held;
        Steer expected;
    };
    const std::vector<Case> cases = {
        {"none", {}, {0, 0}},
        {"left arrow", {SDL_SCANCODE_LEFT}, {-1, 0}},
        {"A", {SDL_SCANCODE_A}, {-1, 0}},
        {"right arrow", {SDL_SCANCODE_RIGHT}, {1, 0}},
        {"D", {SDL_SCANCODE_D}, {1, 0}},
        {"up arrow", {SDL_SCANCODE_UP}, {0, 1}},
        {"W", {SDL_SCANCODE_W}, {0, 1}},
        {"down arrow", {SDL_SCANCODE_DOWN}, {0, -1}},
        {"S", {SDL_SCANCODE_S}, {0, -1}},
        {"left and up", {SDL_SCANCODE_LEFT, SDL_SCANCODE_UP}, {-1, 1}},
        {"right and down", {SDL_SCANCODE_D, SDL_SCANCODE_S}, {1, -1}},
        {"left and right cancel", {SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT}, {0, 0}},
        {"arrow and letter of one side", {SDL_SCANCODE_LEFT, SDL_SCANCODE_A}, {-1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh input for each case keeps one case's held keys out of the next, as no key is
        // released here.
        SdlInput input;
        for (SDL_Scancode code : c.held) input.handle(keyEvent(code, true));
        // Held keys keep steering on later frames, not only on the frame they went down.
        for (int frame = 0; frame < 3; ++frame) {
            const Steer s = steerOf(readOnce(input).acceleration);
            EXPECT_EQ(s.roll, c.expected.roll);
            EXPECT_EQ(s.pitch, c.expected.pitch);
        }
    }
}

TEST(DesktopTilt, ReleasingTheKeyReturnsToTheRestReading) {
    SdlInput input;
    input.handle(keyEvent(SDL_SCANCODE_LEFT, true));
    EXPECT_EQ(steerOf(readOnce(input).acceleration).roll, -1);
    input.handle(keyEvent(SDL_SCANCODE_LEFT, false));
    const glm::vec3 a = readOnce(input).acceleration;
    // Compared exactly, since the steering check alone would also accept a small leftover tilt
    // inside the thresholds.
    EXPECT_EQ(a, kRestTilt);
    EXPECT_EQ(steerOf(a).roll, 0);
    EXPECT_EQ(steerOf(a).pitch, 0);
}

TEST(DesktopTilt, GamepadLeftStickSteersLikeTheKeysBeyondItsDeadZone) {
    struct Case {
        const char* name;
        Sint16 x, y;
        Steer expected;
    };
    // 7000 is about 21% of full deflection and must stay neutral on both axes at once. Up is
    // negative on the stick but positive in pitch, so -32768 expects 1.
    const std::vector<Case> cases = {
        {"centred", 0, 0, {0, 0}},
        {"inside the dead zone", 7000, -7000, {0, 0}},
        {"full left", -32768, 0, {-1, 0}},
        {"full right", 32767, 0, {1, 0}},
        {"pushed up climbs", 0, -32768, {0, 1}},
        {"pulled down dives", 0, 32767, {0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SdlInput input;
        input.handle(stick(SDL_CONTROLLER_AXIS_LEFTX, c.x));
        input.handle(stick(SDL_CONTROLLER_AXIS_LEFTY, c.y));
        const Steer s = steerOf(readOnce(input).acceleration);
        EXPECT_EQ(s.roll, c.expected.roll);
        EXPECT_EQ(s.pitch, c.expected.pitch);
    }
}

// The wish is limited to -1 … 1, so 5 reads exactly like 1 and -3 exactly like -1.
TEST(DesktopTilt, WishesBeyondFullAreClamped) {
    EXPECT_EQ(tiltReading({5, 0}), tiltReading({1, 0}));
    EXPECT_EQ(tiltReading({0, -3}), tiltReading({0, -1}));
}

TEST(DesktopKeys, BackspaceIsAlsoTheBackKeyAndPressesShowOnce) {
    SdlInput input;
    input.handle(keyEvent(SDL_SCANCODE_BACKSPACE, true));
    RawInput first = readOnce(input);
    EXPECT_TRUE(first.keysHeld[std::size_t(Key::Escape)]);
    EXPECT_TRUE(first.keysPressed[std::size_t(Key::Escape)]);
    EXPECT_TRUE(first.keysHeld[std::size_t(Key::Backspace)]);
    // No event arrives between the two reads, so the key is still held while its press has already
    // been reported.
    RawInput second = readOnce(input);
    EXPECT_TRUE(second.keysHeld[std::size_t(Key::Escape)]);
    EXPECT_FALSE(second.keysPressed[std::size_t(Key::Escape)]);
    input.handle(keyEvent(SDL_SCANCODE_BACKSPACE, false));
    EXPECT_FALSE(readOnce(input).keysHeld[std::size_t(Key::Escape)]);
}

// Both events arrive before the read, so the held state is already back to false. The press has to
// be remembered from the key-down event itself or the tap would be lost.
TEST(DesktopKeys, TapWithinOneFrameStillCountsAsPressed) {
    SdlInput input;
    input.handle(keyEvent(SDL_SCANCODE_ESCAPE, true));
    input.handle(keyEvent(SDL_SCANCODE_ESCAPE, false));
    const RawInput frame = readOnce(input);
    EXPECT_TRUE(frame.keysPressed[std::size_t(Key::Escape)]);
    EXPECT_FALSE(frame.keysHeld[std::size_t(Key::Escape)]);
}

// Reads the source and works out touch phases the way the runtime does.
struct Frames {
    SdlInput input;
    TouchTracker tracker;
    float now = 0;
    // Moves one frame on. The tracker derives phases from successive frames, so a test must keep
    // using the same Frames object. The touches are copied out, which leaves an earlier result
    // usable after the next call.
    std::vector<Touch> next() {
        RawInput frame;
        input.read(frame);
        now += 1.0f / 60;
        tracker.update(frame, now);
        return {tracker.touches().begin(), tracker.touches().end()};
    }
};

TEST(DesktopPointer, MouseDownMoveUpIsFingerZeroBeganMovedEndedWithYUp) {
    Frames f;
    f.input.setWindowSize(1280, 720, 1280, 720);
    f.input.handle(mouseButton(true, 100, 20));
    std::vector<Touch> t = f.next();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].fingerId, 0);
    EXPECT_EQ(t[0].phase, TouchPhase::Began);
    EXPECT_EQ(t[0].position, glm::vec2(100, 699));  // top row 20 is row 699 from the bottom

    t = f.next();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].phase, TouchPhase::Stationary);

    f.input.handle(mouseMotion(150, 120));
    t = f.next();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].phase, TouchPhase::Moved);
    EXPECT_EQ(t[0].position, glm::vec2(150, 599));
    // The delta is y-up as well: the mouse went 100 rows down the screen, so y falls from 699 to
    // 599.
    EXPECT_EQ(t[0].deltaPosition, glm::vec2(50, -100));

    f.input.handle(mouseButton(false, 150, 120));
    t = f.next();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].phase, TouchPhase::Ended);
    // An ended touch is listed for one frame and gone on the next.
    EXPECT_TRUE(f.next().empty());
}

TEST(DesktopPointer, MouseMovesWithoutButtonOnlyMoveThePointer) {
    Frames f;
    f.input.setWindowSize(1280, 720, 1280, 720);
    f.input.handle(mouseMotion(10, 10));
    // Read directly rather than through next(), because the pointer position and contact count are
    // fields of the raw frame.
    RawInput frame;
    f.input.read(frame);
    EXPECT_EQ(frame.contactCount, 0);
    EXPECT_EQ(frame.mousePosition, glm::vec2(10, 709));
}

TEST(DesktopPointer, HighDpiWindowsScaleToDrawablePixels) {
    Frames f;
    f.input.setWindowSize(640, 360, 1280, 720);
    f.input.handle(mouseButton(true, 10, 0));
    const std::vector<Touch> t = f.next();
    ASSERT_EQ(t.size(), 1u);
    // Scaling by 2 takes x from 10 to 20. The flip uses the drawable's height, so the top row is
    // 720 - 1 = 719 and not the window's 359.
    EXPECT_EQ(t[0].position, glm::vec2(20, 719));
}

TEST(DesktopPointer, RealTouchesAreFurtherFingersAndTheirMouseEchoIsIgnored) {
    Frames f;
    f.input.setWindowSize(1000, 500, 1000, 500);
    // SDL's ids 77 and 78 become fingers 1 and 2, as 0 belongs to the mouse. If the echo below
    // were taken as a press, three touches would be listed instead of two.
    f.input.handle(finger(SDL_FINGERDOWN, 77, 0.25f, 0.2f));
    f.input.handle(mouseButton(true, 250, 100, SDL_TOUCH_MOUSEID));  // SDL's echo of the touch
    f.input.handle(finger(SDL_FINGERDOWN, 78, 0.5f, 0.5f));
    std::vector<Touch> t = f.next();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].fingerId, 1);
    // 0.25 × 1000 is 250, and 0.2 × 500 is 100 from the top, so 400 from the bottom. A fraction
    // flips without the mouse's extra -1.
    EXPECT_EQ(t[0].position, glm::vec2(250, 400));
    EXPECT_EQ(t[1].fingerId, 2);
    EXPECT_EQ(t[1].phase, TouchPhase::Began);

    f.input.handle(finger(SDL_FINGERUP, 77, 0.25f, 0.2f));
    t = f.next();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].phase, TouchPhase::Ended);
    EXPECT_EQ(t[1].phase, TouchPhase::Stationary);

    // A new touch takes the freed finger id.
    f.input.handle(finger(SDL_FINGERDOWN, 90, 0.1f, 0.1f));
    // The surviving touch keeps its place at the front, so the new one comes second although its
    // finger id is lower: the list is not sorted by id.
    t = f.next();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1].fingerId, 1);
    EXPECT_EQ(t[1].phase, TouchPhase::Began);
}

TEST(DesktopPointer, LosingFocusCancelsFingersAndReleasesKeys) {
    Frames f;
    f.input.setWindowSize(1280, 720, 1280, 720);
    f.input.handle(mouseButton(true, 100, 100));
    f.input.handle(keyEvent(SDL_SCANCODE_LEFT, true));
    // This frame reports the press first, so the cancel that follows ends a contact that has
    // already been seen.
    f.next();
    f.input.releaseAll();
    RawInput frame;
    f.input.read(frame);
    ASSERT_EQ(frame.contactCount, 1);
    EXPECT_EQ(frame.contacts[0].state, ContactState::Canceled);
    EXPECT_FALSE(frame.keysHeld[std::size_t(Key::Left)]);
    EXPECT_EQ(frame.acceleration, kRestTilt);
    RawInput after;
    f.input.read(after);
    // The cancel is reported by one read only, after which the contact is gone.
    EXPECT_EQ(after.contactCount, 0);
}

}  // namespace
}  // namespace sky
