/*
 * Builds a runway from flat upward-facing quads: the asphalt first, then edge lines, threshold
 * bars and centre dashes at a small lift. Everything is laid out symmetrically from half sizes
 * around the origin, except the dashes, which run from the −z end.
 */
#include "engine/render/RunwayMesh.h"

#include "engine/render/MeshBuilder.h"

namespace sky {
namespace {

void strip(MeshBuilder& b, float x0, float x1, float z0, float z1, float y, const Color& c) {
    b.quad({x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}, {0, 1, 0}, c);
}

}  // namespace

std::shared_ptr<const Mesh> makeRunwayMesh(const MeshSpec& s) {
    MeshBuilder b(s);
    const float hw = s.width * 0.5f, hl = s.length * 0.5f, y = kRunwayPaintLift;
    const Color& paint = s.markingColor;
    strip(b, -hw, hw, -hl, hl, 0, s.color);

    strip(b, -hw, -hw + s.edgeLineWidth, -hl, hl, y, paint);
    strip(b, hw - s.edgeLineWidth, hw, -hl, hl, y, paint);

    const float margin = kRunwayEndMargin * s.length;
    if (s.thresholdBars > 0) {
        const float inner = hw - 2 * s.edgeLineWidth;
        // Bars and the gaps between them are equally wide, so n bars take 2n − 1 slots. With 4
        // bars and inner = 14, each slot is 4 wide, the bars start at −14, −6, 2 and 10, and the
        // last ends at 14.
        const float bar = 2 * inner / float(2 * s.thresholdBars - 1);
        for (int i = 0; i < s.thresholdBars; ++i) {
            const float x0 = -inner + float(2 * i) * bar;
            for (float end : {-1.0f, 1.0f}) {
                // At the −z end zb is greater than za, at the +z end smaller; min and max keep the
                // quad's corner order, and so its winding, the same at both.
                const float za = end * (hl - margin), zb = end * (hl - margin - s.thresholdLength);
                strip(b, x0, x0 + bar, std::min(za, zb), std::max(za, zb), y, paint);
            }
        }
    }

    const float first = -hl + margin + s.thresholdLength + s.dashGap;
    const float hl2 = s.lineWidth * 0.5f;
    // Only whole dashes are laid. With first = −50, dashes of 30 and gaps of 20 they start at −50
    // and 0; one at 50 would end at 80, past the limit of 50.
    for (float z = first; z + s.dashLength <= -first; z += s.dashLength + s.dashGap)
        strip(b, -hl2, hl2, z, z + s.dashLength, y, paint);
    return b.finish();
}

}  // namespace sky
