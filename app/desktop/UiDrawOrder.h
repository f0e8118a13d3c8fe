#pragma once
// The order the UI's laid-out graphics reach the batch: grouped by texture and blending wherever a
// graphic does not overlap those it moves past. A software renderer pays far more for each change of
// program or blending than for the pixels of a small panel, and panels and their labels otherwise
// alternate draw by draw.
#include <epoxy/gl.h>

#include <cstddef>
#include <span>
#include <vector>

namespace sky {

/// One graphic's triangles: where they are in the laid-out vertices, their screen bounds and what
/// they draw with.
struct UiPiece {
    std::size_t first = 0, count = 0;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    GLuint texture = 0;
    bool opaque = false;
    int layer = 0;  ///< set by uiDrawOrder
};

/// Fills `order` (indices into `pieces`, given in painting order) so that every pixel is written by
/// the same pieces in the same sequence as in painting order.
void uiDrawOrder(std::span<UiPiece> pieces, std::vector<std::size_t>& order);

}  // namespace sky
