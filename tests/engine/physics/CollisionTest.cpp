// Solid contacts: falling, coming to rest, one collision enter per contact, compound bodies.
#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

namespace sky::test {
namespace {

using CollisionTest = PhysicsTest;

// A plateau at height 2 with raised rims, 5 × 5 points over 40 × 40.
TerrainCollider* plateau(GameObject* go) {
    auto* t = go->addComponent<TerrainCollider>();
    t->size = {40, 10, 40};
    t->resolution = 4;
    t->heights.assign(25, 0.2f);
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i)
            if (i == 0 || j == 0 || i == 4 || j == 4) t->heights[std::size_t(j * 5 + i)] = 0.6f;
    return t;
}

TEST_F(CollisionTest, ABoxFallsOntoAHeightfieldAndComesToRest) {
    GameObject* land = object("Terrain", {0, 0, 0});
    plateau(land);
    GameObject* crate = boxObject("Crate", {0.5f, 10, -0.5f}, {1, 1, 1});
    Rigidbody* rb = body(crate);
    ContactProbe* heard = probe(crate);

    steps(150);
    const Vec3 rest = crate->transform().position();
    EXPECT_NEAR(rest.y, 2.5f, 0.03f);
    EXPECT_NEAR(rest.x, 0.5f, 0.1f);
    EXPECT_NEAR(rest.z, -0.5f, 0.1f);
    EXPECT_LT(glm::length(rb->velocity()), 0.05f);
    const Vec3 tilt = crate->transform().up();
    EXPECT_GT(tilt.y, 0.9999f);

    steps(100);
    EXPECT_LT(glm::length(crate->transform().position() - rest), 0.005f) << "resting, not creeping";
    ASSERT_EQ(heard->count("collision"), 1) << "one contact, however long it rests";
    const Collision& hit = heard->heard[0].collision;
    EXPECT_EQ(heard->heard[0].other, "Terrain");
    EXPECT_EQ(hit.collider, land->getComponent<TerrainCollider>());
    EXPECT_GT(hit.normal.y, 0.99f) << "from the ground towards the crate";
    EXPECT_NEAR(hit.point.y, 2.0f, 0.15f) << "found within a step of falling";
    // Falling 7.5 units: the ground comes up at the crate at about √(2 g h).
    EXPECT_NEAR(hit.relativeVelocity.y, std::sqrt(2 * 9.81f * 7.5f), 0.6f);
}

// Pushed into a wall by its transform, held, pulled back and pushed in again: two contacts.
TEST_F(CollisionTest, CollisionEnterFiresOncePerContactStartOnBothSides) {
    GameObject* wall = boxObject("Wall", {5, 0, 0}, {1, 4, 4});
    GameObject* plane = boxObject("Plane", {0, 0, 0}, {1, 1, 1});
    body(plane, false);
    ContactProbe* byWall = probe(wall);
    ContactProbe* byPlane = probe(plane);
    auto visit = [&] {
        for (float x : {2.0f, 3.5f, 3.9f, 4.0f, 4.1f, 4.1f, 4.1f, 4.05f, 4.1f, 4.1f, 3.99f, 4.1f})
            plane->transform().setPosition({x, 0, 0}), steps(1);
        plane->transform().setPosition({1, 0, 0});
        steps(3);
    };
    visit();
    EXPECT_EQ(byWall->count("collision"), 1);
    EXPECT_EQ(byPlane->count("collision"), 1);
    visit();
    EXPECT_EQ(byWall->count("collision"), 2);
    ASSERT_EQ(byPlane->count("collision"), 2);
    EXPECT_EQ(byPlane->heard[0].other, "Wall");
    EXPECT_LT(byPlane->heard[0].collision.normal.x, -0.99f) << "from the wall towards the plane";
    EXPECT_GT(byWall->heard[0].collision.normal.x, 0.99f) << "from the plane towards the wall";
    EXPECT_NEAR(byPlane->heard[0].collision.point.x, 4.5f, 0.1f);
    EXPECT_TRUE(byWall->heard[0].collision.collider == plane->getComponent<BoxCollider>());
}

// A cart: a body with no collider of its own, two wheels and an overlapping chassis on children,
// and a trigger sensor. The overlapping parts must not push each other apart.
TEST_F(CollisionTest, ChildCollidersFormOneCompoundBody) {
    ground();
    GameObject* zone = boxObject("Zone", {0, 0.25f, 1}, {0.5f, 0.5f, 0.5f}, true);
    GameObject* cart = object("Cart", {0, 3, 0});
    Rigidbody* rb = body(cart);
    GameObject* left = object("WheelL", {-1, 3, 0}, cart);
    box(left, {0.5f, 0.5f, 0.5f});
    GameObject* right = object("WheelR", {1, 3, 0}, cart);
    box(right, {0.5f, 0.5f, 0.5f});
    GameObject* chassis = object("Chassis", {0, 3.1f, 0}, cart);
    box(chassis, {2.4f, 0.3f, 0.6f});
    GameObject* sensor = object("Sensor", {0, 3, 1}, cart);
    box(sensor, {0.2f, 0.2f, 0.2f}, true);
    ContactProbe* byZone = probe(zone);
    ContactProbe* byCart = probe(cart);
    ContactProbe* bySensor = probe(sensor);

    steps(150);
    EXPECT_NEAR(cart->transform().position().y, 0.25f, 0.03f) << "resting on its wheels";
    EXPECT_NEAR(cart->transform().position().x, 0.0f, 0.01f);
    EXPECT_GT(cart->transform().up().y, 0.9999f) << "level: both wheels carry it";
    EXPECT_LT(glm::length(rb->velocity()), 0.05f);
    EXPECT_NEAR(left->transform().position().x, -1.0f, 0.01f) << "children ride along";
    EXPECT_NEAR(left->transform().localPosition().y, 0.0f, 1e-5f);

    EXPECT_EQ(byZone->summary(), "enter:Sensor stay:Sensor");
    EXPECT_EQ(bySensor->summary(), "enter:Zone stay:Zone");
    // The body's object hears both its collision with the ground and its sensor entering the zone.
    EXPECT_EQ(byCart->count("enter"), 1);
    EXPECT_GE(byCart->count("collision"), 1);
    for (const HeardEvent& e : byCart->heard) {
        if (e.kind == "collision") {
            EXPECT_EQ(e.other, "Ground");
        }
    }
}

// A child with a rigid body of its own is a body apart: it falls while its kinematic parent stays.
TEST_F(CollisionTest, AChildWithItsOwnBodyIsNotPartOfTheParentsCompound) {
    GameObject* crane = boxObject("Crane", {0, 10, 0}, {1, 1, 1});
    body(crane)->setKinematic(true);
    GameObject* load = object("Load", {0, 8, 0}, crane);
    box(load, {1, 1, 1});
    body(load);
    steps(25);
    EXPECT_EQ(crane->transform().position(), Vec3(0, 10, 0));
    EXPECT_NEAR(load->transform().position().y, 8 - 0.5f * 9.81f * 0.25f, 0.1f);
}

}  // namespace
}  // namespace sky::test
