// The UI's drawing order: grouped by texture and blending, yet every overlapping pair still drawn in
// painting order, so no pixel changes.
#include <gtest/gtest.h>

#include <vector>

#include "app/desktop/UiDrawOrder.h"

namespace sky {
namespace {

// The checks below only compare these numbers for equality.
constexpr GLuint kPlain = 0, kFont = 3;

UiPiece piece(float x, float y, float w, float h, GLuint texture, bool opaque = false) {
    UiPiece p;
    p.x0 = x, p.y0 = y, p.x1 = x + w, p.y1 = y + h;
    p.texture = texture;
    p.opaque = opaque;
    return p;
}

// Strict comparisons, so pieces that merely share an edge do not overlap. The near-miss cases
// within a pixel are therefore tested through their run count and not through this check.
bool overlap(const UiPiece& a, const UiPiece& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

TEST(UiDrawOrder, GroupsKindsWithoutReorderingAnyOverlap) {
    struct Case {
        const char* name;
        std::vector<UiPiece> pieces;
        int runs;  // changes of texture or blending along the order, plus one
    };
    // Pieces are listed in painting order. In the 3-run margin case the caption starts at 100.5,
    // half a pixel past the first panel, and ends at 150.5, half a pixel before the last one at
    // 151. It has to stay between them, giving plain, font, plain, while the small panel at the
    // origin can join the first run.
    const std::vector<Case> cases = {
        {"panels with their captions side by side",
         {piece(0, 0, 100, 40, kPlain), piece(10, 10, 50, 20, kFont), piece(200, 0, 100, 40, kPlain),
          piece(210, 10, 50, 20, kFont), piece(400, 0, 100, 40, kPlain), piece(410, 10, 50, 20, kFont)},
         2},
        {"a caption under a panel that covers it stays under",
         {piece(0, 0, 50, 20, kFont), piece(0, 0, 100, 40, kPlain), piece(200, 0, 50, 20, kFont)},
         2},
        {"a stack of alternating overlaps keeps every layer",
         {piece(0, 0, 100, 100, kPlain), piece(10, 10, 80, 80, kFont), piece(20, 20, 60, 60, kPlain),
          piece(30, 30, 40, 40, kFont)},
         4},
        {"opaque and translucent panels draw apart",
         {piece(0, 0, 100, 40, kPlain, true), piece(200, 0, 100, 40, kPlain),
          piece(400, 0, 100, 40, kPlain, true)},
         2},
        {"a piece within a pixel of another counts as over it",
         {piece(0, 0, 100, 40, kPlain), piece(100.5f, 0, 50, 40, kFont), piece(0, 0, 10, 10, kPlain),
          piece(151, 0, 20, 40, kPlain)},
         3},
        {"a piece beyond a pixel's margin is apart",
         {piece(0, 0, 100, 40, kPlain), piece(101.5f, 0, 50, 40, kFont), piece(0, 0, 10, 10, kPlain)},
         2},
        {"nothing to draw", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<UiPiece> pieces = c.pieces;
        // The stale entry must be replaced and not appended to, otherwise the size check fails,
        // even for the empty case.
        std::vector<std::size_t> order = {42};
        uiDrawOrder(pieces, order);
        ASSERT_EQ(order.size(), pieces.size());
        std::vector<std::size_t> place(pieces.size());
        // Inverts the order, from draw position to piece into piece to draw position: order {2, 0,
        // 1} gives place {1, 2, 0}.
        for (std::size_t k = 0; k < order.size(); ++k) place[order[k]] = k;
        for (std::size_t i = 0; i < pieces.size(); ++i)
            for (std::size_t j = i + 1; j < pieces.size(); ++j)
                if (overlap(pieces[i], pieces[j])) {
                    EXPECT_LT(place[i], place[j]) << i << " under " << j;
                }
        // The first piece opens a run, so an empty order counts 0. The exact match also fails an
        // order that is correct but groups less than it could.
        int runs = 0;
        for (std::size_t k = 0; k < order.size(); ++k) {
            const UiPiece& p = pieces[order[k]];
            if (k == 0 || p.texture != pieces[order[k - 1]].texture ||
                p.opaque != pieces[order[k - 1]].opaque)
                ++runs;
        }
        EXPECT_EQ(runs, c.runs);
    }
}

}  // namespace
}  // namespace sky
