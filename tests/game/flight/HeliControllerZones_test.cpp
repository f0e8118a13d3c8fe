// Landing zone, out-of-route zone, route countdown, mission area and the level-end requests.
#include <cmath>

#include "tests/game/flight/HeliControllerFixture.h"
#include "tests/support/CaseNames.h"

namespace sky::test {
namespace {

// Drives the helicopter controller through a loaded scene and checks what places, fuel, life
// balance and level-end calls do to its flags, labels, sounds and cameras. A test loads the scene,
// lets frames run, then moves the aircraft or sends a message and reads the result after a stretch
// of simulated time. Results come partly from static state, HeliController::islanded_Success and
// the GameManager_AP flags, while preferences are written before loading. Apart from the missions
// start tests, loading goes through loadHeld, so the aircraft stays where placeAircraft puts it.
class HeliZones : public HeliControllerTest {
  protected:
    static constexpr Vec3 kLandingZone{0, 2, -300};
    static constexpr Vec3 kRouteZone{0, 60, 300};
    static constexpr Vec3 kOutsideArea{1500, 2, 0};

    /// The level manager keeps the aircraft still, so speed and place stay as a test sets them.
    void loadHeld(const std::function<void(Json&)>& patch = {}) {
        // The caller's patch runs first and isPlaying is cleared after it, so no patch can release
        // the aircraft by accident.
        load([&](Json& doc) {
            if (patch) patch(doc);
            componentIn(doc, "Level", "GameManager_AP")["isPlaying"] = false;
        });
    }
    Camera& completeCamera() const { return *heli->missionCompleteCamera; }
};

struct LandingCase {
    const char* name;
    float speed;
    bool lands;
};

class LandingSpeedTest : public HeliZones, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(LandingSpeedTest, LandingRegistersOnceAtSpeedPointOneAndNotAboveIt) {
    const LandingCase& c = GetParam();
    loadHeld();
    frame();
    heli->speed = c.speed;
    // The camera still hangs on the aircraft here, so it will shift by the same offset as the
    // aircraft. This has to be worked out before placeAircraft, because position() changes with
    // the move.
    const Vec3 cameraAt = completeCamera().transform().position() + (kLandingZone - position());
    placeAircraft(kLandingZone);
    runFor(0.2f);
    // The flag reads backwards: it is true until a landing registers and false afterwards, hence
    // the negated expectation.
    EXPECT_EQ(HeliController::islanded_Success, !c.lands);
    EXPECT_EQ(plays("LandedSuccessfully"), c.lands ? 1 : 0);
    EXPECT_EQ(completeCamera().enabled(), c.lands);
    if (c.lands) {
        EXPECT_EQ(completeCamera().transform().parent(), nullptr) << "detached from the aircraft";
        EXPECT_NEAR(glm::distance(completeCamera().transform().position(), cameraAt), 0, 1e-3)
            << "keeping its world pose";
    }
    // With the 0.2 s above, 1.5 s have passed since the placement. CompleteLevelTest finds the
    // level still open after 1.3 s, so a shorter run here could check too early.
    runFor(1.3f);
    EXPECT_EQ(GameManager_AP::isComplete, c.lands) << "1.4 s after the landing";
    EXPECT_EQ(heli->mov_status, c.lands);
    // The aircraft is still standing in the zone, so a landing that registered again on a later
    // frame would raise the sound count to 2.
    runFor(2);
    EXPECT_EQ(plays("LandedSuccessfully"), c.lands ? 1 : 0) << "once per flight";
}

INSTANTIATE_TEST_SUITE_P(Speeds, LandingSpeedTest,
                         ::testing::Values(LandingCase{"at 0.1", 0.1f, true},
                                           LandingCase{"above 0.1", 0.11f, false},
                                           LandingCase{"stopped", 0, true}),
                         CaseName());

struct BrakeGearCase {
    const char* name;
    bool gearDown;
};

class BrakeSoundTest : public HeliZones, public ::testing::WithParamInterface<BrakeGearCase> {};

TEST_P(BrakeSoundTest, BrakeSoundOnEntryNeedsTheGearButTheLandingDoesNot) {
    const BrakeGearCase& k = GetParam();
    const bool gearDown = k.gearDown;
    loadHeld();
    frame();
    // The aircraft starts with its gear down, so a single message is enough to raise it.
    if (!gearDown) sendMessage(*aircraft, "landingDownGear");
    placeAircraft(kLandingZone);
    runFor(0.2f);
    EXPECT_EQ(plays("brake"), gearDown ? 1 : 0);
    if (gearDown) {
        EXPECT_NEAR(recorder->lastOf("brake")->settings.volume, 0.7f, 1e-6);
    }
    EXPECT_FALSE(HeliController::islanded_Success) << "a landing counts with the gear up as well";
}

INSTANTIATE_TEST_SUITE_P(Gear, BrakeSoundTest,
                         ::testing::Values(BrakeGearCase{"gear down", true}, BrakeGearCase{"gear up", false}),
                         CaseName());

TEST_F(HeliZones, OutOfRouteZoneAlertsClearsTheCountdownLabelAndResetsTheCountOnExit) {
    loadHeld();
    frame();
    // The leftover text and the used-up count make the effects visible: without them an empty
    // label or a count of 10 could simply be the starting state.
    label("HUD/CounterText").text = "05";
    heli->count_down = 3;
    placeAircraft(kRouteZone);
    frame();
    frame();
    EXPECT_TRUE(shown("HUD/RouteAlert"));
    EXPECT_EQ(plays("out_of_route"), 1);
    runFor(0.2f);
    EXPECT_EQ(label("HUD/CounterText").text, "") << "while inside";
    EXPECT_EQ(plays("out_of_route"), 1);

    // Same height but 300 units away from the zone's centre, so this counts as leaving it.
    placeAircraft({0, 60, 0});
    runFor(0.1f);
    EXPECT_FALSE(shown("HUD/RouteAlert"));
    EXPECT_FLOAT_EQ(heli->count_down, 10);
}

TEST_F(HeliZones, RouteCountdownShowsWholeSecondsAndFailsAtZero) {
    loadHeld();
    frame();
    // Shown by hand, as the aircraft never enters the route zone in this test. The final check
    // that the alert is hidden would otherwise prove nothing.
    object("HUD/RouteAlert")->setActive(true);
    struct Check {
        int frame;
        const char* text;
    };
    // The label rounds to the nearest second. The count runs out at frame 540, so at frame 6 there
    // are 8.9 s left, shown as 09, and at frame 36 there are 8.4 s, shown as 08. The checks sit
    // away from the half seconds, where one frame would change the text.
    const Check checks[] = {{6, "09"}, {36, "08"}, {456, "01"}, {516, "00"}};
    std::size_t next = 0;
    int failedAt = 0;
    // Zero in failedAt means "not failed yet", which is why frames are numbered from 1; the limit
    // of 600 ends the loop if the failure never comes.
    for (int n = 1; n <= 600 && !failedAt; ++n) {
        frame();
        heli->callMethod("boundry_timer");  // as a binding would, once per frame
        if (next < std::size(checks) && n == checks[next].frame) {
            EXPECT_EQ(label("HUD/CounterText").text, checks[next].text) << "frame " << n;
            ++next;
        }
        if (GameManager_AP::isFailed) failedAt = n;
    }
    EXPECT_NEAR(failedAt, 540, 1) << "9 s at 60 frames per second";
    EXPECT_FLOAT_EQ(heli->count_down, 0);
    EXPECT_FALSE(shown("HUD/RouteAlert"));
}

// Each 0.1 s sample adds one frame's duration, so the times scale with the frame rate.
struct AreaCase {
    const char* name;
    float fps;
    // The accumulated thresholds behind these times are 1, 2 and 5. At 60 fps ten samples a second
    // add 10/60, so 1 is reached after 6 s and 5 after 30 s; at 30 fps each sample adds twice as
    // much and the times halve.
    float moveBack, willFail, failed;  // seconds outside
};

class MissionAreaTest : public HeliZones, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(MissionAreaTest, MissionAreaMessagesComeAtTheirAccumulatedThresholds) {
    const AreaCase& c = GetParam();
    loadHeld();
    const float dt = 1 / c.fps;
    frame(dt);
    placeAircraft(kOutsideArea);
    frame(dt);
    const double left = Time::time();
    double moveBackAt = 0, willFailAt = 0, failedAt = 0;
    runFor(0.15f, dt);
    EXPECT_TRUE(label("HUD/CounterVal").enabled()) << "the label shows at once";
    // The 40 s limit leaves room beyond the slowest case, 30 s. A message that never appears keeps
    // its time at 0 and fails the comparison below.
    while (!failedAt && Time::time() - left < 40) {
        frame(dt);
        const std::string& text = label("HUD/CounterVal").text;
        const double t = Time::time() - left;
        if (!moveBackAt && text == "Move Back To Mission") moveBackAt = t;
        // The trailing space belongs to the text; the comparison is exact.
        if (!willFailAt && text == "Mission Will Be Failed In Few Seconds ") willFailAt = t;
        if (GameManager_AP::isFailed) failedAt = t;
    }
    EXPECT_NEAR(moveBackAt, c.moveBack, 0.2);
    EXPECT_NEAR(willFailAt, c.willFail, 0.2);
    EXPECT_NEAR(failedAt, c.failed, 0.2);
    EXPECT_EQ(label("HUD/CounterVal").text, "Mission Failed ");
}

INSTANTIATE_TEST_SUITE_P(FrameRates, MissionAreaTest,
                         ::testing::Values(AreaCase{"60 fps", 60, 6, 12, 30},
                                           AreaCase{"30 fps", 30, 3, 6, 15}),
                         CaseName());

TEST_F(HeliZones, SecondStayOutsideDoesNotShowTheLabelAgain) {
    loadHeld();
    frame();
    placeAircraft(kOutsideArea);
    // Seven seconds give about 70 samples of 1/60, roughly 1.17: past the first message at 1 but
    // short of the second at 2.
    runFor(7);
    ASSERT_EQ(label("HUD/CounterVal").text, "Move Back To Mission");
    placeAircraft({0, 2, 0});
    runFor(0.2f);
    EXPECT_FALSE(label("HUD/CounterVal").enabled()) << "inside the area the sample hides it";
    const float spent = heli->boundry_alarming;
    placeAircraft(kOutsideArea);
    runFor(1);
    EXPECT_FALSE(label("HUD/CounterVal").enabled());
    EXPECT_GT(heli->boundry_alarming, spent) << "never reset: the second stay adds to the first";
}

TEST_F(HeliZones, ZeroRadiusCountsAnyDistanceAsOutsideAndNeverHidesTheLabel) {
    loadHeld([](Json& doc) { heliFields(doc)["boundry_val"] = 0; });
    runFor(0.15f);
    EXPECT_TRUE(label("HUD/CounterVal").enabled()) << "2 units from the centre is outside";
    EXPECT_GT(heli->boundry_alarming, 0);
    // At distance 0 with radius 0 the aircraft is neither outside nor inside: the sum stops
    // growing, yet the label is not hidden. The first 0.2 s let any sample from the old position
    // pass before the sum is read.
    placeAircraft({0, 0, 0});  // right on the centre
    runFor(0.2f);
    const float spent = heli->boundry_alarming;
    runFor(0.5f);
    EXPECT_FLOAT_EQ(heli->boundry_alarming, spent);
    EXPECT_TRUE(label("HUD/CounterVal").enabled());
}

TEST_F(HeliZones, FuelOutStartsTheStallDescentAndNudgesTheAircraftOnce) {
    loadHeld();
    runFor(0.2f);
    const float z0 = position().z;
    sendMessage(*aircraft, "fuel_end_force");
    EXPECT_TRUE(HeliController::isGravity);
    EXPECT_TRUE(aircraft->getComponent<Rigidbody>()->useGravity);
    // No frame runs between the message and this check, so the nudge of 3 × kDt along z must
    // happen inside the message call itself.
    EXPECT_NEAR(position().z - z0, 1.5f * 1 * kDt * 2, 1e-5);
    runFor(1);
    EXPECT_LT(position().y, 1.5f) << "gravity pulls the held aircraft down";
}

struct ModeCase {
    const char* name;
    int mode;
};

class CompleteLevelTest : public HeliZones, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(CompleteLevelTest, CompleteLevelEndsTheLevelWithoutALanding) {
    const ModeCase& k = GetParam();
    const int mode = k.mode;
    Prefs::setInt(keys::ModeSelection, mode);
    loadHeld();
    GameObject* spikes = GameObject::create("F");
    frame();
    HeliController::instance->CompleteLevel();
    EXPECT_EQ(heli->isComplete, mode == keys::ModeMissions);
    EXPECT_EQ(spikes->activeSelf(), mode != keys::ModeMissions);
    EXPECT_TRUE(completeCamera().enabled());
    EXPECT_EQ(completeCamera().transform().parent(), nullptr);
    // The two checks bracket the delay: the level is still open 1.3 s after the call and complete
    // at 1.5 s.
    runFor(1.3f);
    EXPECT_FALSE(GameManager_AP::isComplete);
    runFor(0.2f);
    EXPECT_TRUE(GameManager_AP::isComplete);
    EXPECT_TRUE(heli->mov_status);
    EXPECT_TRUE(HeliController::islanded_Success) << "no landing registered";
}

INSTANTIATE_TEST_SUITE_P(Modes, CompleteLevelTest,
                         ::testing::Values(ModeCase{"missions", keys::ModeMissions},
                                           ModeCase{"training", keys::ModeTraining}),
                         CaseName());

struct StoredLevelsCase {
    const char* name;
    int levels;
};

class MissionsStartTest : public HeliZones, public ::testing::WithParamInterface<StoredLevelsCase> {};

TEST_P(MissionsStartTest, MissionsModeStartsAtThePlayerPoseFromTheSecondLevelAndShowsSpikesWhenFast) {
    const StoredLevelsCase& k = GetParam();
    const int levels = k.levels;
    Prefs::setInt(keys::ModeSelection, keys::ModeMissions);
    Prefs::setInt(keys::NewLevels, levels);
    // Plain load, not loadHeld, because the aircraft has to gather speed later. The pose and the
    // spikes are created before the first frame, since the controller looks them up then.
    load();
    GameObject* pose = GameObject::create("StartPose");
    pose->setTag("PlayerPos");
    pose->transform().setPosition({25, 2, 40});
    pose->transform().setEulerAngles({0, 90, 0});
    GameObject* spikes = GameObject::create("F");
    spikes->setActive(levels == 1);  // the level content loads it hidden; found either way
    frame();
    const bool moved = levels > 1;
    EXPECT_EQ(heli->playerPosition.get(), moved ? &pose->transform() : nullptr);
    EXPECT_NEAR(position().x, moved ? 25 : 0, 1e-3);
    EXPECT_NEAR(heli->rot.y, moved ? 90 : 0, 1e-3);
    EXPECT_EQ(heli->Spikes.get(), spikes);
    EXPECT_FALSE(spikes->activeSelf()) << "hidden below a read-out of 150";

    throttle->setValue(1);
    while (heli->displayV / 1.5f < 150 && Time::time() < 30) frame();
    // The read-out is displayV / 1.5, so 150 means a displayV of 225. One more frame lets the
    // controller act on the value the loop has just seen.
    frame();
    EXPECT_TRUE(spikes->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Levels, MissionsStartTest,
                         ::testing::Values(StoredLevelsCase{"first level", 1},
                                           StoredLevelsCase{"third level", 3}),
                         CaseName());

TEST_F(HeliZones, MissionsModeWithoutAPlayerPoseStartsWhereTheAircraftStands) {
    errorsExpected = true;
    Prefs::setInt(keys::ModeSelection, keys::ModeMissions);
    // Any level count above 1 asks for the start pose; this scene has no object tagged for it,
    // which produces the error checked below.
    Prefs::setInt(keys::NewLevels, 4);
    load();
    frame();
    EXPECT_NEAR(glm::distance(position(), Vec3(0, 2, 0)), 0, 1e-3);
    EXPECT_TRUE(Log::containsError("PlayerPos"));
    EXPECT_FALSE(heli->Spikes) << "no object named F in this scene";
    runFor(0.5f);  // and the frame goes on without it
}

TEST_F(HeliZones, CrashMessageEnablesTheCrashCamera) {
    loadHeld();
    frame();
    Camera& crash = *object("Aircraft/CrashCam")->getComponent<Camera>();
    sendMessage(*aircraft, "switchCamera");
    // Checked before the crash message, so the enabled camera at the end can only be the work of
    // that message.
    EXPECT_FALSE(crash.enabled()) << "the camera switch message is ignored";
    broadcastMessage(*aircraft, "planecontroller_destroy");
    EXPECT_TRUE(crash.enabled());
}

struct BalanceCase {
    const char* name;
    // False leaves the preference unwritten, which is a different case from a stored 0.
    bool store;
    int health;
    bool sounds;
};

class StartSoundTest : public HeliZones, public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(StartSoundTest, StartSoundNeedsALifeBalanceOfZeroOrMore) {
    const BalanceCase& c = GetParam();
    if (c.store) Prefs::setInt(keys::health_Index, c.health);
    loadHeld();
    const AudioClipRef engineClip = AudioClip::fromSamples("engine", 1, 8000, tone());
    heli->plane_audios = {engineClip};
    auto* engine = aircraft->getComponent<AudioSource>();
    runFor(0.25f);
    EXPECT_TRUE(engine->mute);
    // The sound starts between 0.25 s and 0.35 s after loading, so the source is muted at the
    // first check in all cases and the balance decides only the second.
    runFor(0.1f);
    EXPECT_EQ(engine->mute, !c.sounds);
    EXPECT_EQ(engine->clip == engineClip, c.sounds);
}

INSTANTIATE_TEST_SUITE_P(Balances, StartSoundTest,
                         ::testing::Values(BalanceCase{"no balance yet", false, 0, true},
                                           BalanceCase{"negative", true, -1, false},
                                           BalanceCase{"some", true, 20000, true}),
                         CaseName());

TEST_F(HeliZones, StartSoundWithNoEngineClipStillUnmutes) {
    loadHeld();
    // Long enough to pass the start moment that StartSoundTest brackets; plane_audios is left as
    // loaded.
    runFor(0.4f);
    EXPECT_FALSE(aircraft->getComponent<AudioSource>()->mute);
    EXPECT_EQ(aircraft->getComponent<AudioSource>()->clip, nullptr);
}

}  // namespace
}  // namespace sky::test
