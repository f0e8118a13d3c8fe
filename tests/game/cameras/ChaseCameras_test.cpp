// The in-flight chase camera, the look-at/orbit camera and the cockpit camera on
// tests/fixtures/cameras/chase_cameras.json: an aircraft at the origin with follow points 100 units
// apart along x (one per aircraft number), a showpiece at (0, 0, 50).
#include "game/menus/MainMenuManager_AP.h"
#include "game/store/Store_Manager.h"
#include "tests/game/cameras/CameraFixture.h"

namespace sky::test {
namespace {

/// Signed turn in degrees about the vertical axis from horizontal direction `a` to `b`.
float turnBetween(const Vec3& a, const Vec3& b) {
    // atan2(x, z) measures from +z towards +x. Wrapping keeps a turn across the 180 degree seam
    // small: from 170 to -170 the difference is -340, which becomes 20.
    return wrap180(glm::degrees(std::atan2(b.x, b.z) - std::atan2(a.x, a.z)));
}

class ChaseCamerasTest : public CameraTest {
  protected:
    Transform& chase() { return at("Chase"); }
    Transform& orbit() { return at("Orbit"); }
    float heading() { return chase().eulerAngles().y; }
};

class ChaseTargetTest : public ChaseCamerasTest, public ::testing::WithParamInterface<int> {};

// Numbers 0 to 6 each have a follow point; 7 and -1 lie just outside and leave the camera at its
// scene position. Plane 0 gives that same position, so only the check of the target tells the two
// outcomes apart.
TEST_P(ChaseTargetTest, FollowsThePointOfTheChosenAircraft) {
    const int plane = GetParam();
    // Set before loading, so the number is in place when the scene's behaviours start.
    MainMenuManager_AP::plane_number = plane;
    load("chase_cameras.json");
    frame();
    auto& follow = component<SmoothFollowCSharp>("Chase");
    if (plane < 0 || plane > 6) {
        EXPECT_FALSE(follow.target);
        expectNear(chase().position(), {0, 5, -10});
        return;
    }
    EXPECT_EQ(follow.target.get(), &at("Aircraft/Follow" + std::to_string(plane)));
    expectNear(chase().position(), {100.0f * plane, 5, -10});
    EXPECT_NEAR(facing(chase(), {100.0f * plane, 0, 0}), 1, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(PlaneNumbers, ChaseTargetTest, ::testing::Values(0, 1, 3, 6, 7, -1));

// The list is cut to one entry while aircraft 4 is chosen, so the index is valid for the aircraft
// but not for the list. The camera must end up without a target and name the missing item.
TEST_F(ChaseCamerasTest, ShortListOfFollowPointsIsReported) {
    errorsExpected = true;
    MainMenuManager_AP::plane_number = 4;
    load("chase_cameras.json", [](Json& doc) {
        componentIn(doc, "Chase", "SmoothFollowCSharp")["all_target"] =
            Json::array({{{"ref", "Aircraft/Follow0"}}});
    });
    frames(2);
    EXPECT_FALSE(component<SmoothFollowCSharp>("Chase").target);
    EXPECT_NE(errorLines().find("Chase: SmoothFollowCSharp.all_target has no item 4"), std::string::npos)
        << errorLines();
}

TEST_F(ChaseCamerasTest, TurnOf350DegreesIsTakenAs10TheOtherWay) {
    load("chase_cameras.json", [](Json& doc) {
        objectIn(doc, "Aircraft")["transform"]["euler"] = {0, 350, 0};
    });
    frame();  // damping 30 at 60 frames a second: half the way per frame
    // Going from 0 to 350 the short way is -10 degrees; half of it is -5, read back as 355. Easing
    // the raw numbers would give 175.
    EXPECT_NEAR(heading(), 355, 0.01);
    // Ten units behind a heading of -5 degrees is x = 10 sin 5 = 0.87 and z = -10 cos 5 = -9.96.
    expectNear(chase().position(), {10 * std::sin(glm::radians(5.0f)), 5, -10 * std::cos(glm::radians(5.0f))},
               0.01f);
    // The remaining 5 degrees halve each frame, so after 30 more nothing measurable is left. The
    // camera then stands at x = 10 sin 10 = 1.74.
    frames(30);
    EXPECT_NEAR(heading(), 350, 0.01);
    EXPECT_GT(chase().position().x, 1.7f) << "stands behind the aircraft's left-turned tail";
}

TEST_F(ChaseCamerasTest, WithoutRotationDampingItNeverTurns) {
    load("chase_cameras.json", [](Json& doc) {
        // Zero damping means no turning at all, not an instant turn: the aircraft faces 90 while
        // the camera keeps heading 0.
        componentIn(doc, "Chase", "SmoothFollowCSharp")["rotationDamping"] = 0;
        objectIn(doc, "Aircraft")["transform"]["euler"] = {0, 90, 0};
    });
    frame();
    at("Aircraft").setPosition({50, 20, 30});
    frame();
    EXPECT_NEAR(heading(), 0, 0.01);
    // The wanted height is 20 + 5 = 25, so one frame gives 5 + 20 * 2 / 60 = 5.67.
    const float height = 5 + (25.0f - 5) * 2 * kDt;  // eased at 2 per second
    // Only the height is eased. In the plane the camera is at once 10 units behind along its own
    // heading, so z is 30 - 10 = 20.
    expectNear(chase().position(), {50, height, 20}, 1e-3f);
    EXPECT_NEAR(facing(chase(), {50, 20, 30}), 1, 1e-4);
}

TEST_F(ChaseCamerasTest, HeightEasesTowardsTheWantedHeight) {
    load("chase_cameras.json");
    frame();
    at("Aircraft").setPosition({0, 40, 0});
    float expected = 5;
    for (int i = 0; i < 5; ++i) {
        frame();
        // The same step the camera takes, repeated on its own result: with 45 wanted, 5 becomes
        // 6.33 and then 7.62. Comparing in each frame catches a wrong rate that would still settle
        // at the right height.
        expected += (45 - expected) * 2 * kDt;
        EXPECT_NEAR(chase().position().y, expected, 1e-3) << i;
    }
}

TEST_F(ChaseCamerasTest, WithAClearanceItStaysAboveTheRunwayBehindALowAircraft) {
    // The aircraft just past the end of a raised runway, low over the ground beyond it: the wanted
    // height (5) lies inside the runway block under the camera (top at 10).
    const struct {
        float clearance;
        bool runwayIsTrigger;
        float wantY;
    } cases[] = {
        {0, false, 5},         // as eased: inside the runway
        {1.5f, false, 11.5f},  // kept above it
        {1.5f, true, 5},       // a trigger volume is not ground
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clearance);
        SCOPED_TRACE(c.runwayIsTrigger);
        // The cases share one test body, so each gets a fresh run by hand. Tearing down first
        // keeps the calls paired with the framework's own SetUp and TearDown.
        TearDown();
        SetUp();
        load("chase_cameras.json", [&](Json& doc) {
            componentIn(doc, "Chase", "SmoothFollowCSharp")["groundClearance"] = c.clearance;
            // Centre 8 and height 4 put the top at 10; along z the block reaches from -105 to -5.
            // The camera at z -10 is therefore over it while the aircraft at 0 is not, and a
            // clearance of 1.5 asks for 11.5.
            doc["objects"].push_back(
                {{"name", "Runway"},
                 {"transform", {{"position", {0, 8, -55}}}},
                 {"components",
                  {{{"type", "BoxCollider"}, {"size", {40, 4, 100}}, {"isTrigger", c.runwayIsTrigger}}}}});
        });
        frames(3);
        EXPECT_NEAR(chase().position().y, c.wantY, 1e-3);
        // The clearance may only raise the camera, never push it nearer or farther.
        EXPECT_NEAR(chase().position().z, -10, 1e-3) << "still behind at its distance";
    }
}

TEST_F(ChaseCamerasTest, FixedTargetIsLookedAtWithoutMoving) {
    load("chase_cameras.json");
    frames(3);
    expectNear(orbit().position(), {0, 2, 40});
    EXPECT_NEAR(facing(orbit(), {0, 0, 50}), 1, 1e-4);
}

TEST_F(ChaseCamerasTest, SmoothOrbitsTheFixedTargetWithoutLookingAtIt) {
    load("chase_cameras.json",
         [](Json& doc) { componentIn(doc, "Orbit", "Smooth_Look_At")["smooth"] = true; });
    const Vec3 centre{0, 0, 50};
    frames(3);  // 11 / 1.1 = 10 degrees a frame
    const Vec3 offset = orbit().position() - centre;
    // The camera starts at (0, 2, 40), an offset of (0, 2, -10) from the centre: the height of 2
    // and the horizontal radius of 10 must both survive the orbit.
    EXPECT_NEAR(offset.y, 2, 1e-4);
    EXPECT_NEAR(glm::length(Vec2(offset.x, offset.z)), 10, 1e-3);
    // The absolute value leaves the direction of the orbit open; only the amount is checked.
    EXPECT_NEAR(std::abs(turnBetween({0, 0, -10}, offset)), 30, 0.01);
    // It turns with the orbit instead of aiming: its forward was +z and turned 30° too.
    EXPECT_NEAR(std::abs(turnBetween({0, 0, 1}, orbit().forward())), 30, 0.01);

    // With time stopped the orbit has to hold still too, however many frames run.
    Time::setTimeScale(0);
    const Vec3 held = orbit().position();
    frames(10);
    expectNear(orbit().position(), held);
}

// One aircraft and time scale for the orbit camera when it has no fixed target. The plane number
// then picks the centre.
struct OrbitCase {
    const char* name;
    int plane;
    float timeScale;
    float degreesPerFrame;  // 0: no orbit centre
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of raw bytes.
void PrintTo(const OrbitCase& c, std::ostream* os) {
    *os << c.name;
}

class AircraftOrbitTest : public ChaseCamerasTest, public ::testing::WithParamInterface<OrbitCase> {};

TEST_P(AircraftOrbitTest, OrbitsTheChosenAircraftAndLooksAtIt) {
    const OrbitCase& c = GetParam();
    Store_Manager::plane_number = c.plane;
    load("chase_cameras.json",
         [](Json& doc) { componentIn(doc, "Orbit", "Smooth_Look_At")["target"] = nullptr; });
    // One frame at normal speed lets the behaviours start before the time scale changes; the ten
    // measured frames begin after it.
    frame();
    Time::setTimeScale(c.timeScale);
    // For plane 7 this yields x = 600, but that case returns before the centre is used.
    const Vec3 centre{100.0f * std::clamp(c.plane, 0, 6), 0, 0};
    const Vec3 before = orbit().position();
    frames(10);
    const Vec3 after = orbit().position();
    if (c.degreesPerFrame == 0) {
        expectNear(after, before);
        return;
    }
    // The step scales with time: ten frames give 1.1 degrees at full speed and 0.55 at half speed.
    EXPECT_NEAR(std::abs(turnBetween(before - centre, after - centre)), 10 * c.degreesPerFrame, 1e-3);
    // The radius is about 204 for plane 2 and 502 for plane 5, so rounding weighs more here than
    // in the close orbit.
    EXPECT_NEAR(glm::length(after - centre), glm::length(before - centre), 1e-2);
    EXPECT_NEAR(facing(orbit(), centre), 1, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Planes, AircraftOrbitTest,
                         ::testing::Values(OrbitCase{"Plane2", 2, 1, 0.11f},
                                           OrbitCase{"HalfSpeed", 5, 0.5f, 0.055f},
                                           OrbitCase{"Paused", 1, 0, 0}, OrbitCase{"NoSuchPlane", 7, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FovCase {
    const char* name;
    float min, max, fov, expected;
};

void PrintTo(const FovCase& c, std::ostream* os) {
    *os << c.name;
}

class CockpitFovTest : public ChaseCamerasTest, public ::testing::WithParamInterface<FovCase> {};

TEST_P(CockpitFovTest, FieldOfViewStaysWithinLimits) {
    const FovCase& c = GetParam();
    load("chase_cameras.json", [&](Json& doc) {
        Json& cockpit = componentIn(doc, "Cockpit", "CockpitCam");
        cockpit["MinFOV"] = c.min;
        cockpit["MaxFOV"] = c.max;
    });
    // Lets the cockpit camera start first, so the value set next is corrected by a later frame and
    // not by start-up.
    frame();
    Camera& camera = component<Camera>("Cockpit");
    camera.fieldOfView = c.fov;  // a zoom gesture went too far
    frame();
    EXPECT_FLOAT_EQ(camera.fieldOfView, c.expected);
}

// Values outside move to the nearer limit: with 30 to 70, 80 becomes 70. With crossed limits, 45
// is both below the minimum of 50 and above the maximum of 40, and the minimum wins.
INSTANTIATE_TEST_SUITE_P(Limits, CockpitFovTest,
                         ::testing::Values(FovCase{"TooNarrow", 1, 179, 0.5f, 1},
                                           FovCase{"Inside", 1, 179, 60, 60},
                                           FovCase{"TooWide", 1, 179, 200, 179},
                                           FovCase{"SceneLimits", 30, 70, 80, 70},
                                           FovCase{"CrossedLimitsKeepTheLower", 50, 40, 45, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sky::test
