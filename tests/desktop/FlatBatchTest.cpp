// Which of the batch's runs draw with blending: only what can show what is under it. Gathering
// needs no GL; texture names here are plain numbers.
#include <gtest/gtest.h>

#include <vector>

#include "app/desktop/FlatBatch.h"

namespace sky {
namespace {

// Two distinct non-zero names; texture 0 stands for plain colour without a picture in the cases
// below.
constexpr GLuint kPicture = 7, kOther = 9;

// Everything but position and alpha is fixed, so alpha is the only part of the colour that can
// make a run blend.
FlatVertex corner(float x, float y, float alpha) {
    return {x, y, 0, 0, 0, 1, 1, 1, alpha};
}

TEST(FlatBatchRuns, BlendOnlyWhereSomethingShowsThrough) {
    struct Triangle {
        GLuint texture;
        float alpha;
        bool opaqueTexture;
    };
    struct Case {
        const char* name;
        std::vector<Triangle> triangles;
        std::vector<bool> blends;  // per run, in drawing order
    };
    // A run blends if any of its triangles needs it: alphas 1 and 0.9 on the same opaque picture
    // give one blended run. For texture 0 the opaque flag plays no part, as alpha 1 with the flag
    // off still draws unblended.
    const std::vector<Case> cases = {
        {"plain opaque colour", {{0, 1, false}}, {false}},
        {"plain translucent colour", {{0, 0.78f, false}}, {true}},
        {"picture with see-through texels", {{kPicture, 1, false}}, {true}},
        {"opaque picture in an opaque colour", {{kPicture, 1, true}}, {false}},
        {"opaque picture in a translucent colour", {{kPicture, 0.5f, true}}, {true}},
        {"one translucent triangle makes its run blend",
         {{kPicture, 1, true}, {kPicture, 0.9f, true}},
         {true}},
        {"a new texture starts a run of its own",
         {{kPicture, 1, true}, {kOther, 1, false}, {0, 1, false}},
         {false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlatBatch batch;
        for (const Triangle& t : c.triangles)
            batch.triangle(t.texture, corner(0, 0, t.alpha), corner(1, 0, t.alpha), corner(0, 1, t.alpha),
                           t.opaqueTexture);
        // Asserted first, because the loop below indexes the runs by the expected count.
        ASSERT_EQ(batch.runCount(), c.blends.size());
        for (std::size_t i = 0; i < c.blends.size(); ++i) EXPECT_EQ(batch.runBlends(i), c.blends[i]) << i;
    }
}

TEST(FlatBatchRuns, QuadsOfAnOpaqueTextureSkipBlendingOnlyInAnOpaqueColour) {
    const glm::vec3 corners[4] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    const glm::vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    FlatBatch batch;
    batch.quad(kPicture, corners, uv, {1, 1, 1, 1}, true);
    batch.quad(kOther, corners, uv, {1, 1, 1, 0.5f}, true);
    // Without the last argument the texture counts as see-through, so this quad blends even in an
    // opaque colour. It also starts a third run instead of joining the first of the same texture,
    // which keeps the drawing order.
    batch.quad(kPicture, corners, uv, {1, 1, 1, 1});
    ASSERT_EQ(batch.runCount(), 3u);
    EXPECT_FALSE(batch.runBlends(0));
    EXPECT_TRUE(batch.runBlends(1));
    EXPECT_TRUE(batch.runBlends(2));
    // Three quads of two triangles each, with no shared vertices: 3 * 6 = 18.
    EXPECT_EQ(batch.vertices().size(), 18u);
}

}  // namespace
}  // namespace sky
