// Text layout of the desktop renderer on the real font: UTF-8 decoding, line breaks, wrapping and
// alignment inside a box. Baking needs no GL, and the batch only gathers vertices here.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/mat4x4.hpp>
#include <string>
#include <vector>

#include "app/desktop/FlatBatch.h"
#include "app/desktop/GlyphAtlas.h"
#include "app/desktop/TextPainter.h"

namespace sky {
namespace {

// Each case decodes a whole string and compares the code points in order. A malformed sequence
// costs one question mark however many bytes it had: the cut-off \xE2\x82 gives one, not two. A
// byte that fails as a continuation is not swallowed, so \xC3( reads as '?' and then '('.
TEST(DesktopText, Utf8DecodesAndMalformedBytesReadAsQuestionMarks) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::uint32_t> expected;
    };
    // A hex escape takes in every hex digit that follows it, so the characters placed right after
    // one here ('!', '(' and 'z') must not be hex digits, or they would become part of the byte.
    const std::vector<Case> cases = {
        {"ascii", "Ab", {'A', 'b'}},
        {"two bytes", "\xC3\xA9", {0xE9}},
        {"three bytes", "\xE2\x82\xAC!", {0x20AC, '!'}},
        {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
        {"cut short at the end", "a\xE2\x82", {'a', '?'}},
        {"bad continuation", "\xC3(", {'?', '('}},
        {"stray continuation", "\x80z", {'?', 'z'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint32_t> got;
        // The loop has no step of its own: nextCodePoint moves i forward, so it has to consume at
        // least one byte even on bad input, or this would never end.
        for (std::size_t i = 0; i < c.text.size();) got.push_back(nextCodePoint(c.text, i));
        EXPECT_EQ(got, c.expected);
    }
}

class DesktopTextLayout : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(
            atlas.bake(std::filesystem::path(SKYROUTE_SOURCE_DIR) / "content/fonts/DejaVuSans.ttf", error))
            << error;
    }

    struct Extent {
        // The limits start inside out so that the first vertex replaces them all. With no vertices
        // they stay at ±1e9, which is why callers look at the batch as well.
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    };
    Extent paint(std::string_view text, const TextBox& box) {
        // The batch gathers vertices over calls, so without the clear the extent would cover
        // earlier paints too.
        batch.clear();
        // The identity matrix leaves positions in the box's own units, so extents compare directly
        // with box edges.
        paintText(batch, atlas, text, kSize, box, {1, 1, 1, 1}, glm::mat4(1.0f));
        Extent e;
        for (const FlatVertex& v : batch.vertices()) {
            e.minX = std::min(e.minX, v.x), e.maxX = std::max(e.maxX, v.x);
            e.minY = std::min(e.minY, v.y), e.maxY = std::max(e.maxY, v.y);
        }
        return e;
    }

    static constexpr float kSize = 20;
    GlyphAtlas atlas;
    FlatBatch batch;
};

// The picture keeps the rows its glyphs use and the white block under them: every glyph lies inside
// it, clear of the block that plain rectangles sample, and the texture is far smaller than the
// packing area it was baked in.
TEST_F(DesktopTextLayout, TheAtlasHoldsItsGlyphsAboveTheWhiteBlockAndNoMore) {
    EXPECT_EQ(atlas.width(), 1024);
    EXPECT_GT(atlas.height(), int(GlyphAtlas::kBakeSize));
    EXPECT_LT(atlas.height(), 400);
    const float whiteTop = atlas.whiteT() - 2.0f / float(atlas.height());
    std::uint32_t lowest = 0;
    float lowestT = 0;
    for (std::uint32_t cp = 33; cp < 256; ++cp) {
        if (cp >= 127 && cp <= 160) continue;
        GlyphBox box;
        atlas.glyph(cp, kSize, &box);
        SCOPED_TRACE(cp);
        EXPECT_GE(box.t0, 0.0f);
        EXPECT_LE(box.t1, whiteTop);
        EXPECT_GE(box.s0, 0.0f);
        EXPECT_LE(box.s1, 1.0f);
        if (box.t1 > lowestT) lowestT = box.t1, lowest = cp;
    }
    // The lowest glyph ends within a few rows of the block: nothing empty is kept between them.
    EXPECT_GT(lowestT * float(atlas.height()), float(atlas.height()) - 8.0f) << "code point " << lowest;
}

TEST_F(DesktopTextLayout, WrapsBetweenWordsThatWouldCrossTheRightEdge) {
    const float word = atlas.lineWidth("AAAA", kSize);
    // Room for the first word, the space and 2 units more: "AAAA" fits, but the second word would
    // cross the edge.
    TextBox box{0, 0, atlas.lineWidth("AAAA ", kSize) + 2, 200, 0, 0, true};
    const glm::vec2 wrapped = measureText(atlas, "AAAA BBBB", kSize, box);
    EXPECT_FLOAT_EQ(wrapped.y, 2 * atlas.lineHeight(kSize));
    // The block is as wide as its widest line, and the space at the break counts for neither line.
    EXPECT_NEAR(wrapped.x, std::max(word, atlas.lineWidth("BBBB", kSize)), 0.01f);

    box.wrap = false;
    const glm::vec2 single = measureText(atlas, "AAAA BBBB", kSize, box);
    EXPECT_FLOAT_EQ(single.y, atlas.lineHeight(kSize));
    EXPECT_NEAR(single.x, atlas.lineWidth("AAAA BBBB", kSize), 0.01f);
}

TEST_F(DesktopTextLayout, LineBreaksAlwaysBreakAndLongWordsStayWhole) {
    TextBox box{0, 0, 1000, 200, 0, 0, false};
    EXPECT_FLOAT_EQ(measureText(atlas, "one\ntwo\nthree", kSize, box).y, 3 * atlas.lineHeight(kSize));
    box.wrap = true;
    // With no space to break at, the word runs out of the box on one line, and the measured width
    // is the word's, not the box's 5.
    box.width = 5;  // narrower than any letter
    const glm::vec2 word = measureText(atlas, "Skyroute", kSize, box);
    EXPECT_FLOAT_EQ(word.y, atlas.lineHeight(kSize));
    EXPECT_NEAR(word.x, atlas.lineWidth("Skyroute", kSize), 0.01f);
}

TEST_F(DesktopTextLayout, GlyphsLandWhereTheAlignmentPutsThem) {
    const float width = atlas.lineWidth("Hi", kSize), line = atlas.lineHeight(kSize);
    struct Case {
        const char* name;
        int column, row;
        float left, top;  // where the line's box starts inside a 400 × 300 box at (100, 50)
    };
    // Column and row pick how much of the free room goes before the line: none for 0, half for 1,
    // all for 2. The box spans 100 to 500 across and 50 to 350 down, hence 500 - width and 350 -
    // line.
    const std::vector<Case> cases = {
        {"upper left", 0, 0, 100, 50},
        {"middle centre", 1, 1, 100 + (400 - width) / 2, 50 + (300 - line) / 2},
        {"lower right", 2, 2, 500 - width, 350 - line},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Extent e = paint("Hi", {100, 50, 400, 300, c.column, c.row, true});
        // An empty batch would leave the starting limits in e, and a minX of 1e9 passes the first
        // check below.
        ASSERT_FALSE(batch.vertices().empty());
        EXPECT_GE(e.minX, c.left - 1);
        EXPECT_LE(e.maxX, c.left + width + 1);
        EXPECT_LT(e.minX, c.left + width * 0.25f);  // the ink starts near the line's start
        EXPECT_GE(e.minY, c.top - 1);
        EXPECT_LE(e.maxY, c.top + line + 1);
    }
}

TEST_F(DesktopTextLayout, NothingToDrawGivesNoVertices) {
    paint("", {0, 0, 100, 100, 0, 0, true});
    EXPECT_TRUE(batch.vertices().empty());
    paint("   ", {0, 0, 100, 100, 0, 0, true});
    EXPECT_TRUE(batch.vertices().empty()) << "spaces have no picture";
}

}  // namespace
}  // namespace sky
