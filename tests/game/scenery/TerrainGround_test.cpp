// The terrain's collider takes the shape of the terrain mesh drawn on the same object.
#include "game/scenery/TerrainGround.h"

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneLoader.h"

namespace sky::test {
namespace {

class TerrainGroundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setPrinting(false);
        Runtime::startApplication();
        registerPhysicsTypes();
        registerRenderTypes();
        TerrainGround::registerType();
        Log::clear();
    }
    void TearDown() override { Runtime::startApplication(); }

    // Builds a scene of one object around the given components and hands back the loader's
    // verdict, leaving the assertion to the test. The object sits at y = -5 so that heights in the
    // world differ from heights in the mesh, and a collider that ignored the object's position
    // would be noticed.
    static bool load(const Json& components, std::string& error) {
        const Json doc = {{"name", "Ground"},
                          {"objects", Json::array({{{"name", "Terrain"},
                                                    {"transform", {{"position", {0, -5, 0}}}},
                                                    {"components", components}}})}};
        return SceneLoader::loadDocument(doc, "ground.json", error);
    }
};

TEST_F(TerrainGroundTest, RaysMeetTheGroundWhereTheMeshIsDrawn) {
    // A size of 200 by 120 reaches from -100 to 100 in x and from -60 to 60 in z. That differs
    // from the collider's default in both directions, so a collider that kept its own size would
    // fail below.
    const Json mesh = {{"kind", "terrain"}, {"size", {200, 120}}, {"resolution", 24}, {"height", 30},
                       {"seed", 5},         {"octaves", 3},       {"featureSize", 50}};
    std::string error;
    ASSERT_TRUE(load(Json::array({{{"type", "MeshRenderer"}, {"mesh", mesh}},
                                  {{"type", "TerrainCollider"}},  // left at its defaults: flat, 100 × 100
                                  {{"type", "TerrainGround"}}}),
                     error))
        << error;
    Runtime::frame(0.02f);
    const Mesh* drawn = GameObject::find("Terrain")->getComponent<MeshRenderer>()->mesh();
    ASSERT_NE(drawn, nullptr);
    // On a nearly flat mesh the collider's flat default could pass for the right shape, so the
    // test first makes sure there are hills.
    ASSERT_GT(drawn->heightGrid().maxHeight() - drawn->heightGrid().minHeight(), 1.0f)
        << "hilly enough to tell";

    // The last three points lie outside a centred 100 × 100 square, and (-99, -59) is one unit
    // from the mesh's corner.
    for (const Vec2 xz : {Vec2(0, 0), Vec2(-73.5f, 41), Vec2(88, -55), Vec2(-99, -59)}) {
        const auto hit = Physics::raycast({xz.x, 100, xz.y}, {0, -1, 0});
        ASSERT_TRUE(hit) << xz.x << ", " << xz.y;
        // The hit is in world space and the mesh height in the object's own, hence the 5 taken
        // off: a mesh height of 12 is met at y = 7.
        EXPECT_NEAR(hit->point.y, drawn->terrainHeightAt(xz.x, xz.y) - 5, 0.01f) << xz.x << ", " << xz.y;
    }
    EXPECT_FALSE(Physics::raycast({105, 100, 0}, {0, -1, 0})) << "no ground beyond the mesh's edge";
    EXPECT_EQ(Log::errorCount(), 0u);
}

TEST_F(TerrainGroundTest, WithoutItsPartsItSaysWhatIsMissing) {
    // A box mesh has no terrain heights, so the second case has both companion components and
    // still lacks a usable mesh.
    const Json flat = {{"kind", "box"}};
    const Json cases[] = {
        Json::array({{{"type", "TerrainGround"}}}),
        Json::array({{{"type", "MeshRenderer"}, {"mesh", flat}},
                     {{"type", "TerrainCollider"}},
                     {{"type", "TerrainGround"}}}),
    };
    for (const Json& components : cases) {
        // Each case needs its own run and an empty log, or the previous case's object and error
        // would count towards this one.
        Runtime::startApplication();
        Log::clear();
        std::string error;
        ASSERT_TRUE(load(components, error)) << error;
        // One error is expected even in the first case, where both the renderer and the collider
        // are absent. No frame has run yet, so the complaint has to come during the load.
        EXPECT_EQ(Log::errorCount(), 1u) << components.dump();
        EXPECT_NE(Log::lines().back().text.find("Terrain"), std::string::npos);
    }
}

}  // namespace
}  // namespace sky::test
