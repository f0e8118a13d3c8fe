/*
 * Builds meshes from JSON descriptions through MeshLibrary and checks the geometry that comes
 * back: counts, normals, winding, bounds, terrain heights and colours, and runway paint. Meshes
 * come mainly from build(), which records a failure when the library reports an error. The library
 * hands back a cached mesh for a description it has already built, so a test that wants a second
 * generation has to clear the cache first.
 */
#include <set>

#include "tests/engine/render/RenderFixture.h"

namespace sky {
namespace {

std::shared_ptr<const Mesh> build(const Json& spec) {
    std::string err;
    auto mesh = MeshLibrary::fromJson(spec, err);
    EXPECT_EQ(err, "") << spec;
    return mesh;
}

// One description with the exact counts and bounds it must give. Corners that need different
// normals count as separate vertices, so a box has 6 × 4 = 24 rather than 8.
struct ShapeCase {
    Json spec;
    std::size_t vertices;
    std::size_t indices;
    Vec3 min;
    Vec3 max;
};

class MeshShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(MeshShapeTest, CountsNormalsWindingAndBoundsMatchTheDescription) {
    const ShapeCase& c = GetParam();
    auto mesh = build(c.spec);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->vertices().size(), c.vertices);
    EXPECT_EQ(mesh->indices().size(), c.indices);
    // Fatal, like the index check below: the triangle loop reads idx[t + 1] and idx[t + 2] and
    // indexes verts with them, so a stray value would read out of range.
    ASSERT_EQ(mesh->indices().size() % 3, 0u);
    for (std::uint32_t i : mesh->indices()) ASSERT_LT(i, mesh->vertices().size());
    for (const Vertex& v : mesh->vertices()) ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f) << c.spec;

    // Every triangle faces the way its vertex normals point.
    const auto verts = mesh->vertices();
    const auto idx = mesh->indices();
    for (std::size_t t = 0; t < idx.size(); t += 3) {
        const Vertex &a = verts[idx[t]], &b = verts[idx[t + 1]], &d = verts[idx[t + 2]];
        const Vec3 face = glm::cross(b.position - a.position, d.position - a.position);
        ASSERT_GT(glm::length(face), 1e-9f) << c.spec << " triangle " << t / 3 << " is degenerate";
        // Summing the corner normals gives an average facing, which suits curved shapes whose
        // normals lean away from the flat face. Swapping two indices of a triangle flips the sign
        // and fails here.
        ASSERT_GT(glm::dot(face, a.normal + b.normal + d.normal), 0) << c.spec << " triangle " << t / 3;
    }
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(mesh->bounds().min[k], c.min[k], 1e-4f) << c.spec << " axis " << k;
        EXPECT_NEAR(mesh->bounds().max[k], c.max[k], 1e-4f) << c.spec << " axis " << k;
    }
}

// Sums behind the plain counts: the sphere has (8 + 1) × (4 + 1) = 45 vertices and 8 × (2 × 4 − 2)
// × 3 = 144 indices, as the rows at the poles have one triangle per segment. The torus has 9 × 5 =
// 45 vertices and 8 × 4 × 6 = 192 indices, the plane 3 × 3 and 2 × 2 × 6. Tests are named after
// the kind, and GoogleTest needs unique names, so a second row of one kind needs another naming
// scheme.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MeshShapeTest,
    ::testing::Values(
        ShapeCase{{{"kind", "box"}, {"size", {2, 4, 6}}}, 24, 36, {-1, -2, -3}, {1, 2, 3}},
        ShapeCase{{{"kind", "sphere"}, {"radius", 2}, {"segments", 8}, {"rings", 4}},
                  45,
                  144,
                  {-2, -2, -2},
                  {2, 2, 2}},
        ShapeCase{{{"kind", "cylinder"}, {"radius", 1}, {"height", 3}, {"segments", 8}},
                  2 * 9 + 2 * 10,
                  6 * 8 + 2 * 3 * 8,
                  {-1, -1.5f, -1},
                  {1, 1.5f, 1}},
        ShapeCase{{{"kind", "cone"}, {"radius", 1}, {"height", 2}, {"segments", 8}},
                  9 + 8 + 10,
                  3 * 8 + 3 * 8,
                  {-1, -1, -1},
                  {1, 1, 1}},
        ShapeCase{{{"kind", "torus"}, {"radius", 3}, {"tube", 0.5}, {"segments", 8}, {"sides", 4}},
                  45,
                  192,
                  {-3.5f, -3.5f, -0.5f},
                  {3.5f, 3.5f, 0.5f}},
        ShapeCase{{{"kind", "plane"}, {"size", {4, 6}}, {"resolution", 2}}, 9, 24, {-2, 0, -3}, {2, 0, 3}},
        // Strip, two edge lines, 2 × 8 threshold bars and 6 centre dashes, four corners each.
        ShapeCase{{{"kind", "runway"}, {"length", 200}, {"width", 20}},
                  4 * 25,
                  6 * 25,
                  {-10, 0, -100},
                  {10, kRunwayPaintLift, 100}}),
    [](const auto& info) { return info.param.spec["kind"].template get<std::string>(); });

