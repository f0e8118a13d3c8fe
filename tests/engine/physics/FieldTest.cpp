// The scene-file form of the physics components.
#include "tests/engine/physics/PhysicsFixture.h"

namespace sky::test {
namespace {

using FieldTest = PhysicsTest;

// Decodes one field of a component the way a scene file does; returns the error text.
std::string decodeField(Component& c, const char* field, const Json& value) {
    // An empty string means success. An unknown field name comes back as an error text too, so a
    // test that only expects some error needs the name spelled right.
    const FieldInfo* info = c.type()->findField(field);
    if (!info) return "no field";
    DecodeContext ctx;
    return info->decode(c, value, ctx);
}

struct ConstraintCase {
    Json file;
    RigidbodyConstraints expected;
};

class ConstraintFieldTest : public PhysicsTest, public ::testing::WithParamInterface<ConstraintCase> {};

// Decodes the file value, encodes the result and decodes that again. The written form is not
// compared as text; it only has to read back as the same flags.
TEST_P(ConstraintFieldTest, ReadsNamesAndWritesTheShortestList) {
    const ConstraintCase c = GetParam();
    auto* rb = GameObject::create("Body")->addComponent<Rigidbody>();
    ASSERT_EQ(decodeField(*rb, "constraints", c.file), "");
    EXPECT_EQ(rb->constraints, c.expected);
    const Json written = rb->type()->findField("constraints")->encode(*rb);
    // Cleared first, so that the second decode cannot pass on flags left by the first.
    rb->constraints = RigidbodyConstraints::None;
    ASSERT_EQ(decodeField(*rb, "constraints", written), "");
    EXPECT_EQ(rb->constraints, c.expected) << written.dump();
}

// The forms cover a bare string as well as a list, a group name mixed with a single axis, three
// axes that add up to FreezePosition, and an empty list for None.
INSTANTIATE_TEST_SUITE_P(
    Forms, ConstraintFieldTest,
    ::testing::Values(
        ConstraintCase{Json::array({"FreezePositionY", "FreezeRotation"}),
                       RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation},
        ConstraintCase{"FreezeAll", RigidbodyConstraints::FreezeAll},
        ConstraintCase{Json::array({"FreezePositionX", "FreezePositionY", "FreezePositionZ"}),
                       RigidbodyConstraints::FreezePosition},
        ConstraintCase{Json::array(), RigidbodyConstraints::None},
        ConstraintCase{Json::array({"FreezeRotationZ"}), RigidbodyConstraints::FreezeRotationZ}));

// The first name in the list is valid and the second is not. Items count from 0, hence "item 1",
// and the old FreezePositionX must stay: a list is applied whole or not at all.
TEST_F(FieldTest, BadConstraintNamesAreRefusedAndChangeNothing) {
    auto* rb = GameObject::create("Body")->addComponent<Rigidbody>();
    rb->constraints = RigidbodyConstraints::FreezePositionX;
    const std::string err = decodeField(*rb, "constraints", Json::array({"FreezePositionY", "FreezeUp"}));
    EXPECT_NE(err.find("item 1"), std::string::npos) << err;
    EXPECT_NE(err.find("FreezeUp"), std::string::npos) << err;
    // A number is neither a name nor a list of names, so it is refused as well.
    EXPECT_NE(decodeField(*rb, "constraints", 3), "");
    EXPECT_EQ(rb->constraints, RigidbodyConstraints::FreezePositionX);
}

// A ground built only from file values, as a level scene would give it.
TEST_F(FieldTest, CollidersBuiltFromFileValuesWork) {
    GameObject* land = GameObject::create("Land");
    auto* terrain = land->addComponent<TerrainCollider>();
    ASSERT_EQ(decodeField(*terrain, "size", Json::array({10, 5, 10})), "");
    // Resolution 1 is a grid of 2 × 2 points, which is why four heights follow.
    ASSERT_EQ(decodeField(*terrain, "resolution", 1), "");
    ASSERT_EQ(decodeField(*terrain, "heights", Json::array({0.2, 0.2, 0.2, 0.2})), "");
    GameObject* pad = GameObject::create("Pad");
    // Far enough from the land, which is 10 wide, that a ray down at x = 30 can meet only the pad.
    pad->transform().setPosition({30, 0, 0});
    auto* mesh = pad->addComponent<MeshCollider>();
    ASSERT_EQ(decodeField(*mesh, "shape", "plane"), "");
    ASSERT_EQ(decodeField(*mesh, "size", Json::array({4, 0, 4})), "");
    // Comes after the good value on purpose: the refused name must leave the plane in place, since
    // the last ray still has to hit it.
    EXPECT_NE(decodeField(*mesh, "shape", "cone"), "");
    ASSERT_EQ(decodeField(*mesh, "isTrigger", true), "");
    ASSERT_EQ(decodeField(*mesh, "enabled", true), "");
    auto* rb = GameObject::create("Body")->addComponent<Rigidbody>();
    ASSERT_EQ(decodeField(*rb, "isKinematic", true), "");
    EXPECT_TRUE(rb->isKinematic());

    // No step runs before this, so the query itself has to take in the new colliders. Heights are
    // fractions of size.y: 0.2 × 5 puts the surface at y = 1.
    auto ground = Physics::raycast({1, 10, 1}, {0, -1, 0});
    ASSERT_TRUE(ground);
    EXPECT_NEAR(ground->point.y, 1.0f, 1e-3f);
    EXPECT_FALSE(Physics::raycast({30, 10, 0}, {0, -1, 0})) << "a trigger";
    // The same ray with triggers included; it shows that the miss above is due to the trigger flag
    // and not to a missing pad.
    EXPECT_TRUE(Physics::raycast({30, 10, 0}, {0, -1, 0}, 100, true));
}

}  // namespace
}  // namespace sky::test
