// Landing gear, its prompt and the brakes, driven by the gear message and by the altitude sample.
// The level manager keeps the aircraft still (isPlaying false) so each test places it by hand.
#include "tests/game/flight/HeliControllerFixture.h"
#include "tests/support/CaseNames.h"

namespace sky::test {
namespace {

class HeliGear : public HeliControllerTest {
  protected:
    // The patch runs first and isPlaying is switched off afterwards, so no patch can set the
    // aircraft flying again. The gate stops the flight only; the altitude sample, the gear message
    // and the delayed calls go on.
    void loadHeld(const std::function<void(Json&)>& patch = {}) {
        load([&](Json& doc) {
            if (patch) patch(doc);
            componentIn(doc, "Level", "GameManager_AP")["isPlaying"] = false;
        });
    }
    /// Puts the aircraft at `height` and lets the altitude sample see it.
    void climbTo(float height) {
        placeAircraft({0, height, 0});
        // The sample is a repeating scheduled call and not part of each frame, so a moved aircraft
        // is noticed only after this wait. It also advances the clock, which counts toward the
        // gear lock.
        runFor(0.15f);
    }
    Animation& promptPlayer() const { return *object("HUD/GearButton")->getComponent<Animation>(); }
    Animation& brakePlayer() const { return *object("HUD/BrakeButton")->getComponent<Animation>(); }
    void toggleGear() const { sendMessage(*aircraft, "landingDownGear"); }
};

TEST_F(HeliGear, ToggleLocksTheGearForSixAndAHalfSeconds) {
    loadHeld();
    runFor(0.2f);
    ASSERT_TRUE(shown("HUD/BrakeButton/Brake")) << "on the runway the brakes show";

    toggleGear();
    // The state and the button faces change inside the message itself, so they are checked before
    // another frame runs. The sounds are counted only after the frame that follows.
    EXPECT_FALSE(heli->isLandingGear);
    EXPECT_FALSE(heli->gear_anim);
    EXPECT_FALSE(shown("HUD/GearButton/Pressed"));
    EXPECT_TRUE(shown("HUD/GearButton/Unpressed"));
    EXPECT_TRUE(shown("HUD/GearButton/UnpressedTxt"));
    EXPECT_FALSE(shown("HUD/BrakeButton/Brake"));
    EXPECT_TRUE(gearPlayer().isPlaying("aircraft_landing_Gear"));
    EXPECT_FLOAT_EQ(gearPlayer().speed("aircraft_landing_Gear"), 1);
    frame();
    EXPECT_EQ(plays("buttonClickSound"), 1);
    EXPECT_EQ(plays("landing_in"), 1);

    toggleGear();
    runFor(6.3f);
    // This toggle comes at about 6.32 s and must be ignored without starting a new lock. The lock
    // then ends by 6.63 s, counted from the first toggle, which a restart would have put off to
    // beyond 12 s.
    toggleGear();
    frame();
    EXPECT_FALSE(heli->isLandingGear) << "the second toggle within 6.5 s does nothing";
    EXPECT_EQ(plays("buttonClickSound"), 1);
    EXPECT_EQ(plays("landing_out"), 0);

    runFor(0.1f);
    EXPECT_FALSE(heli->gear_anim) << "still locked at 6.43 s";
    runFor(0.2f);
    EXPECT_TRUE(heli->gear_anim) << "free again by 6.63 s";
    toggleGear();
    frame();
    EXPECT_TRUE(heli->isLandingGear);
    EXPECT_EQ(plays("landing_out"), 1);
    EXPECT_TRUE(shown("HUD/GearButton/Pressed"));
    EXPECT_FALSE(shown("HUD/GearButton/Unpressed"));
    EXPECT_FALSE(shown("HUD/GearButton/UnpressedTxt"));
    EXPECT_FLOAT_EQ(gearPlayer().speed("aircraft_landing_Gear"), -1)
        << "lowered by playing the clip backward";
}

// The row gives the clip and speed for each direction. A speed of -1 means the raising clip is
// played backward to lower the gear, and a null clip means the plane has no gear animation.
struct GearClipsCase {
    const char* name;
    int plane;
    const char* raise;  // nullptr: nothing plays
    float raiseSpeed;
    const char* lower;
    float lowerSpeed;
};

class GearClipsTest : public HeliGear, public ::testing::WithParamInterface<GearClipsCase> {};

TEST_P(GearClipsTest, EachPlanePlaysItsOwnGearClips) {
    const GearClipsCase& c = GetParam();
    loadHeld();
    frame();
    // Set after the first frame, so the value differs from what the start stored. The check on
    // player_numb shows that the toggle fetches it again.
    MainMenuManager_AP::plane_number = c.plane;  // read again by every toggle

    toggleGear();
    EXPECT_EQ(heli->player_numb, c.plane);
    EXPECT_FALSE(heli->isLandingGear) << "the gear state changes whatever the plane";
    if (c.raise) {
        EXPECT_TRUE(gearPlayer().isPlaying(c.raise));
        EXPECT_FLOAT_EQ(gearPlayer().speed(c.raise), c.raiseSpeed);
    } else {
        EXPECT_FALSE(gearPlayer().isPlaying());
    }

    runFor(6.6f);
    toggleGear();
    EXPECT_TRUE(heli->isLandingGear);
    if (c.lower) {
        EXPECT_TRUE(gearPlayer().isPlaying(c.lower));
        EXPECT_FLOAT_EQ(gearPlayer().speed(c.lower), c.lowerSpeed);
        // A clip played backward has to begin at its end, or it would be over at once; a forward
        // clip begins at 0.
        const float expectedTime = c.lowerSpeed < 0 ? gearPlayer().length(c.lower) : 0;
        EXPECT_FLOAT_EQ(gearPlayer().time(c.lower), expectedTime);
    } else {
        EXPECT_FALSE(gearPlayer().isPlaying());
    }
    runFor(6.6f);
    EXPECT_TRUE(heli->gear_anim) << "the lock ends whatever the plane";
}

// Plane 1 has a separate clip for each direction and plays both forward, while 0, 2 and 5 share
// one clip and reverse it. For 6 and -1 nothing plays, yet the gear state and the lock work as
// usual.
INSTANTIATE_TEST_SUITE_P(
    Planes, GearClipsTest,
    ::testing::Values(GearClipsCase{"plane 0", 0, "aircraft_landing_Gear", 1, "aircraft_landing_Gear", -1},
                      GearClipsCase{"plane 1", 1, "GearRaise", 1, "ladingGear", 1},
                      GearClipsCase{"plane 2", 2, "aircraft_landing_Gear", 1, "aircraft_landing_Gear", -1},
                      GearClipsCase{"plane 5", 5, "aircraft_landing_Gear", 1, "aircraft_landing_Gear", -1},
                      GearClipsCase{"plane 6", 6, nullptr, 0, nullptr, 0},
                      GearClipsCase{"no plane", -1, nullptr, 0, nullptr, 0}),
    CaseName());

TEST_F(HeliGear, RunwayFlightRaisesAndWithdrawsThePromptAndTheBrakes) {
    loadHeld();
    runFor(0.15f);
    EXPECT_TRUE(shown("HUD/BrakeButton/Brake"));
    EXPECT_TRUE(brakePlayer().isPlaying("brake_anim"));
    EXPECT_FLOAT_EQ(brakePlayer().speed("brake_anim"), 1);
    EXPECT_FALSE(shown("HUD/GearButton"));

    // Lifting off past 2.1: the brakes withdraw, hidden 0.67 s later.
    climbTo(3);
    EXPECT_FLOAT_EQ(brakePlayer().speed("brake_anim"), -1);
    EXPECT_TRUE(shown("HUD/BrakeButton/Brake"));
    runFor(0.7f);
    EXPECT_FALSE(shown("HUD/BrakeButton/Brake"));
    EXPECT_FALSE(shown("HUD/GearButton")) << "below 4 no prompt";

    // Through 4: the prompt shows and the gear retracts; the first prompt forces the pressed face.
    climbTo(10);
    EXPECT_TRUE(shown("HUD/GearButton"));
    EXPECT_FALSE(heli->isLandingGear);
    EXPECT_EQ(plays("landing_in"), 1);
    EXPECT_TRUE(heli->set_if_Fly);
    EXPECT_TRUE(shown("HUD/GearButton/Pressed"));
    EXPECT_FALSE(shown("HUD/GearButton/Unpressed"));
    EXPECT_FALSE(shown("HUD/GearButton/UnpressedTxt"));
    EXPECT_TRUE(promptPlayer().isPlaying("landing_gear_btn"));
    runFor(1);
    EXPECT_TRUE(promptPlayer().isPlaying("landing_gear_btn_blink"));

    // From 30 up the prompt withdraws and hides 0.1 s later.
    climbTo(40);
    EXPECT_FALSE(heli->landing_Gear_btn_anim);
    EXPECT_FLOAT_EQ(promptPlayer().speed("landing_gear_btn"), -1);
    runFor(0.15f);
    EXPECT_FALSE(shown("HUD/GearButton"));

    // On the approach below 30 (after the 6.5 s lock) the prompt returns and the gear extends.
    runFor(6);
    climbTo(20);
    EXPECT_TRUE(shown("HUD/GearButton"));
    EXPECT_TRUE(heli->isLandingGear);
    EXPECT_EQ(plays("landing_out"), 1);
    EXPECT_TRUE(shown("HUD/GearButton/Pressed"));
    EXPECT_FALSE(shown("HUD/GearButton/Unpressed"));

    climbTo(3);
    runFor(0.15f);
    EXPECT_FALSE(shown("HUD/GearButton"));
    EXPECT_FALSE(shown("HUD/BrakeButton/Brake"));

    // Touching down below 2.1 with the gear down: the brakes show again.
    climbTo(2);
    EXPECT_TRUE(shown("HUD/BrakeButton/Brake"));
    EXPECT_FLOAT_EQ(brakePlayer().speed("brake_anim"), 1);
}

// Raising the gear at an air start does not take the lock, as gear_anim stays true. The first
// prompt below 30 can therefore lower it at once, without the wait of 6.5 s.
TEST_F(HeliGear, AirStartFliesGearUpAndTheFirstPromptLowersIt) {
    loadHeld(airStart(50));
    runFor(0.15f);
    EXPECT_FALSE(heli->isLandingGear);
    EXPECT_TRUE(heli->gear_anim);
    EXPECT_FLOAT_EQ(gearPlayer().speed("aircraft_landing_Gear"), 50);
    EXPECT_FALSE(shown("HUD/BrakeButton/Brake")) << "no brakes with the gear up";

    climbTo(20);
    EXPECT_TRUE(heli->isLandingGear);
    EXPECT_EQ(plays("landing_out"), 1);
    EXPECT_TRUE(shown("HUD/GearButton/Pressed"));
    EXPECT_FALSE(shown("HUD/GearButton/Unpressed"));
}

TEST_F(HeliGear, NoPromptDuringTheStallDescent) {
    loadHeld();
    runFor(0.15f);
    // The message turns gravity on directly, without a real loss of speed. A height of 10 would
    // otherwise bring up the prompt and raise the gear.
    sendMessage(*aircraft, "fuel_end_force");
    ASSERT_TRUE(HeliController::isGravity);
    climbTo(10);
    EXPECT_FALSE(shown("HUD/GearButton"));
    EXPECT_TRUE(heli->isLandingGear);
}

TEST_F(HeliGear, WithoutASwitchboardThePromptShowsButTheGearStays) {
    loadHeld();
    runFor(0.15f);
    // Cleared after the start, so only the later prompt meets the empty reference. The prompt must
    // still show, while the gear change and its sound are left out.
    plane_activator::instance.reset();
    climbTo(10);
    EXPECT_TRUE(shown("HUD/GearButton"));
    EXPECT_TRUE(heli->isLandingGear);
    EXPECT_EQ(plays("landing_in"), 0);
}

TEST_F(HeliGear, WithoutAPromptObjectTheGearStaysAndTheSampleGoesOn) {
    loadHeld([](Json& doc) { heliFields(doc)["landingGear"] = nullptr; });
    runFor(0.15f);
    climbTo(10);
    EXPECT_TRUE(heli->isLandingGear);
    // The stored height proves that the sample ran with no prompt object to show, and the reversed
    // brake clip proves that it also reached the brake handling.
    EXPECT_FLOAT_EQ(heli->heightVal, 10);
    EXPECT_FLOAT_EQ(brakePlayer().speed("brake_anim"), -1) << "the brakes still follow the height";
}

}  // namespace
}  // namespace sky::test
