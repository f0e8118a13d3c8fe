// Bad values: one error line naming the object and the field, the rest of the world unmoved.
#include <cmath>
#include <functional>
#include <ostream>

#include "tests/engine/physics/PhysicsFixture.h"

namespace sky::test {
namespace {

// One way to spoil an object. `make` gets an empty object and gives it the bad value; `field` is
// text that the error line must contain.
struct BadCase {
    const char* name;
    std::function<void(GameObject* bad)> make;
    const char* field;
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it, a
// failure would show the raw bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class BadInputTest : public PhysicsTest, public ::testing::WithParamInterface<BadCase> {
  protected:
    // A crate falls onto the ground through a trigger: the part of the world that must not notice.
    void buildControl() {
        ground();
        gate = boxObject("Gate", {0, 2, 0}, {3, 0.5f, 3}, true);
        crate = boxObject("Crate", {0, 5, 0}, {1, 1, 1});
        body(crate);
        heardByGate = probe(gate);
    }
    // Each buildControl call overwrites these pointers, so results of the first run have to be
    // copied out before the second begins.
    GameObject* gate = nullptr;
    GameObject* crate = nullptr;
    ContactProbe* heardByGate = nullptr;
};

// Runs the same world twice, first without the bad object to learn the expected result, then with
// it. Both runs take 60 steps, and the comparison relies on equal worlds giving equal results.
TEST_P(BadInputTest, OneErrorNamingTheObjectAndFieldAndNothingElseDisturbed) {
    const BadCase c = GetParam();
    buildControl();
    steps(60);
    const Vec3 expectedRest = crate->transform().position();
    const std::string expectedEvents = heardByGate->summary();

    // Called by hand to start over for the second run; the reference values above are copies and
    // survive it.
    SetUp();
    buildControl();
    // At height 3 it sits in the crate's path, between its start at 5 and the gate at 2. A
    // collider that got into the world anyway would change the fall or the events.
    GameObject* bad = object("Bad", {0, 3, 0});
    c.make(bad);
    steps(60);

    // One error after 60 steps means the fault is reported once, not per step. Stopping here also
    // keeps back() from being called on an empty log.
    ASSERT_EQ(Log::errorCount(), 1u) << c.name;
    const std::string& line = Log::lines().back().text;
    EXPECT_NE(line.find("PHYSICS: Bad"), std::string::npos) << line;
    EXPECT_NE(line.find(c.field), std::string::npos) << line;
    // Exact on purpose: a tolerance would hide a slight push from the bad object.
    EXPECT_EQ(crate->transform().position(), expectedRest) << c.name;
    EXPECT_EQ(heardByGate->summary(), expectedEvents) << c.name;
    // The short ray passes through the bad object's position. A miss is fine, and so is a hit on
    // something else.
    auto hit = Physics::raycast({0, 3, 0.2f}, {0, 0, -1}, 1);
    EXPECT_FALSE(hit && &hit->collider->gameObject() == bad) << c.name << ": left out of the world";
}

// One component that is not finite must be enough for the whole vector to be refused.
Vec3 nan3() {
    return {NAN, 0, 0};
}

INSTANTIATE_TEST_SUITE_P(
    Values, BadInputTest,
    ::testing::Values(BadCase{"box of size 0",
                              [](GameObject* g) {
                                  // Only one axis is zero, so each axis has to be checked, not
                                  // just the size as a whole.
                                  g->addComponent<BoxCollider>()->size = {1, 0, 1};
                              },
                              "BoxCollider.size"},
                      BadCase{"box of negative size",
                              [](GameObject* g) {
                                  g->addComponent<BoxCollider>()->size = {-1, 1, 1};
                              },
                              "BoxCollider.size"},
                      BadCase{"sphere of radius 0",
                              [](GameObject* g) { g->addComponent<SphereCollider>()->radius = 0; },
                              "SphereCollider.radius"},
                      BadCase{"capsule of negative radius",
                              [](GameObject* g) { g->addComponent<CapsuleCollider>()->radius = -1; },
                              "CapsuleCollider.radius"},
                      BadCase{"capsule of height 0",
                              [](GameObject* g) { g->addComponent<CapsuleCollider>()->height = 0; },
                              "CapsuleCollider.height"},
                      BadCase{"capsule along axis 3",
                              [](GameObject* g) { g->addComponent<CapsuleCollider>()->direction = 3; },
                              "CapsuleCollider.direction"},
                      BadCase{"terrain of resolution 0",
                              [](GameObject* g) { g->addComponent<TerrainCollider>()->resolution = 0; },
                              "TerrainCollider.resolution"},
                      BadCase{"terrain of width 0",
                              [](GameObject* g) {
                                  g->addComponent<TerrainCollider>()->size = {0, 1, 5};
                              },
                              "TerrainCollider.size"},
                      BadCase{"terrain short of samples",
                              [](GameObject* g) {
                                  // Resolution 2 means 3 × 3 points, so nine samples are needed
                                  // and four are given.
                                  auto* t = g->addComponent<TerrainCollider>();
                                  t->resolution = 2;
                                  t->heights = {0, 0, 0, 0};
                              },
                              "TerrainCollider.heights"},
                      BadCase{"terrain with a NaN sample",
                              [](GameObject* g) {
                                  // The resolution keeps its default here. Four samples fit a
                                  // resolution of 1, a 2 × 2 grid; if the default asked for
                                  // another number, this case would fail on the count instead,
                                  // under the same field name.
                                  auto* t = g->addComponent<TerrainCollider>();
                                  t->heights = {0, 0, NAN, 0};
                              },
                              "TerrainCollider.heights"},
                      BadCase{"mesh naming a missing vertex",
                              [](GameObject* g) {
                                  auto* m = g->addComponent<MeshCollider>();
                                  // Three vertices allow indices 0 to 2, so 3 is the first one out
                                  // of range.
                                  m->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
                                  m->indices = {0, 1, 3};
                              },
                              "MeshCollider.indices"},
                      BadCase{"plane of size 0",
                              [](GameObject* g) {
                                  auto* m = g->addComponent<MeshCollider>();
                                  m->shape = MeshColliderShape::Plane;
                                  // The zero in y is normal for a flat plane; the zero in x is the
                                  // bad value.
                                  m->size = {0, 0, 4};
                              },
                              "MeshCollider.size"},
                      BadCase{"object scaled to 0",
                              [](GameObject* g) {
                                  // The collider keeps its default size, so the error has to name
                                  // the transform and not the box.
                                  g->addComponent<BoxCollider>();
                                  g->transform().setLocalScale({1, 0, 1});
                              },
                              "Transform.scale"},
                      BadCase{"static collider at a NaN position",
                              [](GameObject* g) {
                                  g->addComponent<BoxCollider>();
                                  g->transform().setPosition(nan3());
                              },
                              "Transform.position"},
                      BadCase{"body at a NaN position",
                              [](GameObject* g) {
                                  // Same fault as the case before, now with a rigid body: the
                                  // error must again name the transform, and only once.
                                  g->addComponent<BoxCollider>();
                                  g->addComponent<Rigidbody>();
                                  g->transform().setPosition(nan3());
                              },
                              "Transform.position"},
                      BadCase{"body of mass 0",
                              [](GameObject* g) {
                                  g->addComponent<BoxCollider>();
                                  g->addComponent<Rigidbody>()->mass = 0;
                              },
                              "Rigidbody.mass"},
                      BadCase{"body of negative drag",
                              [](GameObject* g) {
                                  g->addComponent<BoxCollider>();
                                  g->addComponent<Rigidbody>()->drag = -1;
                              },
                              "Rigidbody.drag"},
                      BadCase{"terrain under a rigid body",
                              [](GameObject* g) {
                                  // Even a kinematic body is refused. Each component is valid
                                  // alone, so the expected text is a sentence about the pair and
                                  // not a field name.
                                  g->addComponent<Rigidbody>()->setKinematic(true);
                                  g->addComponent<TerrainCollider>();
                              },
                              "TerrainCollider cannot move with a rigid body"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return "case" + std::to_string(info.index); });

using BadInputRecoveryTest = PhysicsTest;

// Follows one collider from bad to good to bad. The height of -2 is reported once over three
// steps, and the fix puts the top face at y = 1, half of the new height 2 above the centre.
// Breaking it again gives the second error, so a repaired value must make the collider eligible
// for a new report.
TEST_F(BadInputRecoveryTest, AFixedValueBringsTheColliderIn) {
    GameObject* block = boxObject("Block", {0, 0, 0}, {2, -2, 2});
    steps(3);
    EXPECT_FALSE(Physics::raycast({0, 10, 0}, {0, -1, 0}));
    block->getComponent<BoxCollider>()->size = {2, 2, 2};
    steps(1);
    auto hit = Physics::raycast({0, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 1.0f, 1e-3f);
    block->getComponent<BoxCollider>()->size = {2, 0, 2};
    steps(3);
    EXPECT_EQ(Log::errorCount(), 2u) << "broken again: reported again, once";
}

// Refused calls must leave the earlier state alone. The velocity of 1 along x survives the NaN,
// and ten steps of 0.02 s carry the crate to x = 0.2.
TEST_F(BadInputRecoveryTest, NonFiniteVelocitiesAndForcesAreRefused) {
    GameObject* crate = boxObject("Crate", {0, 10, 0}, {1, 1, 1});
    Rigidbody* rb = body(crate, false);
    rb->setVelocity({1, 0, 0});
    rb->setVelocity({NAN, 0, 0});
    rb->setAngularVelocity({0, INFINITY, 0});
    rb->addForce({0, NAN, 0}, ForceMode::Impulse);
    // Counted before any step runs, so the setters themselves must report, one error for each bad
    // call.
    EXPECT_EQ(Log::errorCount(), 3u);
    EXPECT_TRUE(Log::containsError("PHYSICS: Crate: Rigidbody.velocity must be finite"));
    EXPECT_TRUE(Log::containsError("PHYSICS: Crate: Rigidbody.addForce needs a finite force"));
    steps(10);
    EXPECT_NEAR(crate->transform().position().x, 0.2f, 1e-4f);
    // Without gravity nothing acts along y, so the height stays exactly 10 unless the refused
    // impulse leaked in.
    EXPECT_EQ(crate->transform().position().y, 10.0f);
}

}  // namespace
}  // namespace sky::test
