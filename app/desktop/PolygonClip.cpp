/*
 * Cuts a polygon to a rectangle with four clips in turn, one per side, each working on the corners
 * the previous one left. Texture coordinates and colours are interpolated along with the position,
 * so the picture is cut rather than squeezed.
 */
#include "app/desktop/PolygonClip.h"

#include <algorithm>

namespace sky {
namespace {

FlatVertex between(const FlatVertex& a, const FlatVertex& b, float t) {
    auto mix = [t](float p, float q) { return p + (q - p) * t; };
    return {mix(a.x, b.x), mix(a.y, b.y), mix(a.z, b.z), mix(a.s, b.s), mix(a.t, b.t),
            mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

// One edge of the rectangle: keeps what lies where `side` is 0 or more.
template <class Side>
int clipEdge(const FlatVertex* in, int count, FlatVertex* out, Side side) {
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const FlatVertex& a = in[i];
        const FlatVertex& b = in[(i + 1) % count];
        const float da = side(a), db = side(b);
        if (da >= 0) out[n++] = a;
        // The ends lie on different sides, so da - db cannot be zero: da = 3 and db = -1 put the
        // new corner at t = 0.75.
        if ((da >= 0) != (db >= 0)) out[n++] = between(a, b, da / (da - db));
    }
    return n;
}

}  // namespace

int clipToRect(const FlatVertex* in, int count, float x0, float y0, float x1, float y1, FlatVertex* out) {
    count = std::min(count, kMaxClipInput);
    if (count < 3 || x1 <= x0 || y1 <= y0) return 0;
    FlatVertex a[kMaxClipOutput], b[kMaxClipOutput];
    // a and b alternate so that no pass overwrites corners it has yet to read.
    int n = clipEdge(in, count, a, [x0](const FlatVertex& v) { return v.x - x0; });
    n = clipEdge(a, n, b, [x1](const FlatVertex& v) { return x1 - v.x; });
    n = clipEdge(b, n, a, [y0](const FlatVertex& v) { return v.y - y0; });
    n = clipEdge(a, n, out, [y1](const FlatVertex& v) { return y1 - v.y; });
    return n < 3 ? 0 : n;
}

}  // namespace sky