TEST(MeshCache, IdenticalDescriptionsShareOneMesh) {
    // The checks compare addresses, not contents. a and b differ in key order, in 6 against 6.0
    // and in writing out a default, none of which may lead to a second mesh.
    auto a = build({{"kind", "torus"}, {"radius", 6}, {"tube", 0.6}});
    auto b =
        build({{"tube", 0.6}, {"radius", 6.0}, {"kind", "torus"}, {"segments", 32}});  // defaults spelt out
    auto c = build({{"kind", "torus"}, {"radius", 6}, {"tube", 0.7}});
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(a.get(), c.get());
    // A description made in code with the kind's defaults is the same as the bare file form.
    EXPECT_EQ(MeshLibrary::get(meshSpecDefaults(MeshKind::Terrain)).get(),
              build({{"kind", "terrain"}}).get());

    // The saved form of a mesh field reads back to the same mesh.
    MeshRef ref{a};
    MeshRef again;
    DecodeContext ctx;
    ASSERT_EQ(decodeValue(encodeValue(ref), again, ctx), "");
    EXPECT_EQ(again.get(), a.get());
}

TEST(Terrain, SameSeedSameGroundOtherSeedOtherGround) {
    const Json spec = {
        {"kind", "terrain"}, {"size", {400, 300}}, {"resolution", 32}, {"height", 50}, {"seed", 7}};
    auto first = build(spec);
    // first keeps its mesh alive through its shared_ptr, so second cannot land on the same address
    // and the pointer check below proves a real rebuild.
    MeshLibrary::clear();  // build it again rather than take the cached one
    auto second = build(spec);
    ASSERT_NE(first.get(), second.get());
    Json other = spec;
    other["seed"] = 8;
    auto third = build(other);

    ASSERT_EQ(first->vertices().size(), 33u * 33u);
    std::size_t differ = 0;
    for (std::size_t i = 0; i < first->vertices().size(); ++i) {
        ASSERT_EQ(first->vertices()[i].position, second->vertices()[i].position);
        // Adds 1 when the heights are more than 0.01 apart. Over half of the 33 × 33 points must
        // differ, not the whole lot, because two unlike grounds can still meet in places.
        differ += std::abs(first->vertices()[i].position.y - third->vertices()[i].position.y) > 0.01f;
    }
    EXPECT_GT(differ, first->vertices().size() / 2);

    // Real relief within 0..height over the whole size.
    const Bounds& b = first->bounds();
    EXPECT_NEAR(b.min.x, -200, 1e-3);
    EXPECT_NEAR(b.max.z, 150, 1e-3);
    EXPECT_GE(b.min.y, 0);
    EXPECT_LE(b.max.y, 50);
    EXPECT_GT(b.max.y - b.min.y, 10);
}

