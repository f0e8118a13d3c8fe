#pragma once
// Cuts a convex polygon to an axis-aligned rectangle, for UI drawn inside a mask: every vertex
// attribute (texture coordinates, colour) is interpolated where an edge is cut.
#include "app/desktop/FlatBatch.h"

namespace sky {

/// Most vertices a clipped polygon of `kMaxClipInput` corners can have.
inline constexpr int kMaxClipInput = 8;
inline constexpr int kMaxClipOutput = kMaxClipInput + 4;

/// Clips `count` vertices (at most kMaxClipInput, in order around the polygon) to [x0, x1] × [y0, y1]
/// and writes the result, in the same turning order, to `out` (room for kMaxClipOutput); returns how
/// many were written, 0 when nothing of the polygon is inside.
int clipToRect(const FlatVertex* in, int count, float x0, float y0, float x1, float y1, FlatVertex* out);

}  // namespace sky
