/*
 * Feeds faulty mesh descriptions to MeshLibrary and checks that they are refused with a helpful
 * message and without side effects. The table calls fromJson directly and looks for a null mesh,
 * the expected pieces of error text and an unchanged cache. The last test goes through a
 * component's registered field instead, where a refusal must leave the old value in place.
 */
#include <cmath>
#include <limits>

#include "tests/engine/render/RenderFixture.h"

namespace sky {
namespace {

// The parts are fragments rather than whole messages, so the wording around them can change
// without breaking the table.
struct BadSpec {
    Json spec;
    std::vector<std::string> parts;  // each must appear in the error
};

class BadMeshSpecTest : public ::testing::TestWithParam<BadSpec> {};

TEST_P(BadMeshSpecTest, IsRefusedWithAnErrorNamingTheParameter) {
    const BadSpec& c = GetParam();
    // Taken before the call and compared afterwards, since the cache may already hold meshes from
    // earlier tests. A refused description must not leave an entry behind.
    const std::size_t cached = MeshLibrary::size();
    std::string err;
    EXPECT_EQ(MeshLibrary::fromJson(c.spec, err), nullptr) << c.spec;
    for (const std::string& part : c.parts)
        EXPECT_NE(err.find(part), std::string::npos) << c.spec << " → " << err;
    EXPECT_EQ(MeshLibrary::size(), cached);
}

// JSON text has no way to write NaN or infinity, so these values can reach the library only from
// descriptions made in code.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Item numbers in the messages count from 0: a size of {1, 0, 1} is refused for "item 1". Some
// rows break a rule between two parameters rather than a range, such as a tube of 1.5 in a ring of
// radius 1. Tests are named by position because many rows share a kind, so a row inserted in the
// middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Table, BadMeshSpecTest,
    ::testing::Values(
        BadSpec{"box", {"expected a mesh", "torus"}}, BadSpec{Json::object(), {"missing \"kind\""}},
        BadSpec{{{"kind", 3}}, {"\"kind\""}},
        BadSpec{{{"kind", "pyramid"}}, {"unknown kind \"pyramid\"", "box", "runway"}},
        BadSpec{{{"kind", "box"}, {"size", {1, 0, 1}}}, {"box mesh \"size\"", "item 1", "above 0"}},
        BadSpec{{{"kind", "box"}, {"size", {1, 1, -2}}}, {"box mesh \"size\"", "item 2"}},
        BadSpec{{{"kind", "box"}, {"size", {1, 1}}}, {"box mesh \"size\"", "3 numbers"}},
        BadSpec{{{"kind", "box"}, {"size", {1, kNaN, 1}}}, {"\"size\"", "not a finite number"}},
        BadSpec{{{"kind", "box"}, {"radius", 2}}, {"box mesh", "unknown parameter \"radius\"", "size"}},
        BadSpec{{{"kind", "sphere"}, {"radius", -1}}, {"sphere mesh \"radius\"", "above 0"}},
        BadSpec{{{"kind", "sphere"}, {"radius", 0}}, {"sphere mesh \"radius\""}},
        BadSpec{{{"kind", "sphere"}, {"radius", kNaN}}, {"\"radius\"", "not a finite number"}},
        BadSpec{{{"kind", "sphere"}, {"radius", kInf}}, {"\"radius\"", "not a finite number"}},
        BadSpec{{{"kind", "sphere"}, {"radius", "big"}}, {"\"radius\"", "expected a number"}},
        BadSpec{{{"kind", "sphere"}, {"segments", 2}}, {"\"segments\"", "from 3 to 512"}},
        BadSpec{{{"kind", "sphere"}, {"segments", 2.5}}, {"\"segments\"", "whole number"}},
        BadSpec{{{"kind", "cylinder"}, {"height", 0}}, {"cylinder mesh \"height\""}},
        BadSpec{{{"kind", "cone"}, {"segments", 100000}}, {"cone mesh \"segments\""}},
        BadSpec{{{"kind", "torus"}, {"radius", 1}, {"tube", 1.5}},
                {"torus mesh \"tube\"", "below \"radius\""}},
        BadSpec{{{"kind", "torus"}, {"sides", -4}}, {"torus mesh \"sides\""}},
        BadSpec{{{"kind", "plane"}, {"size", {0, 5}}}, {"plane mesh \"size\"", "item 0"}},
        BadSpec{{{"kind", "plane"}, {"resolution", 0}}, {"plane mesh \"resolution\""}},
        BadSpec{{{"kind", "terrain"}, {"resolution", 5000}}, {"terrain mesh \"resolution\""}},
        BadSpec{{{"kind", "terrain"}, {"height", -3}}, {"terrain mesh \"height\""}},
        BadSpec{{{"kind", "terrain"}, {"octaves", 0}}, {"terrain mesh \"octaves\""}},
        BadSpec{{{"kind", "terrain"}, {"persistence", 0}}, {"terrain mesh \"persistence\""}},
        BadSpec{{{"kind", "terrain"}, {"flatRadius", -1}}, {"terrain mesh \"flatRadius\""}},
        BadSpec{{{"kind", "terrain"}, {"seed", 1.5}}, {"terrain mesh \"seed\""}},
        BadSpec{{{"kind", "runway"}, {"width", 2}}, {"runway mesh \"width\"", "too narrow"}},
        BadSpec{{{"kind", "runway"}, {"length", 60}}, {"runway mesh \"length\"", "too short"}},
        BadSpec{{{"kind", "runway"}, {"dashGap", 0}}, {"runway mesh \"dashGap\""}},
        BadSpec{{{"kind", "runway"}, {"thresholdBars", 40}}, {"runway mesh \"thresholdBars\""}},
        BadSpec{{{"kind", "box"}, {"color", {1, "red", 0}}}, {"box mesh \"color\"", "item 1"}},
        BadSpec{{{"kind", "box"}, {"color", {1, 0}}}, {"box mesh \"color\"", "colour"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

using MeshFieldTest = RenderTest;

TEST_F(MeshFieldTest, BadDescriptionInASceneFieldLeavesTheRendererAsItWas) {
    auto* r = make<MeshRenderer>("Ring");
    ASSERT_EQ(decodeField(*r, "mesh", {{"kind", "torus"}, {"radius", 6}, {"tube", 0.6}}), "");
    const Mesh* before = r->mesh();
    ASSERT_NE(before, nullptr);
    const std::string err = decodeField(*r, "mesh", {{"kind", "torus"}, {"radius", 6}, {"tube", -0.6}});
    EXPECT_NE(err.find("torus mesh \"tube\""), std::string::npos) << err;
    // The same address shows that the failed decode did not touch the field, neither clearing it
    // nor putting in a default mesh.
    EXPECT_EQ(r->mesh(), before);
    // A result of 0 means the message starts with these words. A file path is refused like other
    // plain strings, whereas null, next, is a valid value that empties the field.
    EXPECT_EQ(decodeField(*r, "mesh", "meshes/ring.obj").find("expected a mesh"), 0u);
    EXPECT_EQ(decodeField(*r, "mesh", nullptr), "");
    EXPECT_EQ(r->mesh(), nullptr);
}

}  // namespace
}  // namespace sky
