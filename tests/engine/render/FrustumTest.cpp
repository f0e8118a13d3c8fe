#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/render/DrawOrder.h"
#include "engine/render/Frustum.h"
#include "engine/render/Mesh.h"
#include "tests/engine/render/RenderFixture.h"

namespace sky {
namespace {

using FrustumTest = RenderTest;

struct SphereCase {
    const char* what;
    Sphere sphere;
    bool seen;
};

// A camera at the origin looking along +z (60° vertical, 16:9, clips 0.3..1000), as the game's
// cameras are set up; the spheres sit just inside or just outside each side.
TEST_F(FrustumTest, LeavesOutOnlySpheresWhollyOutsideTheView) {
    auto* camera = make<Camera>("Eye");
    const Frustum view(camera->viewProjectionMatrix(16.0f / 9.0f));
    // At distance 100 the view is 115.5 high (tan 30° × 100 each way) and 205.3 wide.
    const SphereCase cases[] = {
        {"ahead", {{0, 0, 100}, 1}, true},
        {"behind", {{0, 0, -100}, 1}, false},
        {"behind but reaching past the eye", {{0, 0, -5}, 6}, true},
        {"right of the view", {{110, 0, 100}, 1}, false},
        {"grazing the right edge", {{104, 0, 100}, 2}, true},
        {"left of the view", {{-110, 0, 100}, 1}, false},
        {"above the view", {{0, 60, 100}, 1}, false},
        {"grazing the top edge", {{0, 58, 100}, 2}, true},
        {"below the view", {{0, -60, 100}, 1}, false},
        {"past the far clip", {{0, 0, 1010}, 5}, false},
        {"straddling the far clip", {{0, 0, 1003}, 5}, true},
        {"around the eye", {{0, 0, 0}, 4500}, true},
        {"endless", {{0, 0, -100}, std::numeric_limits<float>::infinity()}, true},
    };
    for (const SphereCase& c : cases) EXPECT_EQ(view.intersects(c.sphere), c.seen) << c.what;

    // The planes follow the camera: turned right by 90°, the same sphere ahead is now to its left.
    camera->transform().setEulerAngles({0, 90, 0});
    const Frustum turned(camera->viewProjectionMatrix(16.0f / 9.0f));
    EXPECT_FALSE(turned.intersects({{0, 0, 100}, 1}));
    EXPECT_TRUE(turned.intersects({{100, 0, 0}, 1}));
}

TEST(WorldSphere, HoldsTheBoxUnderTurnsAndUnevenScale) {
    const Bounds box{{-1, 0, -2}, {3, 2, 2}};  // centre (1, 1, 0), half-diagonal 3
    glm::mat4 world = glm::translate(glm::mat4(1), Vec3(10, 0, 0));
    world = glm::rotate(world, glm::radians(90.0f), Vec3(0, 1, 0));
    world = glm::scale(world, Vec3(1, 4, 2));
    const Sphere s = worldSphere(box, world);
    EXPECT_NEAR(s.center.x, 10, 1e-4f);
    EXPECT_NEAR(s.center.y, 4, 1e-4f);
    EXPECT_NEAR(s.center.z, -1, 1e-4f);
    EXPECT_NEAR(s.radius, 12, 1e-4f);  // the largest stretch, 4, times 3
    for (float x : {-1.0f, 3.0f})
        for (float y : {0.0f, 2.0f})
            for (float z : {-2.0f, 2.0f}) {
                const Vec3 corner = Vec3(world * glm::vec4(x, y, z, 1));
                EXPECT_LE(glm::length(corner - s.center), s.radius + 1e-4f);
            }
}

TEST(DrawOrder, NearestFirstThenWhatSurroundsTheEyeSmallestFirst) {
    const Vec3 eye{0, 10, 0};
    const Sphere far{{0, 0, 300}, 5}, near{{0, 10, 20}, 2}, middle{{50, 0, 50}, 3};
    const Sphere land{{0, 0, 0}, 800}, sea{{0, -1, 0}, 6000};
    DrawKey keys[] = {drawKeyOf(sea, eye, 0),    drawKeyOf(far, eye, 1),  drawKeyOf(land, eye, 2),
                      drawKeyOf(middle, eye, 3), drawKeyOf(near, eye, 4), drawKeyOf(near, eye, 5)};
    sortFrontToBack(keys);
    std::vector<std::uint32_t> order;
    for (const DrawKey& k : keys) order.push_back(k.index);
    // Two draws at the same place keep the order they were gathered in.
    EXPECT_EQ(order, (std::vector<std::uint32_t>{4, 5, 3, 1, 2, 0}));
    EXPECT_TRUE(keys[4].surrounds);
    EXPECT_FALSE(keys[3].surrounds);
}

}  // namespace
}  // namespace sky
