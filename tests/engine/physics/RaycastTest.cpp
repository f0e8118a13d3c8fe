// Ray casts: what lies under the aircraft, and what a ray must not see.
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsFixture.h"

namespace sky::test {
namespace {

using RaycastTest = PhysicsTest;

// One kind of ground collider. The test puts it on two objects, both at y = 1, so `top` is that
// height plus whatever the shape adds above its object's origin.
struct GroundCase {
    const char* name;
    std::function<void(GameObject*)> make;  // a 10 × 10 ground under (0, 1, 0)-ish, its top at `top`
    float top;
};
// Found by gtest when it prints the parameter; a std::function has no readable form of its own.
void PrintTo(const GroundCase& c, std::ostream* os) {
    *os << c.name;
}

class GroundProbeTest : public PhysicsTest, public ::testing::WithParamInterface<GroundCase> {};

// Two equal grounds with different tags stand 20 apart. The sea covers x -5..5 and the land
// 15..25, which leaves a gap from 5 to 15 where a ray must fall through. The tag tells which of
// the two was hit.
TEST_P(GroundProbeTest, ADownwardRayReportsTheGroundItHitsAndNothingOverTheEdge) {
    const GroundCase c = GetParam();
    GameObject* sea = object("Sea", {0, 1, 0});
    sea->setTag("Water");
    c.make(sea);
    GameObject* land = object("Land", {20, 1, 0});
    land->setTag("Environment");
    c.make(land);

    const auto down = [](float x, float z) { return Physics::raycast({x, 30, z}, {0, -1, 0}); };
    // One x just inside the edge, one at the centre and one off it; at z = 2 all three lie within
    // the 10 × 10 ground.
    for (float x : {-4.9f, 0.0f, 3.3f}) {
        auto hit = down(x, 2);
        // Ends the test on a miss, because the checks below read through the optional.
        ASSERT_TRUE(hit) << c.name << " x " << x;
        EXPECT_EQ(hit->collider->gameObject().tag(), "Water") << c.name;
        EXPECT_NEAR(hit->distance, 30 - c.top, 1e-3f) << c.name;
        EXPECT_NEAR(hit->point.y, c.top, 1e-3f) << c.name;
        EXPECT_NEAR(hit->point.x, x, 1e-3f) << c.name;
        EXPECT_GT(hit->normal.y, 0.999f) << c.name;
    }
    auto onLand = down(21, -3);
    ASSERT_TRUE(onLand) << c.name;
    EXPECT_EQ(onLand->collider->gameObject().tag(), "Environment") << c.name;
    EXPECT_FALSE(down(5.2f, 0)) << c.name << ": between the two, over the edge";
    EXPECT_FALSE(down(0, -5.3f)) << c.name;
    EXPECT_FALSE(down(-40, 0)) << c.name << ": beyond the world";
    // The ground is 30 - top away, so this ray ends 1.5 above it.
    EXPECT_FALSE(Physics::raycast({0, 30, 0}, {0, -1, 0}, 28.5f - c.top))
        << c.name << ": short of the ground";
}

// The test names are built from the index, since gtest allows no spaces in them and the case names
// have some. The readable name appears in the failure messages instead.
INSTANTIATE_TEST_SUITE_P(
    Grounds, GroundProbeTest,
    ::testing::Values(GroundCase{"mesh plane",
                                 [](GameObject* go) {
                                     auto* m = go->addComponent<MeshCollider>();
                                     m->shape = MeshColliderShape::Plane;
                                     // A plane has no thickness, so its top is the object's own
                                     // height of 1.
                                     m->size = {10, 0, 10};
                                 },
                                 1},
                      GroundCase{"box",
                                 [](GameObject* go) {
                                     // Centred on the object at y = 1, so half of the height of 2
                                     // puts the top at 2.
                                     go->addComponent<BoxCollider>()->size = {10, 2, 10};
                                 },
                                 2},
                      GroundCase{
                          "triangle mesh",
                          [](GameObject* go) {
                              auto* m = go->addComponent<MeshCollider>();
                              // A square at local height 0.5, made of two triangles that share the
                              // diagonal from vertex 0 to vertex 2; the object adds 1.
                              m->vertices = {{-5, 0.5f, -5}, {5, 0.5f, -5}, {5, 0.5f, 5}, {-5, 0.5f, 5}};
                              m->indices = {0, 1, 2, 0, 2, 3};
                          },
                          1.5f},
                      GroundCase{"flat terrain",
                                 [](GameObject* go) {
                                     auto* t = go->addComponent<TerrainCollider>();
                                     t->size = {10, 4, 10};
                                     t->resolution = 2;
                                     // Resolution counts cells, so 2 needs 3 × 3 points. Heights
                                     // are fractions of size.y: 0.25 × 4, plus 1 for the object,
                                     // gives a top at 2.
                                     t->heights.assign(9, 0.25f);
                                 },
                                 2}),
    [](const ::testing::TestParamInfo<GroundCase>& info) { return "ground" + std::to_string(info.index); });

// Heights are read row by row along x, centred on the object, each cell split from its (x1, z0)
// corner to its (x0, z1) corner — the layout of the drawn terrain.
TEST_F(RaycastTest, TerrainHeightsFollowTheGridLayout) {
    GameObject* land = object("Terrain", {100, 0, 50});
    auto* t = land->addComponent<TerrainCollider>();
    t->size = {20, 10, 40};
    t->resolution = 2;                // points at x = 90, 100, 110 and z = 30, 50, 70
    t->heights = {0.0f, 0.1f, 0.2f,   // z = 30
                  0.3f, 0.4f, 0.5f,   // z = 50
                  0.6f, 0.7f, 0.9f};  // z = 70
    auto heightAt = [](float x, float z) {
        auto hit = Physics::raycast({x, 50, z}, {0, -1, 0});
        // -1 stands for a miss; it lies below every height in this grid, so a miss cannot pass for
        // a hit.
        return hit ? hit->point.y : -1.0f;
    };
    // The four corners are tested 0.01 inside the edge. Their heights of 0, 2, 6 and 9 all differ,
    // so swapped axes or a mirrored row would show.
    EXPECT_NEAR(heightAt(90.01f, 30.01f), 0.0f, 0.01f);
    EXPECT_NEAR(heightAt(109.99f, 30.01f), 2.0f, 0.01f);
    EXPECT_NEAR(heightAt(90.01f, 69.99f), 6.0f, 0.01f);
    EXPECT_NEAR(heightAt(109.99f, 69.99f), 9.0f, 0.01f);
    EXPECT_NEAR(heightAt(100, 50), 4.0f, 1e-3f);
    // In the cell (100..110, 50..70) a point near its (x1, z1) corner lies in the triangle
    // (x1 z0, x1 z1, x0 z1), and one near its (x0, z0) corner in (x0 z0, x1 z0, x0 z1).
    const float u = 0.9f, v = 0.8f;  // fractions across the cell
    // Corner heights of that cell in world units, the first digit for x and the second for z: 0.4,
    // 0.5, 0.7 and 0.9 times the size of 10.
    const float h00 = 4, h10 = 5, h01 = 7, h11 = 9;
    // Starts at the far corner and walks back along both edges: 9 - 2 × 0.1 - 4 × 0.2 = 8.0. The
    // four corners are not in one plane, so the split matters: along the other diagonal this point
    // would be at 8.1.
    const float expected = h11 + (h01 - h11) * (1 - u) + (h10 - h11) * (1 - v);
    EXPECT_NEAR(heightAt(100 + 10 * u, 50 + 20 * v), expected, 1e-3f);
    // The same in the other triangle: 4 + 1 × 0.2 + 3 × 0.1 = 4.5, where the other diagonal would
    // give 4.6.
    const float nearOrigin = h00 + (h10 - h00) * 0.2f + (h01 - h00) * 0.1f;
    EXPECT_NEAR(heightAt(100 + 10 * 0.2f, 50 + 20 * 0.1f), nearOrigin, 1e-3f);
}

TEST_F(RaycastTest, SeesTheNearestSolidColliderAsThingsAreNow) {
    GameObject* low = boxObject("Low", {0, 0, 0}, {4, 1, 4});
    // A trigger above Low and so nearer to the ray, which has to pass through it unless triggers
    // are asked for.
    boxObject("Cloud", {0, 10, 0}, {4, 1, 4}, true);
    auto hit = Physics::raycast({0, 20, 0}, {0, -2, 0});  // not a unit direction
    ASSERT_TRUE(hit) << "a collider made this frame is seen at once";
    EXPECT_EQ(hit->collider->gameObject().name(), "Low");
    // Low's top is at 0.5. The distance is in world units, not in multiples of the direction,
    // which would give 9.75.
    EXPECT_NEAR(hit->distance, 19.5f, 1e-3f);

    auto withTriggers = Physics::raycast({0, 20, 0}, {0, -1, 0}, 100, true);
    ASSERT_TRUE(withTriggers);
    EXPECT_EQ(withTriggers->collider->gameObject().name(), "Cloud");

    GameObject* roof = boxObject("Roof", {0, 5, 0}, {4, 1, 4});
    hit = Physics::raycast({0, 20, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "Roof") << "the nearest";
    // Two changes with no frame in between: the roof must stop answering, and Low's top must
    // already be at 2 + 0.5.
    roof->getComponent<BoxCollider>()->setEnabled(false);
    low->transform().setPosition({0, 2, 0});
    hit = Physics::raycast({0, 20, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "Low");
    EXPECT_NEAR(hit->point.y, 2.5f, 1e-3f) << "where the transform put it, before any step";
}

// The ground probe starts inside the aircraft: its own colliders must not answer.
TEST_F(RaycastTest, IgnoresCollidersTheRayStartsIn) {
    ground();
    GameObject* plane = boxObject("Plane", {0, 3, 0}, {2, 1, 3});
    body(plane, false);
    GameObject* pod = object("Pod", {0, 2.8f, 0}, plane);
    pod->addComponent<SphereCollider>()->radius = 0.4f;
    // One step with the body in the world; without gravity the plane stays where it was put.
    steps(1);
    // The start lies in both colliders: the box spans y 2.5 to 3.5, and the pod's centre is 0.2
    // away with a radius of 0.4.
    auto hit = Physics::raycast({0, 3, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "Ground");
    EXPECT_NEAR(hit->distance, 3.0f, 1e-3f);
    // Aimed at the pod from z = 3, but the box around it begins at z = 1.5 and is met first, hence
    // the name Plane.
    auto pointedAtPod = Physics::raycast({0, 2.8f, 3}, {0, 0, -1});
    ASSERT_TRUE(pointedAtPod) << "seen from outside, the same collider is hit";
    EXPECT_EQ(pointedAtPod->collider->gameObject().name(), "Plane");
}

// Centre, size and the object's scale and turn all shape what a ray meets.
TEST_F(RaycastTest, CentreScaleAndTurnShapeTheCollider) {
    GameObject* crate = object("Crate", {0, 0, 0});
    crate->transform().setLocalScale({2, 3, 2});
    auto* b = crate->addComponent<BoxCollider>();
    b->center = {0, 1, 0};
    b->size = {1, 1, 1};
    GameObject* ball = object("Ball", {10, 0, 0});
    // Uneven on purpose: a sphere has a single radius, so one of the scales has to be chosen for
    // it.
    ball->transform().setLocalScale({1, 2, 1});
    auto* s = ball->addComponent<SphereCollider>();
    s->center = {0, 1, 0};
    s->radius = 0.5f;
    GameObject* pipe = object("Pipe", {20, 0, 0});
    // Without this turn the capsule would lie along z, and the last ray below, one unit off in z,
    // would hit it.
    pipe->transform().setEulerAngles({0, 90, 0});  // its z axis now along world x
    auto* c = pipe->addComponent<CapsuleCollider>();
    c->direction = 2;
    c->height = 4;
    c->radius = 0.5f;
    auto topAt = [](float x, float z) {
        auto hit = Physics::raycast({x, 50, z}, {0, -1, 0});
        return hit ? hit->point.y : -100.0f;
    };
    // (1 + 0.5) × 3 = 4.5. In x the half width is 0.5 × 2 = 1, so a ray at 0.9 hits and one at 1.1
    // misses.
    EXPECT_NEAR(topAt(0.9f, 0), 4.5f, 1e-3f) << "(centre + half size) × scale";
    EXPECT_EQ(topAt(1.1f, 0), -100.0f);
    EXPECT_NEAR(topAt(10, 0), 2 + 1, 1e-3f) << "a ball takes the largest scale: radius 1 about y = 2";
    // The height of 4 includes the round ends, so the straight part reaches 1.5 from the centre
    // and the tip 2.
    EXPECT_NEAR(topAt(21.4f, 0), 0.5f, 1e-3f) << "the capsule lies along world x after the turn";
    // 0.4 past the centre of the end's half ball at 21.5: √(0.5² - 0.4²) = 0.3.
    EXPECT_NEAR(topAt(21.9f, 0), 0.3f, 1e-3f) << "in its round end";
    EXPECT_EQ(topAt(22.1f, 0), -100.0f);
    EXPECT_EQ(topAt(20, 1.0f), -100.0f);
}

// Rays meet a turned box and a ball exactly where their surfaces are, with the face's normal; a ray
// that passes by, stops short or starts inside meets nothing.
TEST_F(RaycastTest, RaysMeetTurnedBoxesAndBallsOnTheirSurfaces) {
    GameObject* crate = object("Crate", {3, 2, -1});
    crate->transform().setEulerAngles({20, 30, 0});
    crate->addComponent<BoxCollider>()->size = {2, 1, 4};
    GameObject* ball = object("Ball", {-6, 1, 4});
    ball->addComponent<SphereCollider>()->radius = 1.5f;
    const Transform& box = crate->transform();

    struct Ray {
        const char* name;
        Vec3 origin;
        Vec3 direction;
        float length;
        const char* hits;  // object name, or "" for none
    };
    // Five units out from the box's centre along its own right axis; the ray built from it aims
    // back at the centre, tilted slightly upwards.
    const Vec3 side = box.transformPoint({0, 0, 0}) + box.right() * 5.0f;
    // The rays at the box are mostly placed in its local space, where its half sizes are 1, 0.5
    // and 2. The short one starts 3 above the centre, 2.5 from the top face, and is 2.4 long. The
    // one past the corner is 0.2 outside in both x and z. The one beside the ball passes 1.6 from
    // its centre, against a radius of 1.5.
    const Ray rays[] = {
        {"down onto the box", box.transformPoint({0.3f, 3, 0.5f}), -box.up(), 10, "Crate"},
        {"along its length", box.transformPoint({0.2f, 0.1f, -9}), box.forward(), 20, "Crate"},
        {"from its side, slanted", side, glm::normalize(box.position() - side + Vec3(0, 0.2f, 0)), 20,
         "Crate"},
        {"short of the box", box.transformPoint({0, 3, 0}), -box.up(), 2.4f, ""},
        {"past its corner", box.transformPoint({1.2f, 3, 2.2f}), -box.up(), 10, ""},
        {"from inside the box", box.position(), Vec3(0, 0, 1), 10, ""},
        {"at the ball, slanted", Vec3(-6, 8, 1), glm::normalize(Vec3(0.4f, -7, 3)), 20, "Ball"},
        {"beside the ball", Vec3(-4.4f, 8, 4), Vec3(0, -1, 0), 20, ""},
        {"from inside the ball", Vec3(-6, 1.5f, 4), Vec3(1, 0, 0), 20, ""},
    };
    for (const Ray& r : rays) {
        SCOPED_TRACE(r.name);
        const auto hit = Physics::raycast(r.origin, r.direction, r.length);
        if (std::string(r.hits).empty()) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->gameObject().name(), r.hits);
        // The directions in the table have unit length, so point and distance must agree along the
        // ray.
        EXPECT_NEAR(glm::length(hit->point - (r.origin + r.direction * hit->distance)), 0, 1e-4f);
        if (std::string(r.hits) == "Ball") {
            EXPECT_NEAR(glm::length(hit->point - ball->transform().position()), 1.5f, 1e-4f);
            // On a ball the outward normal is the offset from the centre divided by the radius.
            EXPECT_NEAR(glm::length(hit->normal - (hit->point - ball->transform().position()) / 1.5f), 0,
                        1e-4f);
            continue;
        }
        // On a face: one local coordinate at the half size, the normal that face's.
        const Vec3 local = box.inverseTransformPoint(hit->point);
        // Half of the collider's size; the crate is not scaled, so local and world lengths are the
        // same.
        const Vec3 half(1, 0.5f, 2);
        int face = -1;
        for (int i = 0; i < 3; ++i)
            if (std::abs(std::abs(local[i]) - half[i]) < 1e-4f) face = i;
        // Also keeps -1 from being used as an index below.
        ASSERT_GE(face, 0) << local.x << ", " << local.y << ", " << local.z;
        Vec3 outward(0);
        // The sign tells which of the two opposite faces was hit.
        outward[face] = local[face] > 0 ? 1.0f : -1.0f;
        EXPECT_NEAR(glm::length(hit->normal - box.transformDirection(outward)), 0, 1e-4f);
        EXPECT_LT(glm::dot(hit->normal, r.direction), 0) << "the face the ray comes in by";
    }
}

// Back-to-back rays with one change between them, and nothing else moving: the second ray sees the
// change whether it is a parent's move, a switch or a collider's own value.
struct ChangeCase {
    const char* name;
    // Gets both objects, since a change to the stand must reach the shelf's collider through the
    // hierarchy.
    std::function<void(GameObject* shelf, GameObject* stand)> change;
    float top;  // where the second ray meets the first solid: -100 for nothing
    // Last and with a default, so that the box cases can leave it out. It must match the collider
    // type that `change` asks for.
    ColliderKind shelfShape = ColliderKind::Box;  // each kind with its top at 1.5 before the change
};

TEST_F(RaycastTest, ARayBetweenChangesSeesEachAtOnce) {
    // The shelf sits 1 above its stand, with its top 0.5 higher. Moving the stand to 3 gives 3 + 1
    // + 0.5 = 4.5. Doubling its y scale stretches both offset and half height: 2 + 1 = 3. Where
    // the shelf no longer counts as solid, the ray goes on to the ground at 0. The thicker capsule
    // is wider than its height of 1, so its top follows the radius: 1 + 0.75.
    const ChangeCase cases[] = {
        {"the parent moves",
         [](GameObject*, GameObject* stand) {
             stand->transform().setPosition({0, 3, 0});
         },
         4.5f},
        {"the parent grows",
         [](GameObject*, GameObject* stand) {
             stand->transform().setLocalScale({1, 2, 1});
         },
         3},
        {"the parent turns off", [](GameObject*, GameObject* stand) { stand->setActive(false); }, 0},
        {"the collider turns off",
         [](GameObject* shelf, GameObject*) { shelf->getComponent<BoxCollider>()->setEnabled(false); }, 0},
        {"it becomes a trigger",
         [](GameObject* shelf, GameObject*) { shelf->getComponent<BoxCollider>()->isTrigger = true; }, 0},
        {"it grows", [](GameObject* shelf, GameObject*) { shelf->getComponent<BoxCollider>()->size.y = 3; },
         2.5f},
        {"its centre moves",
         [](GameObject* shelf, GameObject*) { shelf->getComponent<BoxCollider>()->center.y = 2; }, 3.5f},
        {"a ball grows",
         [](GameObject* shelf, GameObject*) { shelf->getComponent<SphereCollider>()->radius = 1; }, 2,
         ColliderKind::Sphere},
        {"a capsule grows",
         [](GameObject* shelf, GameObject*) { shelf->getComponent<CapsuleCollider>()->height = 3; }, 2.5f,
         ColliderKind::Capsule},
        {"a capsule thickens",
         [](GameObject* shelf, GameObject*) { shelf->getComponent<CapsuleCollider>()->radius = 0.75f; },
         1.75f, ColliderKind::Capsule},
    };
    for (const ChangeCase& c : cases) {
        // A new run for each case, so that nothing an earlier case built or changed is left in the
        // world.
        Runtime::startApplication();
        ground();
        GameObject* stand = object("Stand", {0, 0, 0});
        GameObject* shelf = object("Shelf", {0, 1, 0}, stand);
        if (c.shelfShape == ColliderKind::Box) box(shelf, {2, 1, 2});
        if (c.shelfShape == ColliderKind::Sphere) shelf->addComponent<SphereCollider>();
        if (c.shelfShape == ColliderKind::Capsule) {
            auto* capsule = shelf->addComponent<CapsuleCollider>();
            // As high as two radii of 0.5, so the capsule starts as a ball with its top at 1.5,
            // like the other kinds.
            capsule->height = 1;
        }
        const auto topAt = [] {
            auto hit = Physics::raycast({0, 20, 0}, {0, -1, 0});
            return hit ? hit->point.y : -100.0f;
        };
        EXPECT_NEAR(topAt(), 1.5f, 1e-3f) << c.name;
        // A repeat with the world untouched, so the next ray has to notice the change by itself
        // after one that had nothing to notice.
        EXPECT_NEAR(topAt(), 1.5f, 1e-3f) << c.name << ": nothing changed";
        c.change(shelf, stand);
        EXPECT_NEAR(topAt(), c.top, 1e-3f) << c.name;
    }
}

// A burst of rays with nothing changing between them meets what as many single rays meet, the
// world as it is at its first ray included.
TEST_F(RaycastTest, ABurstOfRaysMeetsWhatSingleRaysMeet) {
    ground();
    boxObject("Low", {0, 1, 0}, {2, 2, 2});
    GameObject* tall = boxObject("Tall", {6, 0, 0}, {2, 2, 2});
    tall->transform().setPosition({6, 4, 0});  // moved since the last sync: the burst's first ray sees it
    struct Ray {
        Vec3 origin, direction;
        float maxDistance;
    };
    // In order: down onto Low at 2, down onto Tall at 5, sideways into Low 19 away, the same ray
    // cut off at 5 and so a miss, and sideways into Tall 13 away.
    const Ray rays[] = {{{0, 20, 0}, {0, -1, 0}, 100},
                        {{6, 20, 0}, {0, -1, 0}, 100},
                        {{-20, 1, 0}, {1, 0, 0}, 100},
                        {{-20, 1, 0}, {1, 0, 0}, 5},
                        {{20, 4, 0}, {-1, 0, 0}, 100}};
    RayBurst burst;
    std::vector<std::optional<RaycastHit>> inBurst;
    // The whole burst comes before the first single ray. Otherwise a single ray could bring the
    // world up to date and hide that the burst had not done so.
    for (const Ray& r : rays) inBurst.push_back(burst.raycast(r.origin, r.direction, r.maxDistance));
    for (std::size_t i = 0; i < inBurst.size(); ++i) {
        const auto single = Physics::raycast(rays[i].origin, rays[i].direction, rays[i].maxDistance);
        ASSERT_EQ(inBurst[i].has_value(), single.has_value()) << "ray " << i;
        if (!single) continue;
        // Compared by pointer: the very same collider, not just one at an equal distance.
        EXPECT_EQ(inBurst[i]->collider, single->collider) << "ray " << i;
        EXPECT_NEAR(inBurst[i]->distance, single->distance, 1e-4f) << "ray " << i;
    }
    // A new burst with one ray: Tall, centred at 4 and 2 high, has its top at 5.
    EXPECT_NEAR(RayBurst().raycast({6, 20, 0}, {0, -1, 0})->point.y, 5, 1e-3f);
}

// A zero direction or a NaN in the origin gives no hit and an error in the log; a length of zero
// is checked for the miss alone.
TEST_F(RaycastTest, ABadRayIsAnErrorAndHitsNothing) {
    boxObject("Block", {0, 0, 0}, {4, 4, 4});
    EXPECT_FALSE(Physics::raycast({0, 10, 0}, {0, 0, 0}));
    EXPECT_TRUE(Log::containsError("PHYSICS: raycast needs a direction that is not zero"));
    Log::clear();
    EXPECT_FALSE(Physics::raycast({0, NAN, 0}, {0, -1, 0}));
    EXPECT_TRUE(Log::containsError("PHYSICS: raycast needs a finite"));
    EXPECT_FALSE(Physics::raycast({0, 10, 0}, {0, -1, 0}, 0));
    // The same ray with the default length does hit, so the misses above come from the bad
    // arguments and not from an empty world.
    EXPECT_TRUE(Physics::raycast({0, 10, 0}, {0, -1, 0}));
}

}  // namespace
}  // namespace sky::test
