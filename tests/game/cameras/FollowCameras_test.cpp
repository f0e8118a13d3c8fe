// The fixed-offset chase cameras, the minimap camera and the look-at camera on
// tests/fixtures/cameras/follow_cameras.json: an aircraft tagged "Player" at (20, 50, 100).
#include "tests/game/cameras/CameraFixture.h"

namespace sky::test {
namespace {

/// Flies the aircraft forward in its update, as the flight does, so cameras must place themselves
/// after it.
class ForwardFlight : public Behaviour {
  public:
    float speed = 30;
    // At 30 units a second this is 0.5 a frame. A camera that placed itself before this update
    // would lag by 0.5, far outside the 0.001 that expectNear allows.
    void update() override { transform().translate(Vec3(0, 0, speed * Time::deltaTime())); }
};

class FollowCamerasTest : public CameraTest {
  protected:
    void SetUp() override {
        CameraTest::SetUp();
        // Makes the class available to scene patches under this string, which a test writes as a
        // component's type.
        TypeRegistry::add<ForwardFlight>("CameraTestForwardFlight");
    }
    Transform& aircraft() { return at("Aircraft"); }
};

struct OffsetCase {
    const char* name;
    int distance;
    // Subtracted from the camera's place in world axes, whatever way the aircraft is heading.
    Vec3 offset;
    float heading;
    Vec3 expected;  // camera position relative to the aircraft
};

void PrintTo(const OffsetCase& c, std::ostream* os) {
    *os << c.name;
}

class FollowBBTest : public FollowCamerasTest, public ::testing::WithParamInterface<OffsetCase> {};

// The expected place is the aircraft's position, less distance times its forward direction, less
// the offset.
TEST_P(FollowBBTest, StandsBehindAlongTheForwardDirectionLessTheOffset) {
    const OffsetCase& c = GetParam();
    load("follow_cameras.json", [&](Json& doc) {
        Json& follow = componentIn(doc, "Chase", "SmoothFollowBB");
        follow["distance"] = c.distance;
        follow["RotationX"] = c.offset.x;
        follow["RotationY"] = c.offset.y;
        follow["RotationZ"] = c.offset.z;
        objectIn(doc, "Aircraft")["transform"]["euler"] = {0, c.heading, 0};
    });
    frame();
    const Transform& chase = at("Chase");
    expectNear(chase.position(), aircraft().position() + c.expected);
    EXPECT_NEAR(facing(chase, aircraft().position()), 1, 1e-4);
}

// WorldOffset: (0, 0, -10) less (1, -4, 3) is (-1, 4, -13). Heading 90 points forward along +x, so
// distance 5 gives (-5, 0, 0), and the world offset of 2 makes it (-7, 0, 0). An offset that
// turned with the aircraft would give (-5, 0, 2) instead.
INSTANTIATE_TEST_SUITE_P(Offsets, FollowBBTest,
                         ::testing::Values(OffsetCase{"Behind", 10, {0, 0, 0}, 0, {0, 0, -10}},
                                           OffsetCase{"WorldOffset", 10, {1, -4, 3}, 0, {-1, 4, -13}},
                                           OffsetCase{"TurnedRight", 5, {0, 0, 0}, 90, {-5, 0, 0}},
                                           OffsetCase{
                                               "OffsetStaysInWorldAxes", 5, {2, 0, 0}, 90, {-7, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FollowCamerasTest, AheadCameraStandsInFrontAndBelow) {
    load("follow_cameras.json");
    frame();
    const Transform& ahead = at("Ahead");
    expectNear(ahead.position(), aircraft().position() + Vec3(0, -7, 10));
    EXPECT_NEAR(facing(ahead, aircraft().position()), 1, 1e-4);

    aircraft().setEulerAngles({0, 90, 0});
    frame();
    // The 10 units ahead swing round with the heading, from +z to +x, while the 7 units down stay
    // vertical.
    expectNear(ahead.position(), aircraft().position() + Vec3(10, -7, 0));
}

TEST_F(FollowCamerasTest, CamerasPlaceThemselvesAfterTheAircraftMoved) {
    load("follow_cameras.json", [](Json& doc) {
        objectIn(doc, "Aircraft")["components"] = Json::array({{{"type", "CameraTestForwardFlight"}}});
    });
    frames(30);
    const Vec3 p = aircraft().position();
    // Thirty frames of 0.5 take the aircraft from z 100 to about 115. Without this check the
    // offsets below would also hold for an aircraft that never moved.
    EXPECT_GT(p.z, 110);
    expectNear(at("Chase").position(), p + Vec3(0, 0, -10));
    expectNear(at("Ahead").position(), p + Vec3(0, -7, 10));
    expectNear(at("Minimap").position(), {p.x, 300, p.z});
}

TEST_F(FollowCamerasTest, WithoutTargetTheFollowCamerasStay) {
    load("follow_cameras.json", [](Json& doc) {
        componentIn(doc, "Chase", "SmoothFollowBB")["target"] = nullptr;
        componentIn(doc, "Ahead", "SmoothFollowBB1")["target"] = nullptr;
        // A place off the origin, so that staying put cannot be mistaken for a reset to zero.
        objectIn(doc, "Chase")["transform"]["position"] = {1, 2, 3};
    });
    frames(3);
    expectNear(at("Chase").position(), {1, 2, 3});
    expectNear(at("Ahead").position(), {0, 0, 0});
}

TEST_F(FollowCamerasTest, MinimapKeepsItsHeightAndTurnsWithTheAircraft) {
    load("follow_cameras.json", [](Json& doc) {
        // All three angles are set, so that pitch or bank leaking into the map's rotation would
        // show.
        objectIn(doc, "Aircraft")["transform"]["euler"] = {15, 30, 20};
    });
    frame();
    const Transform& minimap = at("Minimap");
    expectNear(minimap.position(), {20, 300, 100});
    expectNear(minimap.forward(), {0, -1, 0});
    // The top of the map points along the aircraft's heading; its pitch and bank do not count.
    const Vec3 heading = quatFromEuler({0, 30, 0}) * Vec3(0, 0, 1);
    // For a heading of 30 degrees this is about (0.5, 0, 0.87), lying flat.
    expectNear(minimap.up(), heading);
}

TEST_F(FollowCamerasTest, MinimapWithoutAircraftIsReportedAndStays) {
    errorsExpected = true;
    // The minimap finds the aircraft by its tag, so changing the tag is enough to hide it although
    // the object is still there.
    load("follow_cameras.json", [](Json& doc) { objectIn(doc, "Aircraft")["tag"] = "Untagged"; });
    frames(2);
    expectNear(at("Minimap").position(), {0, 300, 0});
    EXPECT_NE(errorLines().find("Minimap: MinimapCamera: no object tagged \"Player\""), std::string::npos)
        << errorLines();
}

TEST_F(FollowCamerasTest, LookAtCameraFollowsTheAircraftWhenThereIsOne) {
    load("follow_cameras.json", [](Json& doc) {
        objectIn(doc, "Aircraft")["active"] = false;
        // Without an aircraft at the start the minimap would log an error, and TearDown would fail
        // the test because errorsExpected stays false.
        objectIn(doc, "Minimap")["components"] = Json::array();  // it looks only once
    });
    // A turn set by hand, so the check can tell a camera left alone from one that aimed somewhere.
    at("Watcher").setEulerAngles({0, 45, 0});
    frames(2);
    // No aircraft shown: the camera is left as it was.
    expectNear(at("Watcher").forward(), quatFromEuler({0, 45, 0}) * Vec3(0, 0, 1));
    // The level shows its aircraft later.
    object("Aircraft").setActive(true);
    frame();
    EXPECT_NEAR(facing(at("Watcher"), aircraft().position()), 1, 1e-4);
    // A second place far from the first shows that the camera aims again in each frame and not
    // just when the aircraft appears.
    aircraft().setPosition({-40, 10, -30});
    frame();
    EXPECT_NEAR(facing(at("Watcher"), {-40, 10, -30}), 1, 1e-4);
    // Hidden again: no aircraft, no turn.
    object("Aircraft").setActive(false);
    // Taken while the camera still faces the last place, which is the direction it has to keep.
    const Vec3 before = at("Watcher").forward();
    frame();
    expectNear(at("Watcher").forward(), before);
}

}  // namespace
}  // namespace sky::test
