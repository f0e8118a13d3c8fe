// Propellers turn a fixed angle per frame until "Failed" says the aircraft crashed; the turntable turns
// with game time.
#include <glm/gtc/quaternion.hpp>

#include "game/state/Keys.h"
#include "tests/game/flight/PadTestSupport.h"

namespace sky::padtest {
namespace {

// Loads an aircraft scene, runs a counted number of frames and compares each object's local
// rotation with the angle expected from that count. The expected step per frame sits in one table,
// so a test scales it by the frames in which the propellers should have turned. Rotations are
// compared as quaternions, by the angle between them.
float degreesBetween(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, hence the absolute value; the cap at 1 keeps rounding from
    // handing acos a value outside its domain, which would give NaN.
    const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return glm::degrees(2.0f * std::acos(d));
}

class Visuals : public FlightSceneTest {
  protected:
    static Quat turned(const char* path) { return object(path).transform().localRotation(); }
    static void expectTurn(const char* path, const Vec3& euler) {
        EXPECT_LT(degreesBetween(turned(path), quatFromEuler(euler)), 0.01f)
            << path << " " << eulerFromQuat(turned(path)).x << ", " << eulerFromQuat(turned(path)).y << ", "
            << eulerFromQuat(turned(path)).z;
    }
};

struct AxisCase {
    const char* path;
    Vec3 perFrame;
};

const AxisCase kAxes[] = {
    {"Aircraft/Propeller", {0, 0, 20}}, {"Aircraft/PropX", {10, 0, 0}},
    {"Aircraft/PropXZ", {10, 0, 0}},  // the first axis set counts
    {"Aircraft/PropYZ", {0, 10, 0}},    {"Aircraft/PropZ", {0, 0, 10}},
    {"Aircraft/PropNone", {0, 0, 0}},
};

TEST_F(Visuals, PropellersTurnPerFrameAboutTheirAxisWhateverTheFrameTime) {
    ASSERT_TRUE(load("visuals_aircraft.json"));
    frames(2, 1.0f / 60);
    // These frames last four times as long, yet each adds one equal step: 20 degrees a frame gives
    // 80 after four.
    frames(2, 1.0f / 15);
    for (const AxisCase& c : kAxes) expectTurn(c.path, c.perFrame * 4.0f);
}

TEST_F(Visuals, PropellersStopWhileFailedIsSetAndSpinAgainWhenItIsCleared) {
    Prefs::setInt(keys::Failed, 1);  // left over from a crash in the last flight
    ASSERT_TRUE(load("visuals_aircraft.json"));
    frames(1);
    EXPECT_EQ(Prefs::getInt(keys::Failed), 0);
    // One step is already there, so the stale flag was cleared before the propellers' first
    // update.
    for (const AxisCase& c : kAxes) expectTurn(c.path, c.perFrame);

    Prefs::setInt(keys::Failed, 1);  // the crash
    frames(5);
    for (const AxisCase& c : kAxes) expectTurn(c.path, c.perFrame);

    Prefs::setInt(keys::Failed, 0);  // a new flight
    frames(1);
    for (const AxisCase& c : kAxes) expectTurn(c.path, c.perFrame * 2.0f);
}

TEST_F(Visuals, TheTurntableFollowsGameTimeAndThePropellersDoNot) {
    ASSERT_TRUE(load("visuals_aircraft.json"));
    frames(60);
    expectTurn("Showcase/Model", {0, 50, 0});
    expectTurn("Aircraft/PropX", {60 * 10 % 360, 0, 0});

    Time::setTimeScale(0);
    // With game time stopped the turntable stays at 50 degrees, while PropX goes from 600 % 360 =
    // 240 to 630 % 360 = 270.
    frames(3);
    expectTurn("Showcase/Model", {0, 50, 0});
    expectTurn("Aircraft/PropX", {63 * 10 % 360, 0, 0});
    Time::setTimeScale(1);
}

TEST_F(Visuals, TheTurntableWithoutItsModelDoesNothing) {
    ASSERT_TRUE(load("visuals_aircraft.json"));
    Runtime::destroy(&object("Showcase/Model"));
    frames(10);
    EXPECT_EQ(Log::errorCount(), 0u);
    EXPECT_EQ(component<JoyBtns_On>("Controls").JoyBtns.size(), 2u);
}

}  // namespace
}  // namespace sky::padtest
