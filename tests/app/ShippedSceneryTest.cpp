// The scenery a player meets in the shipped levels: the apron's moving props in every level that
// places it, the moving sea, the height fog of missions 8 to 15, mission 1's transient greeting and
// smoke, and the sweeping guide of the first lesson. Each case loads the real scene and watches it.
#include <cmath>

#include "app/ObjectLookup.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/scenery/AircraftControl.h"
#include "tests/app/AppTest.h"
#include "tests/support/CaseNames.h"
#include "tests/support/SceneDocs.h"

namespace sky {
namespace {

// Every case advances by this fixed step, so play time is simply frames times this value and 60
// frames make one second.
constexpr float kFrameDt = 1 / 60.0f;

class ShippedSceneryTest : public ShippedContentTest {
  protected:
    // The mode and level go into Prefs before the load, because one scene serves several missions
    // and the level picks between them: the fog cases open the same scene with four levels. The
    // frame count restarts here, so the times given to runTo count from the opening.
    void open(const char* scene, const char* levelKey, int mode, int level) {
        Prefs::setInt("ModeSelection", mode);
        Prefs::setInt(levelKey, level);
        std::string error;
        ASSERT_TRUE(loadFirstScene(scene, error)) << error;
        frames = 0;
    }
    // Runs frames until `seconds` of play have passed since the scene opened.
    void runTo(float seconds) {
        // The target is a point in time since the opening, not a duration, so a time already
        // reached runs nothing. The half-frame margin absorbs float rounding: for 0.5 s the loop
        // stops at the first count above 29.5, which is exactly 30 frames.
        while (frames * kFrameDt < seconds - kFrameDt / 2) {
            Runtime::frame(kFrameDt);
            ++frames;
        }
    }
    // Throws when the path finds nothing, so the test fails with the lookup's own message instead
    // of going on with a null object. Use exists() where absence is a valid outcome.
    static GameObject& at(const std::string& path) {
        ObjectLookup found = findObject(path);
        if (!found.object) throw std::runtime_error(found.error);
        return *found.object;
    }
    static bool exists(const std::string& path) { return findObject(path).object != nullptr; }