// Size 100 over 10 cells makes cells 10 wide, which the offsets 2, 5 and 8 below rely on. The
// query far outside, at (500, -500), is held to the corner with the largest x and smallest z, grid
// point (10, 0).
TEST(Terrain, HeightQueryFollowsTheMeshTriangles) {
    auto mesh = build({{"kind", "terrain"},
                       {"size", {100, 100}},
                       {"resolution", 10},
                       {"height", 30},
                       {"seed", 3},
                       {"featureSize", 20}});
    ASSERT_TRUE(mesh->isTerrain());
    const HeightGrid& grid = mesh->heightGrid();
    ASSERT_EQ(grid.pointsPerSide(), 11);
    // At every vertex the query gives the vertex's height.
    for (const Vertex& v : mesh->vertices())
        ASSERT_NEAR(mesh->terrainHeightAt(v.position.x, v.position.z), v.position.y, 1e-4f);
    // Inside a cell: the corner (i, j) triangle below the split, the (i+1, j+1) one above it.
    for (int j = 0; j < 10; ++j)
        for (int i = 0; i < 10; ++i) {
            const Vec2 p = grid.pointXZ(i, j);
            const float h00 = grid.at(i, j), h10 = grid.at(i + 1, j), h01 = grid.at(i, j + 1),
                        h11 = grid.at(i + 1, j + 1);
            EXPECT_NEAR(mesh->terrainHeightAt(p.x + 5, p.y + 5), (h10 + h01) / 2, 1e-4f);  // on the split
            // An offset of 2 in a cell of 10 is a share of 0.2 along each side. With h00 = 10, h10
            // = 20 and h01 = 15 the result is 10 + 2 + 1 = 13; h11 plays no part below the split.
            EXPECT_NEAR(mesh->terrainHeightAt(p.x + 2, p.y + 2),
                        h00 + (h10 - h00) * 0.2f + (h01 - h00) * 0.2f, 1e-4f);
            EXPECT_NEAR(mesh->terrainHeightAt(p.x + 8, p.y + 8),
                        h11 + (h01 - h11) * 0.2f + (h10 - h11) * 0.2f, 1e-4f);
        }
    // At the centre of every triangle of the mesh the query meets that triangle's plane.
    const auto v = mesh->vertices();
    const auto idx = mesh->indices();
    for (std::size_t t = 0; t < idx.size(); t += 3) {
        // The mean of the corners lies on the triangle's plane, so this catches a mesh split along
        // the other diagonal from the one the query uses.
        const Vec3 c = (v[idx[t]].position + v[idx[t + 1]].position + v[idx[t + 2]].position) / 3.0f;
        ASSERT_NEAR(mesh->terrainHeightAt(c.x, c.z), c.y, 1e-3f) << "triangle " << t / 3;
    }
    // Beyond the edge: the edge's height.
    EXPECT_NEAR(mesh->terrainHeightAt(500, -500), grid.at(10, 0), 1e-4f);
    // Not a terrain: no ground.
    EXPECT_FALSE(build({{"kind", "box"}})->isTerrain());
}

TEST(Terrain, FlatAreaIsFlatAtItsHeight) {
    auto mesh = build({{"kind", "terrain"},
                       {"size", {400, 400}},
                       {"resolution", 40},
                       {"height", 60},
                       {"seed", 11},
                       {"flatRadius", 60},
                       {"flatCenter", {100, -50}},
                       {"flatHeight", 12}});
    for (const Vertex& v : mesh->vertices()) {
        const float d = glm::length(Vec2(v.position.x, v.position.z) - Vec2(100, -50));
        if (d <= 60) {
            ASSERT_NEAR(v.position.y, 12, 1e-4f);
        }
    }
    EXPECT_NEAR(mesh->terrainHeightAt(110, -40), 12, 1e-4f);
    EXPECT_GT(mesh->bounds().max.y - mesh->bounds().min.y, 10);  // hills beyond
}

