/*
 * Checks which cameras are collected and in what order, which one is the main camera, and where
 * world points land in a camera's view. The geometry tests send points through project(), which
 * applies the view-projection matrix and divides by w, and they use poses and lens settings whose
 * result can be worked out by hand. Creation order matters in the selection tests, because it
 * decides between cameras that are otherwise equal.
 */
#include <functional>
#include <vector>

#include "tests/engine/render/RenderFixture.h"

namespace sky {
namespace {

// Normalised device coordinates of a world point, and whether it is in front of the camera.
struct Projected {
    // x grows to the right and y upwards, with 1 at the edge of the view; z is smaller for nearer
    // points.
    Vec3 ndc;
    bool inFront;
};

// Only depth decides inFront: a point past the far plane fails, while one off to the side still
// passes. A point in the plane of a perspective camera has w = 0 and gives no usable ndc.
Projected project(const Camera& cam, const Vec3& world, float aspect = 16.0f / 9.0f) {
    const glm::vec4 clip = cam.viewProjectionMatrix(aspect) * glm::vec4(world, 1);
    return {Vec3(clip) / clip.w, clip.w > 0 && clip.z > -clip.w && clip.z < clip.w};
}

using CameraTest = RenderTest;

// The disabled camera and the one on an inactive object have the lowest depths, -5 and -9, so
// either would lead the list if it were not left out.
TEST_F(CameraTest, EnabledCamerasComeByDepthThenCreation) {
    auto* high = make<Camera>("High");
    high->depth = 2;
    auto* low = make<Camera>("Low");
    low->depth = -1;
    auto* tieA = make<Camera>("TieA");
    auto* tieB = make<Camera>("TieB");
    auto* off = make<Camera>("Off");
    off->depth = -5;
    off->setEnabled(false);
    auto* hidden = make<Camera>("Hidden");
    hidden->depth = -9;
    hidden->gameObject().setActive(false);

    RenderScene scene;
    scene.collect();
    std::vector<Camera*> got(scene.cameras().begin(), scene.cameras().end());
    EXPECT_EQ(got, (std::vector<Camera*>{low, tieA, tieB, high}));

    // Depth is read each collect, not fixed at creation.
    tieB->depth = -3;
    scene.collect();
    got.assign(scene.cameras().begin(), scene.cameras().end());
    // At -3 tieB now comes before low at -1, which leaves tieA alone at the default depth.
    EXPECT_EQ(got, (std::vector<Camera*>{tieB, low, tieA, high}));
}

// One change to the three cameras and the main camera it should lead to.
struct MainCase {
    const char* what;
    std::function<void(Camera& a, Camera& tagged, Camera& c)> change;
    const char* expected;  // name of the main camera's object, or nullptr
};

class MainCameraTest : public RenderTest, public ::testing::WithParamInterface<MainCase> {};

// Only the second camera is tagged, so the tag and creation order point at different cameras until
// the case changes something.
TEST_P(MainCameraTest, TaggedEnabledCameraWinsElseFirstEnabled) {
    auto* a = make<Camera>("A");
    auto* tagged = make<Camera>("Tagged");
    tagged->gameObject().setTag("MainCamera");
    auto* c = make<Camera>("C");
    GetParam().change(*a, *tagged, *c);
    Camera* main = Camera::main();
    // A null name means no camera may be found; returning here keeps the null from reaching the
    // name comparison.
    if (!GetParam().expected) {
        EXPECT_EQ(main, nullptr);
        return;
    }
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->gameObject().name(), GetParam().expected);
}

// Cases are named by index because test names may not contain the spaces found in the
// descriptions.
INSTANTIATE_TEST_SUITE_P(
    Rules, MainCameraTest,
    ::testing::Values(
        MainCase{"tagged beats an earlier untagged camera", [](Camera&, Camera&, Camera&) {}, "Tagged"},
        MainCase{"tagged but disabled", [](Camera&, Camera& t, Camera&) { t.setEnabled(false); }, "A"},
        MainCase{"tagged on an inactive object",
                 [](Camera&, Camera& t, Camera&) { t.gameObject().setActive(false); }, "A"},
        MainCase{"first enabled untagged",
                 [](Camera& a, Camera& t, Camera&) {
                     // A has to go as well, or it would be the first enabled camera and C would
                     // never be reached.
                     a.setEnabled(false);
                     t.setEnabled(false);
                 },
                 "C"},
        MainCase{"a later tagged camera when the first tagged is off",
                 [](Camera&, Camera& t, Camera& c) {
                     // Two cameras now carry the tag. The search must pass the disabled one and
                     // still prefer tagged C to A, which is enabled and older.
                     t.setEnabled(false);
                     c.gameObject().setTag("MainCamera");
                 },
                 "C"},
        MainCase{"none enabled",
                 [](Camera& a, Camera& t, Camera& c) {
                     a.setEnabled(false);
                     t.setEnabled(false);
                     c.setEnabled(false);
                 },
                 nullptr}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(CameraTest, MainCameraForgetsDestroyedCameras) {
    auto* tagged = make<Camera>("Tagged");
    tagged->gameObject().setTag("MainCamera");
    make<Camera>("Other");
    Runtime::destroy(&tagged->gameObject());
    // The camera only has to be forgotten once a frame has run, not at the moment of the destroy
    // call.
    frames(1);
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_EQ(Camera::main()->gameObject().name(), "Other");
}

TEST_F(CameraTest, IdentityCameraLooksDownPlusZ) {
    auto* cam = make<Camera>("Cam");
    EXPECT_TRUE(project(*cam, {0, 0, 10}).inFront);
    EXPECT_NEAR(project(*cam, {0, 0, 10}).ndc.x, 0, 1e-5);
    EXPECT_FALSE(project(*cam, {0, 0, -10}).inFront);
    // Nearer points get smaller depth.
    EXPECT_LT(project(*cam, {0, 0, 5}).ndc.z, project(*cam, {0, 0, 50}).ndc.z);
    // Beyond the far plane is clipped.
    EXPECT_FALSE(project(*cam, {0, 0, cam->farClip * 2}).inFront);
}

TEST_F(CameraTest, RightAndUpOfTheViewLandAtPositiveClipXAndY) {
    auto* cam = make<Camera>("Cam");
    const Projected right = project(*cam, {2, 0, 10});
    const Projected up = project(*cam, {0, 2, 10});
    EXPECT_TRUE(right.inFront);
    // The exact value depends on the default field of view, so the test asks only for a clear
    // positive offset.
    EXPECT_GT(right.ndc.x, 0.05f);
    EXPECT_NEAR(right.ndc.y, 0, 1e-5);
    EXPECT_GT(up.ndc.y, 0.05f);
    EXPECT_NEAR(up.ndc.x, 0, 1e-5);
}

TEST_F(CameraTest, ViewFollowsTheCameraPose) {
    // Turned right by 90° and moved: its forward is +x, its right is −z.
    auto* cam = make<Camera>("Cam", {10, 2, 3}, {0, 90, 0});
    // This is 20 units straight ahead of the camera at (10, 2, 3).
    const Projected ahead = project(*cam, {30, 2, 3});
    EXPECT_TRUE(ahead.inFront);
    EXPECT_NEAR(ahead.ndc.x, 0, 1e-4);
    EXPECT_NEAR(ahead.ndc.y, 0, 1e-4);
    // 20 units ahead and 3 - (-5) = 8 to the right, so x must be positive.
    EXPECT_GT(project(*cam, {30, 2, -5}).ndc.x, 0.05f);
    EXPECT_FALSE(project(*cam, {-10, 2, 3}).inFront);
    // Nose down 30°: a point ahead and below it sits on the view's centre.
    cam->transform().setEulerAngles({30, 90, 0});
    // The offset is 20 * (0.866, -0.5, 0), which puts the point at about (27.3, -8, 3).
    const Vec3 below =
        Vec3(10, 2, 3) + Vec3(std::cos(glm::radians(30.0f)), -std::sin(glm::radians(30.0f)), 0) * 20.0f;
    EXPECT_NEAR(project(*cam, below).ndc.y, 0, 1e-4);
}

TEST_F(CameraTest, FieldOfViewSpansTheVerticalView) {
    auto* cam = make<Camera>("Cam");
    cam->fieldOfView = 90;
    // At 45° up, a point sits on the top edge; half as wide a view puts it off screen.
    EXPECT_NEAR(project(*cam, {0, 10, 10}).ndc.y, 1, 1e-4);
    cam->fieldOfView = 45;
    // The height is (y / z) / tan(fov / 2): 1 / tan(45°) = 1 before, and 1 / tan(22.5°), about
    // 2.41, now.
    EXPECT_GT(project(*cam, {0, 10, 10}).ndc.y, 1.5f);
}

TEST_F(CameraTest, ViewportPointsAndAspectOfAPartialViewport) {
    auto* cam = make<Camera>("Cam");
    cam->rect = {0.5f, 0, 0.5f, 1};
    // The aspect comes from the pixels the viewport covers: half of 1920 wide by the full 1080
    // high.
    EXPECT_FLOAT_EQ(cam->aspectFor(1920, 1080), 960.0f / 1080.0f);
    const Vec3 centre = cam->worldToViewportPoint({0, 0, 7}, 1.5f);
    // Viewport points run from 0 to 1 across the camera's own rect, so the centre stays at 0.5
    // although the rect covers the right half of the screen. z is the distance ahead.
    EXPECT_NEAR(centre.x, 0.5f, 1e-5);
    EXPECT_NEAR(centre.y, 0.5f, 1e-5);
    EXPECT_NEAR(centre.z, 7, 1e-4);
    EXPECT_GT(cam->worldToViewportPoint({1, 0, 7}, 1.5f).x, 0.5f);
}

TEST_F(CameraTest, OrthographicViewSpansItsSize) {
    auto* cam = make<Camera>("Cam");
    cam->orthographic = true;
    // The size is half the visible height. At aspect 2 the view reaches 4 up and 8 to the side, so
    // (8, 4) lies exactly in its corner.
    cam->orthographicSize = 4;
    EXPECT_NEAR(project(*cam, {8, 4, 50}, 2.0f).ndc.x, 1, 1e-5);
    EXPECT_NEAR(project(*cam, {8, 4, 50}, 2.0f).ndc.y, 1, 1e-5);
    EXPECT_NEAR(project(*cam, {8, 4, 500}, 2.0f).ndc.x, 1, 1e-5);  // no perspective shrink
}

}  // namespace
}  // namespace sky
