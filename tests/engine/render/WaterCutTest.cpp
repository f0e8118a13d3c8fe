/*
 * Checks the cutting of a water plane and a terrain against each other, which drops triangles that
 * an eye above the sea cannot see. The helpers build a terrain from a height function and a flat
 * sea, place both in the world and cast rays through them before and after the cut, so that the
 * tests can compare what is seen as well as triangle counts and areas. A null mesh in the result
 * means that the mesh is to be drawn as it is. The last tests cover the cache that keeps the cut
 * of a pair from one update to the next and gives it up once the pair moves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>
#include <vector>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/WaterCut.h"
#include "engine/render/WaterCuts.h"

namespace sky {
namespace {

using Heights = std::function<float(float x, float z)>;

// A terrain mesh laid out as the generator lays one out, over `size` × `size`, heights from `h`.
std::shared_ptr<const Mesh> terrainOf(int n, float size, const Heights& h) {
    // `n` counts cells along a side, so there are n + 1 points each way. `pointXZ` returns a Vec2
    // whose y is the world's z.
    HeightGrid grid(n, {size, size});
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) grid.set(i, j, h(grid.pointXZ(i, j).x, grid.pointXZ(i, j).y));
    MeshSpec spec = meshSpecDefaults(MeshKind::Terrain);
    spec.resolution = n;
    spec.area = {size, size};
    MeshBuilder b(spec);
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const Vec2 p = grid.pointXZ(i, j);
            b.vertex({p.x, grid.at(i, j), p.y}, {0, 1, 0}, {0.3f, 0.5f, 0.2f, 1});
        }
    // Vertices were added row by row, so point (i, j) is number j × (n + 1) + i; with n = 4, point
    // (2, 1) is vertex 7. Changing the order of the vertex loops would break this.
    const auto at = [n](int i, int j) { return std::uint32_t(j * (n + 1) + i); };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // Each cell is split along the diagonal from (i + 1, j) to (i, j + 1), and its two
            // triangles share that edge.
            b.triangle(at(i, j), at(i + 1, j), at(i, j + 1), {0, 1, 0});
            b.triangle(at(i + 1, j), at(i + 1, j + 1), at(i, j + 1), {0, 1, 0});
        }
    // The grid is moved away here, so this has to come after the loops that read heights and
    // points from it.
    b.setHeightGrid(std::move(grid));
    return b.finish();
}

std::shared_ptr<const Mesh> seaPlane() {
    std::string error;
    return MeshLibrary::fromJson({{"kind", "plane"}, {"size", {300, 300}}, {"resolution", 2}}, error);
}

// Holds a plain pointer and does not own the mesh; the caller keeps it alive.
struct Placed {
    const Mesh* mesh;
    glm::mat4 world;
};

// Corners are in world space. `mesh` is the place of the mesh in the scene list, so two scenes can
// be compared only if they list their meshes in the same order.
struct Triangle {
    Vec3 a, b, c;
    std::size_t mesh;
};

std::vector<Triangle> trianglesOf(const std::vector<Placed>& scene) {
    std::vector<Triangle> out;
    for (std::size_t m = 0; m < scene.size(); ++m) {
        const auto v = scene[m].mesh->vertices();
        const auto idx = scene[m].mesh->indices();
        const auto at = [&](std::uint32_t i) { return Vec3(scene[m].world * glm::vec4(v[i].position, 1)); };
        for (std::size_t t = 0; t < idx.size(); t += 3)
            out.push_back({at(idx[t]), at(idx[t + 1]), at(idx[t + 2]), m});
    }
    return out;
}

// The nearest front face a ray meets: the distance and which mesh, as a depth-tested renderer
// culling back faces would show it.
struct Hit {
    float distance;
    std::size_t mesh;
};

// Solves for the point on the triangle's plane as a + u × e1 + w × e2 and accepts it when u and w
// are not negative and add up to at most 1. `dir` must have length 1 for `d` to be a distance in
// world units.
std::optional<Hit> cast(const std::vector<Triangle>& scene, const Vec3& eye, const Vec3& dir) {
    std::optional<Hit> best;
    for (const Triangle& tri : scene) {
        const Vec3 e1 = tri.b - tri.a, e2 = tri.c - tri.a;
        if (glm::dot(glm::cross(e1, e2), dir) >= 0) continue;  // a back face
        const Vec3 p = glm::cross(dir, e2);
        const float det = glm::dot(e1, p);
        // Back faces are already gone, so `det` is positive here; a tiny value means a ray almost
        // along the triangle, and dividing by it would give useless numbers.
        if (std::abs(det) < 1e-9f) continue;
        const Vec3 s = eye - tri.a;
        const float u = glm::dot(s, p) / det;
        const Vec3 q = glm::cross(s, e1);
        const float w = glm::dot(dir, q) / det;
        const float d = glm::dot(e2, q) / det;
        // The small margin keeps a ray that meets the shared edge of two triangles from slipping
        // between them through rounding. A hit at or behind the eye does not count.
        if (u < -1e-5f || w < -1e-5f || u + w > 1 + 1e-5f || d <= 0) continue;
        if (!best || d < best->distance) best = Hit{d, tri.mesh};
    }
    return best;
}

// Eyes above the sea and the ground, over the island and beyond its square, looking every way down.
void expectSamePicture(const std::vector<Placed>& beforeScene, const std::vector<Placed>& afterScene) {
    const std::vector<Triangle> before = trianglesOf(beforeScene), after = trianglesOf(afterScene);
    const Vec3 eyes[] = {{0, 30, 0}, {12, 9, -9}, {-70, 3, 10}, {90, 40, 90}, {0, 1.5f, -60}};
    int seen = 0;
    for (const Vec3& eye : eyes)
        for (int yaw = 0; yaw < 16; ++yaw)
            for (int pitch = 1; pitch <= 6; ++pitch) {
                // Sixteen steps of 0.3927, an eighth of π, make a full circle, and the 0.1 turns
                // the rays off the axes. The downward angle runs from 0.22 to 1.32 radians, about
                // 13° to 76°.
                const float a = float(yaw) * 0.3927f + 0.1f, down = float(pitch) * 0.22f;
                const Vec3 dir = glm::normalize(
                    Vec3(std::cos(a) * std::cos(down), -std::sin(down), std::sin(a) * std::cos(down)));
                const auto was = cast(before, eye, dir), now = cast(after, eye, dir);
                ASSERT_EQ(was.has_value(), now.has_value()) << eye.x << " " << eye.y << " " << eye.z;
                if (!was) continue;
                ++seen;
                EXPECT_NEAR(was->distance, now->distance, 1e-2f)
                    << "from " << eye.x << " " << eye.y << " " << eye.z;
                EXPECT_EQ(was->mesh, now->mesh);
            }
    // Of 5 × 16 × 6 = 480 rays more than 300 must hit something; without this, two empty scenes
    // would count as the same picture.
    EXPECT_GT(seen, 300);
}

// Adds up triangle areas in the mesh's own space, leaving any world scale out. Overlapping
// triangles count twice.
float area(const Mesh& mesh) {
    float sum = 0;
    const auto v = mesh.vertices();
    const auto idx = mesh.indices();
    for (std::size_t t = 0; t < idx.size(); t += 3)
        sum += 0.5f * glm::length(glm::cross(v[idx[t + 1]].position - v[idx[t]].position,
                                             v[idx[t + 2]].position - v[idx[t]].position));
    return sum;
}

// A round island: its top above the sea, its shore sloping under it, the grid's border under water.
float island(float x, float z) {
    // The height is 9 in the middle and 0 at radius 27. On an 80-wide grid the middle of a side is
    // 40 out, at 9 - 40 / 3, about -4.3.
    return 9.0f - std::sqrt(x * x + z * z) / 3.0f;
}

struct IslandCase {
    int resolution;
    glm::mat4 terrainWorld;
};

class WaterCutIslandTest : public ::testing::TestWithParam<IslandCase> {};

TEST_P(WaterCutIslandTest, LeavesOutOnlyWhatNoEyeAboveTheSeaCanSee) {
    const auto terrain = terrainOf(GetParam().resolution, 80, island);
    const auto sea = seaPlane();
    // With the terrain lowered by 1 as in the first case, the shore lies where 8 - r / 3 = 0.5, at
    // radius 22.5.
    const glm::mat4 seaWorld = glm::translate(glm::mat4(1), {0, 0.5f, 0});
    const glm::mat4 terrainWorld = GetParam().terrainWorld;
    // The last argument says whether the plane is opaque. Only then does the water hide the ground
    // beneath it, so that both meshes can lose triangles.
    const WaterCut cut = cutWaterAndLand(*sea, seaWorld, *terrain, terrainWorld, true);
    ASSERT_TRUE(cut.plane);
    ASSERT_TRUE(cut.terrain);
    EXPECT_LT(cut.terrain->triangleCount(), terrain->triangleCount());
    EXPECT_LT(area(*cut.plane), area(*sea) - 100);
    // The plane's triangles do not overlap: less area means holes, not folds.
    EXPECT_NEAR(cut.plane->bounds().size().x, 300, 1e-3f);
    EXPECT_NEAR(cut.plane->bounds().size().z, 300, 1e-3f);
    expectSamePicture({{sea.get(), seaWorld}, {terrain.get(), terrainWorld}},
                      {{cut.plane.get(), seaWorld}, {cut.terrain.get(), terrainWorld}});
}

// The third terrain is scaled before it is moved, so its 80 across becomes 120, from x = -70 to
// 50, which still fits inside the sea.
INSTANTIATE_TEST_SUITE_P(
    Grids, WaterCutIslandTest,
    ::testing::Values(IslandCase{8, glm::translate(glm::mat4(1), {0, -1, 0})},
                      // More cells than blocks, and a last block narrower than the others.
                      IslandCase{33, glm::translate(glm::mat4(1), {4, -1, -6})},
                      IslandCase{
                          34, glm::scale(glm::translate(glm::mat4(1), {-10, -2, 5}), {1.5f, 1.2f, 1.5f})}));

TEST(WaterCutTest, PlaneAreaLeftIsThePlaneLessTheBlocksUnderGround) {
    // Flat ground 2 above the sea over the whole grid: every block is hidden.
    const auto terrain = terrainOf(4, 40, [](float, float) { return 2.0f; });
    const auto sea = seaPlane();
    const WaterCut cut = cutWaterAndLand(*sea, glm::mat4(1), *terrain, glm::mat4(1), true);
    ASSERT_TRUE(cut.plane);
    EXPECT_NEAR(area(*cut.plane), 300 * 300 - 40 * 40, 1.0f);
    // The vertices of the cut plane must still lie flat at height 0 and face straight up,
    // including those the cut has added.
    for (const Vertex& v : cut.plane->vertices()) {
        EXPECT_EQ(v.normal, Vec3(0, 1, 0));
        EXPECT_FLOAT_EQ(v.position.y, 0);
    }
}

TEST(WaterCutTest, GroundLeavingTheGridAboveTheSeaIsWalledDownToIt) {
    // A slope from 3 under the sea at one side of the grid to 5 above it at the other.
    const auto terrain = terrainOf(4, 40, [](float x, float) { return 1.0f + x / 5.0f; });
    const auto sea = seaPlane();
    const WaterCut cut = cutWaterAndLand(*sea, glm::mat4(1), *terrain, glm::mat4(1), true);
    ASSERT_TRUE(cut.plane);
    ASSERT_TRUE(cut.terrain);
    // Walls: the +x side 5 high along 40, and the two sides along z where the ground is above the sea.
    float walls = 0;
    const auto v = cut.terrain->vertices();
    const auto idx = cut.terrain->indices();
    for (std::size_t t = 0; t < idx.size(); t += 3) {
        const Vec3 n = glm::cross(v[idx[t + 1]].position - v[idx[t]].position,
                                  v[idx[t + 2]].position - v[idx[t]].position);
        // The normal of an upright triangle has no y part, so this passes over the ground itself
        // and leaves the walls.
        if (std::abs(n.y) > 1e-4f) continue;
        walls += 0.5f * glm::length(n);
        // Each wall faces out of the grid and reaches no lower than the sea.
        const Vec3 mid = (v[idx[t]].position + v[idx[t + 1]].position + v[idx[t + 2]].position) / 3.0f;
        // The grid is centred on the origin, so a wall's middle, taken level, points outwards from
        // it and must agree with the normal.
        EXPECT_GT(glm::dot(n, Vec3(mid.x, 0, mid.z)), 0);
        for (int k = 0; k < 3; ++k) EXPECT_GE(v[idx[t + std::size_t(k)]].position.y, -1e-4f);
    }
    // The z sides' walls follow the grid's segments: from where the ground meets the sea (x = -5)
    // to x = 0 (height 1), then up to 3 and 5.
    const float side = 0.5f * 1 * 5 + 0.5f * (1 + 3) * 10 + 0.5f * (3 + 5) * 10;
    // One z side is 2.5 + 20 + 40 = 62.5, so the walls come to 200 + 125 = 325. The -x side adds
    // nothing, as the ground there is below the sea.
    EXPECT_NEAR(walls, 5 * 40 + 2 * side, 0.5f);
    // And from beyond that side, low over the sea, the plane under the ground stays out of sight.
    const auto after = trianglesOf({{cut.plane.get(), glm::mat4(1)}, {cut.terrain.get(), glm::mat4(1)}});
    for (int k = -8; k <= 8; ++k) {
        // From x = 60 to the wall at x = 20 the ray drops 40 × 0.02 = 0.8, so it arrives at height
        // 0.2, just above the sea. It drifts 0.4 × k sideways, ending at z = 2.4 × k, at most 19.2
        // and so still on the 40-wide wall.
        const Vec3 eye{60, 1, float(k) * 2};
        const auto hit = cast(after, eye, glm::normalize(Vec3(-1, -0.02f, 0.01f * float(k))));
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->mesh, 1u) << "z " << eye.z;
    }
}

// The sea at 20 is above the island's top of 9. The terrain comes back as a mesh with no triangles
// and not as null, since null would mean drawing it whole.
TEST(WaterCutTest, GroundAllUnderTheSeaIsLeftOutWholeAndTheSeaKept) {
    const auto terrain = terrainOf(8, 80, island);
    const auto sea = seaPlane();
    const WaterCut cut =
        cutWaterAndLand(*sea, glm::translate(glm::mat4(1), {0, 20, 0}), *terrain, glm::mat4(1), true);
    EXPECT_FALSE(cut.plane);
    ASSERT_TRUE(cut.terrain);
    EXPECT_EQ(cut.terrain->triangleCount(), 0u);
}

TEST(WaterCutTest, SeeThroughPlaneKeepsTheGroundUnderIt) {
    const auto terrain = terrainOf(8, 80, island);
    const auto sea = seaPlane();
    const glm::mat4 down = glm::translate(glm::mat4(1), {0, -1, 0});
    const WaterCut cut = cutWaterAndLand(*sea, glm::mat4(1), *terrain, down, false);
    // The island's top still covers part of the plane, so the plane is cut even though it is
    // see-through. The ground below the water shows through and must stay.
    ASSERT_TRUE(cut.plane);
    EXPECT_FALSE(cut.terrain);
}

// `terrainSize` is the side of the terrain before its world matrix is applied, and `opaque` is
// passed on as the cut's last argument.
struct UncutCase {
    const char* what;
    glm::mat4 planeWorld;
    glm::mat4 terrainWorld;
    float terrainSize;
    bool opaque = true;
};

class WaterCutUncutTest : public ::testing::TestWithParam<UncutCase> {};

TEST_P(WaterCutUncutTest, LeavesBothAsTheyAre) {
    const UncutCase& c = GetParam();
    const auto terrain = terrainOf(8, c.terrainSize, island);
    const auto sea = seaPlane();
    const WaterCut cut = cutWaterAndLand(*sea, c.planeWorld, *terrain, c.terrainWorld, c.opaque);
    EXPECT_FALSE(cut.plane) << c.what;
    EXPECT_FALSE(cut.terrain) << c.what;
}

// The moved terrain reaches x = 140 + 40 = 180, while half the sea's width is 150. Scaling x by -1
// reverses the winding of the terrain's triangles. In the last case no ground rises through the
// water to hide it, and the ground shows through, so there is nothing to leave out of either mesh.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaterCutUncutTest,
    ::testing::Values(UncutCase{"turned plane", glm::rotate(glm::mat4(1), 0.3f, {0, 1, 0}), glm::mat4(1), 80},
                      UncutCase{"plane facing down", glm::rotate(glm::mat4(1), 3.14159f, {1, 0, 0}),
                                glm::mat4(1), 80},
                      UncutCase{"mirrored terrain", glm::mat4(1), glm::scale(glm::mat4(1), {-1, 1, 1}), 80},
                      UncutCase{"terrain wider than the plane", glm::mat4(1), glm::mat4(1), 400},
                      UncutCase{"terrain off the plane's edge", glm::mat4(1),
                                glm::translate(glm::mat4(1), {140, 0, 0}), 80},
                      UncutCase{"ground all under a see-through plane",
                                glm::translate(glm::mat4(1), {0, 20, 0}), glm::mat4(1), 80, false}));

TEST(WaterCutTest, OnlyAPlaneOverATerrainIsCut) {
    const auto terrain = terrainOf(8, 80, island);
    const auto box = MeshLibrary::get(meshSpecDefaults(MeshKind::Box));
    const WaterCut cut = cutWaterAndLand(*box, glm::mat4(1), *terrain, glm::mat4(1), true);
    EXPECT_FALSE(cut.plane);
    EXPECT_FALSE(cut.terrain);
    const auto sea = seaPlane();
    // A plane passed in the terrain's place must not lead to a cut either.
    EXPECT_FALSE(cutWaterAndLand(*sea, glm::mat4(1), *sea, glm::mat4(1), true).plane);
}

TEST(WaterCutsTest, CutsEachPairOnceAndDrawsAMovingPairUncut) {
    const auto terrain = terrainOf(8, 80, island);
    const auto sea = seaPlane();
    const auto box = MeshLibrary::get(meshSpecDefaults(MeshKind::Box));
    // The draws hold plain pointers, and the shared pointers above keep the meshes alive. The box
    // comes first, so the pair has to be found by what the meshes are and not by their place in
    // the list.
    std::vector<MeshDraw> draws(3);
    draws[0].mesh = box.get();
    draws[1].mesh = sea.get();
    draws[2].mesh = terrain.get();
    draws[2].world = glm::translate(glm::mat4(1), {0, -1, 0});
    WaterCuts cuts;
    int asked = 0;
    // Counts the calls and checks that the question is put only for the sea, never for the box or
    // the terrain.
    const auto opaque = [&](const MeshDraw& d) {
        ++asked;
        EXPECT_EQ(d.mesh, sea.get());
        return true;
    };
    cuts.update(draws, opaque);
    const Mesh* seaCut = cuts.meshFor(draws[1]);
    const Mesh* landCut = cuts.meshFor(draws[2]);
    EXPECT_NE(seaCut, sea.get());
    EXPECT_NE(landCut, terrain.get());
    EXPECT_EQ(cuts.meshFor(draws[0]), box.get());
    // Nothing has moved since the first update, so the same two cut meshes must come back, pointer
    // for pointer.
    cuts.update(draws, opaque);
    EXPECT_EQ(cuts.meshFor(draws[1]), seaCut);
    EXPECT_EQ(cuts.meshFor(draws[2]), landCut);
    EXPECT_EQ(cuts.cutCount(), 1u);
    // The question about opacity is put again on each update, so two updates ask twice although
    // only one cut was made.
    EXPECT_EQ(asked, 2);

    // Once the sea has moved it is drawn as it is, here and after, rather than cut again.
    for (int frame = 0; frame < 3; ++frame) {
        // The sea rises to 0.1, 0.2 and 0.3, so its place differs on each update. Both meshes must
        // go back to the uncut ones together, as a cut terrain under a whole sea would no longer
        // match it.
        draws[1].world = glm::translate(glm::mat4(1), {0, 0.1f * float(frame + 1), 0});
        cuts.update(draws, opaque);
        EXPECT_EQ(cuts.meshFor(draws[1]), sea.get());
        EXPECT_EQ(cuts.meshFor(draws[2]), terrain.get());
    }
    EXPECT_EQ(cuts.cutCount(), 1u);
}

TEST(WaterCutsTest, GroundWhollyUnderTheSeaIsNotDrawn) {
    const auto terrain = terrainOf(8, 80, island);
    const auto sea = seaPlane();
    std::vector<MeshDraw> draws(2);
    draws[0].mesh = sea.get();
    draws[0].world = glm::translate(glm::mat4(1), {0, 20, 0});
    draws[1].mesh = terrain.get();
    WaterCuts cuts;
    cuts.update(draws, [](const MeshDraw&) { return true; });
    EXPECT_EQ(cuts.meshFor(draws[0]), sea.get());
    // `meshFor` gives the empty mesh and not null, so a caller can use the result without a
    // special case and simply draws no triangles.
    const Mesh* land = cuts.meshFor(draws[1]);
    ASSERT_NE(land, terrain.get());
    EXPECT_EQ(land->triangleCount(), 0u);
}

}  // namespace
}  // namespace sky