    // Frames run since open(). Tests also read it to step one frame at a time, by asking runTo for
    // (frames + 1) * kFrameDt.
    int frames = 0;
};

// Distance over all four channels, so a difference in alpha counts as much as one in red, green or
// blue.
float apart(const Color& x, const Color& y) {
    return glm::length(glm::vec4(x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a));
}
// Leaves alpha out, for checks that two colours really look different: a mere difference in alpha
// must not satisfy them.
float apartInColour(const Color& x, const Color& y) {
    return glm::length(Vec3(x.r - y.r, x.g - y.g, x.b - y.b));
}

// The angle in degrees of the rotation that leads from one orientation to the other, whatever its
// axis. A dot product of 0.9659, the cosine of 15 degrees, gives 30.
float turnBetween(const Quat& a, const Quat& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The cap at 1
    // keeps acos from returning NaN when rounding lifts the dot product slightly above 1.
    return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

// --- the apron: every level that places it -----------------------------------------------------

struct ApronCase {
    const char* name;
    const char* scene;
    const char* levelKey;
    int mode;
    int level;
    const char* apron;  // where the part sits in the scene
};

// One row per scene, not per mission: the two scenes shared by several missions are opened at the
// first of their range, 2 and 8. The training scene keeps the apron under another parent, so the
// path is part of the row.
const ApronCase kApronScenes[] = {
    {"mission 1", "Levl1_Final", "NewLevels", 2, 1, "Scenery/Apron"},
    {"missions 2 to 7", "Levl3.3 Final", "NewLevels", 2, 2, "Scenery/Apron"},
    {"missions 8 to 15", "Levl4.3 Final 1", "NewLevels", 2, 8, "Scenery/Apron"},
    {"training", "Level1NewMode", "T_NewLevels", 1, 1, "Airfield/Apron"},
};

class ApronTest : public ShippedSceneryTest, public ::testing::WithParamInterface<ApronCase> {
  protected:
    GameObject& part(const std::string& path) { return at(std::string(GetParam().apron) + "/" + path); }
};

struct Spinner {
    const char* path;
    Vec3 axis;
    // Signed, and counted per frame, not per second; the sign gives the direction round the axis.
    float degreesPerFrame;
};

TEST_P(ApronTest, WindmillsAndRadarTurnTheirFixedStepEveryFrame) {
    const ApronCase& k = GetParam();
    open(k.scene, k.levelKey, k.mode, k.level);
    const Spinner spinners[] = {
        {"WindmillFarm/Windmill1/Rotor", {0, 0, 1}, 1},     {"WindmillFarm/Windmill2/Rotor", {0, 0, 1}, -1},
        {"WindmillFarm/Windmill4/Rotor", {0, 0, 1}, -1.2f}, {"RadarStation/Antenna", {0, 1, 0}, -15},
        {"RadarStation/WarningLamp", {0, 1, 0}, -25},
    };
    runTo(0.5f);
    // Rotations are compared with a snapshot taken at 0.5 s, so the poses the parts start with in
    // the scene do not matter.
    std::vector<Quat> before;
    for (const Spinner& s : spinners) before.push_back(part(s.path).transform().localRotation());
    const int from = frames;
    runTo(1.0f);
    // Frames 30 to 60, so 30 steps: the first rotor should have turned 30 degrees, and the antenna
    // -450, which is the same pose as -90.
    const int turned = frames - from;
    for (std::size_t i = 0; i < std::size(spinners); ++i) {
        const Spinner& s = spinners[i];
        // Multiplying on the right applies the turn about the part's own axis, after the rotation
        // it already had.
        const Quat expected =
            before[i] * glm::angleAxis(glm::radians(s.degreesPerFrame * float(turned)), s.axis);
        EXPECT_LT(turnBetween(part(s.path).transform().localRotation(), expected), 0.05f) << s.path;
    }
}

TEST_P(ApronTest, TheBalloonDriftsRoundInAWideCircle) {
    const ApronCase& k = GetParam();
    open(k.scene, k.levelKey, k.mode, k.level);
    // The start is read after one frame and the end after 601, which leaves exactly 600 steps
    // between them.
    runTo(kFrameDt);
    const Vec3 start = part("Balloon").transform().position();
    // Yaw may wrap round within the ten seconds, so the difference goes through std::remainder:
    // from 350 to 20 degrees is -330, which becomes 30.
    const float yaw = part("Balloon").transform().eulerAngles().y;
    runTo(10 + kFrameDt);
    const Vec3 now = part("Balloon").transform().position();
    // 0.03 units and 0.05 degrees a frame: 600 frames turn it 30 degrees along an 18-unit arc.
    EXPECT_NEAR(std::remainder(part("Balloon").transform().eulerAngles().y - yaw, 360.0f), 30, 0.2f);
    // The straight distance is the chord of that arc. The radius is 18 / 0.5236 = 34.4 units, and
    // twice that times sin 15 degrees gives about 17.8.
    EXPECT_NEAR(glm::length(now - start), 2 * 18 / glm::radians(30.0f) * std::sin(glm::radians(15.0f)), 0.1f);
    EXPECT_NEAR(now.y, start.y, 1e-3f);
}

TEST_P(ApronTest, BeaconsPulseTheirLightAndBlinkTheirFlash) {
    const ApronCase& k = GetParam();
    open(k.scene, k.levelKey, k.mode, k.level);
    // Checked before any frame has run: both flashes start switched on, so the first flip turns
    // them off.
    for (const char* beacon : {"BeaconSouth", "BeaconNorth"}) {
        SCOPED_TRACE(beacon);
        EXPECT_TRUE(part(std::string(beacon) + "/Flash").getComponent<SpriteRenderer>()->enabled());
    }
    auto range = [&](const char* beacon) {
        return part(std::string(beacon) + "/Glow").getComponent<Light>()->range;
    };
    auto flash = [&](const char* beacon) {
        return part(std::string(beacon) + "/Flash").getComponent<SpriteRenderer>()->enabled();
    };
    float lowest = 1e9f, highest = -1e9f;
    // Steps frame by frame, so the lowest and highest values cover each frame's range and not only
    // those at the checkpoints. Only the south beacon is tracked; the north one is compared with
    // it at the end.
    auto runWatching = [&](float seconds) {
        while (frames * kFrameDt < seconds - kFrameDt / 2) {
            runTo((frames + 1) * kFrameDt);
            lowest = std::min(lowest, range("BeaconSouth"));
            highest = std::max(highest, range("BeaconSouth"));
        }
    };
    // The checkpoints lie well between flips: 0.35 s falls between those at 0.27 s and 0.54 s, and
    // 0.6 s comes before a third could be due at 0.81 s.
    runWatching(0.35f);
    EXPECT_FALSE(flash("BeaconSouth")) << "first flip at 0.27 s";
    EXPECT_FALSE(flash("BeaconNorth"));
    runWatching(0.6f);
    EXPECT_TRUE(flash("BeaconSouth")) << "second flip at 0.54 s";
    runWatching(1);
    EXPECT_NEAR(range("BeaconSouth"), 20, 0.5f) << "growing from 10 at 10 units a second";
    runWatching(3);
    EXPECT_NEAR(range("BeaconSouth"), 20, 0.5f) << "past 30 at 2 s, shrinking again";
    // By 5 s the range has gone from 10 up to 30 and back down, so both turning points are among
    // the values watched. The half-unit allowance below leaves room for a frame's step of about
    // 0.17 units past either end.
    runWatching(5);
    EXPECT_NEAR(range("BeaconNorth"), range("BeaconSouth"), 1e-3f);
    EXPECT_GT(lowest, 9.5f);
    EXPECT_LT(highest, 30.5f);
    EXPECT_GT(highest, 29.5f);
}

TEST_P(ApronTest, TheParkedAirlinerAndTheHangarGateGoThroughTheirPoses) {
    const ApronCase& k = GetParam();
    open(k.scene, k.levelKey, k.mode, k.level);
    // Both lambdas look the part up afresh on each call, so every check sees the position at that
    // moment.
    auto door = [&] { return part("AirlinerParked/Door").transform().localPosition(); };
    auto gate = [&] { return part("HangarGate/DoorL").transform().localPosition(); };
    runTo(2);
    EXPECT_NEAR(gate().x, -4.5f, 1e-3f) << "the gate is shut for its first 4 s";
    runTo(6);
    EXPECT_NEAR(part("AirlinerParked").getComponent<AircraftControl>()->doors, 1, 1e-3f);
    EXPECT_LT(glm::length(door() - Vec3(-2.9f, 4.4f, 10.6f)), 1e-2f) << "the passenger door open";
    EXPECT_LT(glm::length(part("AirlinerParked/Gear").transform().localPosition() - Vec3(0, 1.2f, 0)), 1e-2f);
    // One moment serves both props: the gate stands open, 9 units along x from its shut position,
    // while the airliner's door is back in place.
    runTo(12);
    EXPECT_NEAR(gate().x, -13.5f, 1e-3f) << "open from 9 s to 15 s";
    EXPECT_LT(glm::length(door() - Vec3(-1.95f, 4.4f, 12)), 1e-2f) << "shut again at 12 s";
}

INSTANTIATE_TEST_SUITE_P(Levels, ApronTest, ::testing::ValuesIn(kApronScenes), test::CaseName());

// --- the sea -------------------------------------------------------------------------------------

struct SeaCase {
    const char* name;
    const char* scene;
    const char* levelKey;
    int mode;
    const char* sea;
};

class SeaTest : public ShippedSceneryTest, public ::testing::WithParamInterface<SeaCase> {};

TEST_P(SeaTest, TheSeaTextureDriftsWithGameTimeAndStillShowsWater) {
    const SeaCase& k = GetParam();
    open(k.scene, k.levelKey, k.mode, 1);
    runTo(10);
    GameObject& sea = at(k.sea);
    EXPECT_TRUE(sea.compareTag("Water"));
    const MaterialTexture* water = sea.getComponent<MeshRenderer>()->material()->texture("_MainTex");
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->path, "textures/water.png");
    EXPECT_NEAR(water->offset.x, 0, 1e-6f);
    // Compared with the game's own clock and not with the frame count, since the two differ when
    // an opening runs slowed. At full speed ten seconds would give an offset of 0.4.
    EXPECT_NEAR(water->offset.y, float(Time::time()) * 0.04f, 1e-4f);
    // Guards against a clock that hardly moved, where the check above would pass with an offset
    // near zero; the bound asks for more than one second of game time.
    EXPECT_GT(water->offset.y, 0.04f) << "it has drifted (a slowed opening runs game time slower)";
}

INSTANTIATE_TEST_SUITE_P(Levels, SeaTest,
                         ::testing::Values(SeaCase{"mission 1", "Levl1_Final", "NewLevels", 2, "Sea"},
                                           SeaCase{"missions 2 to 7", "Levl3.3 Final", "NewLevels", 2, "Sea"},
                                           SeaCase{"training", "Level1NewMode", "T_NewLevels", 1,
                                                   "Airfield/Sea"},
                                           SeaCase{"classic", "ClassicLevel3", "level_played", 0, "Sea"},
                                           SeaCase{"rescue", "Rescue_Level7New2", "R_NewLevels", 3, "Sea"}),
                         test::CaseName());

// --- height fog of missions 8 to 15 --------------------------------------------------------------

struct FogCase {
    const char* name;
    int level;
    Color fog;       // what the shared terrain and sea show as fog colour
    bool globalFog;  // a mission fog takes them over and colours the sky
};

class MissionFogTest : public ShippedSceneryTest, public ::testing::WithParamInterface<FogCase> {};

TEST_P(MissionFogTest, SharedScenerySwitchesBetweenItsHazeAndTheMissionFog) {
    const FogCase& k = GetParam();
    // All cases load the same scene, so a difference in fog can come only from the level number.
    open("Levl4.3 Final 1", "NewLevels", 2, k.level);
    runTo(0.5f);
    for (const char* path : {"Terrain", "Sea"}) {
        const MeshRenderer* mesh = at(path).getComponent<MeshRenderer>();
        ASSERT_NE(mesh, nullptr) << path;
        ASSERT_NE(mesh->sharedMaterial(), nullptr) << path;
        EXPECT_EQ(mesh->sharedMaterial()->shader(), "Skyroute/HeightFog") << path;
        const Color shown = mesh->effectiveColor("_FogColor");
        EXPECT_LT(apart(shown, k.fog), 1e-4f)
            << path << " shows fog " << shown.r << ", " << shown.g << ", " << shown.b << ", " << shown.a;
    }
    ASSERT_NE(Camera::main(), nullptr);
    // With a mission fog the sky must equal it, alpha included. With the haze it must differ in
    // colour itself, because the haze has an alpha of 0.55 and alpha alone would otherwise pass
    // the check.
    const Color sky = Camera::main()->clearColor;
    if (k.globalFog)
        EXPECT_LT(apart(sky, k.fog), 1e-4f) << "the sky behind the fog is the fog colour";
    else
        EXPECT_GT(apartInColour(sky, k.fog), 1e-3f);
    EXPECT_EQ(Log::errorCount(), 0u) << test::errorLines();
}

INSTANTIATE_TEST_SUITE_P(
    Missions, MissionFogTest,
    ::testing::Values(FogCase{"coastal patrol, haze", 8, {0.62f, 0.74f, 0.9f, 0.55f}, false},
                      FogCase{"storm front", 10, {0.3f, 0.33f, 0.4f, 1}, true},
                      FogCase{"night flight", 11, {0.03f, 0.05f, 0.11f, 1}, true},
                      FogCase{"fog valley", 14, {0.78f, 0.8f, 0.83f, 1}, true}),
    test::CaseName());

// --- mission 1's greeting and start smoke ---------------------------------------------------------

TEST_F(ShippedSceneryTest, TheTowerGreetingSlidesInAfterSixSecondsAndGoesAfterSixteen) {
    open("Levl1_Final", "NewLevels", 2, 1);
    runTo(1);
    ASSERT_TRUE(exists("TowerGreeting"));
    ASSERT_TRUE(exists("EngineStartSmoke"));
    // The banner is in the scene from the start, but its animation waits switched off until the
    // greeting is due.
    EXPECT_FALSE(at("TowerGreeting/Banner").getComponent<Animator>()->enabled());
    runTo(6.5f);
    EXPECT_FALSE(exists("EngineStartSmoke")) << "the start smoke clears itself after 6 s";
    EXPECT_TRUE(at("TowerGreeting/Banner").getComponent<Animator>()->enabled());
    // A second and a half after the slide begins, so that the banner is measured at rest and not
    // on its way up.
    runTo(7.5f);
    const Vec2 shown = at("TowerGreeting/Banner").getComponent<RectTransform>()->anchoredPosition;
    // Up from below the screen into the strip above the speed and altitude panels (the bottom 138
    // units), left of the brake and boost buttons: clear of the rings ahead and the route arrow.
    EXPECT_NEAR(shown.y, 146, 0.5f) << "slid up into view from below the screen";
    EXPECT_NEAR(shown.x, -150, 0.5f);
    // 15.5 s and 16.5 s bracket the greeting's end at 16 s: it must neither go early nor linger.
    runTo(15.5f);
    EXPECT_TRUE(exists("TowerGreeting"));
    runTo(16.5f);
    EXPECT_FALSE(exists("TowerGreeting"));
}

TEST_F(ShippedSceneryTest, TheGreetingsOkButtonDismissesItAtOnce) {
    open("Levl1_Final", "NewLevels", 2, 1);
    // At 7 s the greeting is in, yet nine seconds from leaving by itself, so its absence one frame
    // after the click is the button's doing.
    runTo(7);
    at("TowerGreeting/Banner/OK").getComponent<Button>()->click();
    runTo(7 + kFrameDt);
    EXPECT_FALSE(exists("TowerGreeting"));
    EXPECT_EQ(Log::errorCount(), 0u) << test::errorLines();
}

// --- the sweeping guide of lesson 1 --------------------------------------------------------------

TEST_F(ShippedSceneryTest, TheLessonOneStreakSweepsUpTheRunwayAndStartsOverAtItsStop) {
    open("Level1NewMode", "T_NewLevels", 1, 1);
    const float home = at("SweepArrow/Home").transform().position().z;
    const float stop = at("SweepArrow/Stop").transform().position().z;
    ASSERT_TRUE(at("SweepArrow/Stop").compareTag("Arrow"));
    // Ten frames at half a unit each should put the streak 5 units past its start.
    runTo(10 * kFrameDt);
    const Vec3 early = at("SweepArrow/Streak").transform().position();
    EXPECT_NEAR(early.z - home, 5, 0.6f) << "half a unit a frame along the take-off direction";
    int restarts = 0;
    float last = early.z, furthest = early.z;
    while (frames < 400) {
        runTo((frames + 1) * kFrameDt);
        const float z = at("SweepArrow/Streak").transform().position().z;
        furthest = std::max(furthest, z);
        // The streak moves forward by half a unit a frame, so a fall of more than 10 units between
        // two frames can only be a restart.
        if (z < last - 10) {
            ++restarts;
            EXPECT_NEAR(z, home, 1) << "back at its start";
        }
        last = z;
    }
    // Over 400 frames the streak covers about 200 units in total, and that must be enough for two
    // full sweeps.
    EXPECT_GE(restarts, 2) << "every sweep ends at the stop";
    EXPECT_LT(furthest, stop) << "never past the stop";
    // The sweep runs along z, so the streak must still be on its start's line in x.
    EXPECT_NEAR(at("SweepArrow/Streak").transform().position().x,
                at("SweepArrow/Home").transform().position().x, 1e-3f);
}

}  // namespace
}  // namespace sky