TEST(Terrain, ColourRunsFromLowToPeak) {
    const Color low{0, 0.5f, 0, 1}, peak{1, 1, 1, 1};
    auto mesh = build({{"kind", "terrain"},
                       {"resolution", 16},
                       {"height", 40},
                       {"color", {0, 0.5, 0}},
                       {"peakColor", {1, 1, 1}}});
    for (const Vertex& v : mesh->vertices()) {
        // Share of the full height: a vertex at 10 of 40 gives 0.25. Red runs from 0 to 1 between
        // the two colours, so it comes out as 0.25 too.
        const float t = v.position.y / 40;
        ASSERT_NEAR(v.color.r, low.r + (peak.r - low.r) * t, 1e-4f);
    }
}

// A runway 200 × 20 with 4 bars of 20 at each end, and dashes of 10 with gaps of 10 between them.
class RunwayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        mesh = build({{"kind", "runway"},
                      {"length", 200},
                      {"width", 20},
                      {"thresholdBars", 4},
                      {"thresholdLength", 20},
                      {"dashLength", 10},
                      {"dashGap", 10},
                      {"lineWidth", 1},
                      {"edgeLineWidth", 0.5},
                      {"color", {0.2, 0.2, 0.2}},
                      {"markingColor", {1, 1, 1}}});
    }
    bool painted(const Vertex& v) const { return v.color == Color{1, 1, 1, 1}; }
    std::shared_ptr<const Mesh> mesh;
};

TEST_F(RunwayTest, AsphaltLiesFlatAndPaintSitsJustAboveIt) {
    std::size_t asphalt = 0;
    for (const Vertex& v : mesh->vertices()) {
        EXPECT_EQ(v.normal, Vec3(0, 1, 0));
        if (painted(v)) {
            EXPECT_FLOAT_EQ(v.position.y, kRunwayPaintLift);
        } else {
            EXPECT_EQ(v.color, (Color{0.2f, 0.2f, 0.2f, 1}));
            EXPECT_FLOAT_EQ(v.position.y, 0);
            ++asphalt;
        }
    }
    EXPECT_EQ(asphalt, 4u);
}

TEST_F(RunwayTest, MarkingsAreEdgeLinesThresholdBarsAndCentreDashes) {
    const float margin = kRunwayEndMargin * 200;  // 3
    std::size_t edge = 0, centre = 0;
    std::set<float> barEdgesX;
    std::set<float> dashEnds;
    for (const Vertex& v : mesh->vertices()) {
        if (!painted(v)) continue;
        const Vec3& p = v.position;
        // Half the width is 10 and the line is 0.5 wide, so its corners lie at |x| 9.5 and 10.
        // This branch must come first: edge lines run the full length, so their corners would pass
        // the threshold test as well.
        if (std::abs(p.x) >= 9.5f - 1e-4f) {
            ++edge;  // along each side, full length
        } else if (std::abs(p.z) >= 100 - margin - 20 - 1e-3f) {
            EXPECT_LE(std::abs(p.z), 100 - margin + 1e-3f);  // bars stop short of the very end
            // Rounding to a thousandth merges values that differ by float noise, which the set
            // would count twice. Bars at both ends share their x values.
            barEdgesX.insert(std::round(p.x * 1000) / 1000);
        } else {
            EXPECT_LE(std::abs(p.x), 0.5f + 1e-4f);  // the centre line
            ++centre;
            dashEnds.insert(std::round(p.z * 1000) / 1000);
        }
    }
    EXPECT_EQ(edge, 8u);
    EXPECT_EQ(barEdgesX.size(), 8u);  // 4 bars, each with two sides
    // The bars end at |z| = 100 − 3 − 20 = 77, and a gap of 10 leaves −67 to 67, 134 long. Seven
    // dashes and six gaps take 130 and an eighth would need 150, so they run from −67 to 63.
    EXPECT_EQ(centre, 7u * 4u);
    EXPECT_EQ(dashEnds.size(), 14u);
    // Dashes run from one threshold (plus a gap) to the other: 10 long, 10 apart.
    EXPECT_FLOAT_EQ(*dashEnds.begin(), -100 + margin + 20 + 10);
    EXPECT_LE(*dashEnds.rbegin(), 100 - margin - 20 - 10);
}

}  // namespace
}  // namespace sky
