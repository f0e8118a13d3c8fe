// The tilt reference and the camera that leans with the tilt and returns to its starting angles
// near the ground, on
// tests/fixtures/cameras/tilt_camera.json (the camera at height 30, pitched down 10°).
#include "tests/game/cameras/CameraFixture.h"

namespace sky::test {
namespace {

/// Angles compared as directions, so 360 and 0 agree.
void expectSameRotation(const Vec3& euler, const Vec3& want) {
    const Quat a = quatFromEuler(euler), b = quatFromEuler(want);
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1, 1e-5) << euler.x << " " << euler.y << " " << euler.z;
}

class TiltCameraTest : public CameraTest {
  protected:
    CamController& cam() { return component<CamController>("TiltCam"); }
    Transform& camera() { return at("TiltCam"); }
};

TEST_F(TiltCameraTest, ReadingAtTheStartIsTheReference) {
    input.setTilt({0.1f, -0.8f, -0.5f});
    load("tilt_camera.json");
    frame();
    expectNear(AccelerometerCalibrator::FirstInput, {0.1f, -0.8f, -0.5f});
    expectNear(AccelerometerCalibrator::CalliberatedInput, {0, 0, 0});
    input.setTilt({0.3f, -0.8f, -0.2f});
    frame();
    expectNear(AccelerometerCalibrator::CalliberatedInput, {0.2f, 0, 0.3f});
    // Calibrating again makes the current reading level.
    component<AccelerometerCalibrator>("Calibrator").callMethod("Calliberate");
    expectNear(AccelerometerCalibrator::FirstInput, {0.3f, -0.8f, -0.2f});
    frame();
    expectNear(AccelerometerCalibrator::CalliberatedInput, {0, 0, 0});
}

struct HeightCase {
    const char* name;
    float height;
    bool backToStart;
};

void PrintTo(const HeightCase& c, std::ostream* os) {
    *os << c.name;
}

class TiltCameraHeightTest : public TiltCameraTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(TiltCameraHeightTest, StartingAnglesComeBackOnlyNearTheGround) {
    load("tilt_camera.json", [](Json& doc) {
        objectIn(doc, "TiltCam")["transform"]["position"] = {0, GetParam().height, 0};
    });
    frame();
    expectSameRotation(cam().startPos, {10, 0, 0});
    camera().setLocalEulerAngles({0, 50, 5});  // something else turned it
    input.holdKey(Key::Right);
    frames(30);
    if (GetParam().backToStart) {
        expectSameRotation(camera().localEulerAngles(), {10, 0, 0});
    } else {
        expectSameRotation(camera().localEulerAngles(), cam().rot);
        EXPECT_GT(cam().rot.y, 5) << "the heading leans into the held turn";
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, TiltCameraHeightTest,
                         ::testing::Values(HeightCase{"Below", 19.5f, true}, HeightCase{"At20", 20, true},
                                           HeightCase{"Above", 20.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TiltCameraTest, TiltFollowsTheAxesOnTheDesktopTheShorterWay) {
    load("tilt_camera.json", [](Json& doc) { objectIn(doc, "TiltCam")["transform"]["euler"] = {0, 350, 0}; });
    input.holdKey(Key::Right);
    input.holdKey(Key::Up);
    frame();
    // Heading 350 towards a goal of 3.5 (the axis after one frame): up through 360, not down.
    EXPECT_GT(cam().rot.y, 350);
    EXPECT_LT(cam().rot.y, 351);
    EXPECT_GT(cam().rot.x, 0);
    frames(179);
    EXPECT_FLOAT_EQ(cam().input.x, 1);
    EXPECT_FLOAT_EQ(cam().input.y, 1);
    EXPECT_EQ(cam().input.z, 0);
    // Three seconds at rates 1.5 and 1.75 per second bring each angle most of the way to its goal.
    EXPECT_GT(cam().rot.y, 360 + 60);
    EXPECT_LT(cam().rot.y, 360 + 70);
    EXPECT_GT(cam().rot.z, 42);
    EXPECT_LT(cam().rot.z, 50);
    EXPECT_GT(cam().rot.x, 40);
    EXPECT_LT(cam().rot.x, 45);
    // The camera shows the tilt.
    expectSameRotation(camera().localEulerAngles(), cam().rot);
    input.releaseKey(Key::Right);
    input.releaseKey(Key::Up);
    frames(240);
    EXPECT_LT(std::abs(cam().rot.x), 1) << "level again once the input is let go";
    expectSameRotation(camera().localEulerAngles(), cam().rot);
}

TEST_F(TiltCameraTest, OnMobileTheCalibratedReadingIsTheInput) {
    Application::setMobilePlatform(true);
    input.setTilt({0, -1, 0});
    load("tilt_camera.json");
    frame();
    input.setTilt({0.25f, -0.75f, 0.5f});
    input.holdKey(Key::Right);  // keys do not count here
    frame();
    expectNear(cam().input, {0.25f, 0.25f, 0.5f});
    expectNear(cam().input, AccelerometerCalibrator::CalliberatedInput);
}

}  // namespace
}  // namespace sky::test
