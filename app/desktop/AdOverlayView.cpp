/*
 * Draws the simulated ad as a dimmed screen, a centred card with two lines of text and, once
 * closing is allowed, a button. closeButton holds the button's geometry for both painting and hit
 * testing, so both must pass it the same drawable size.
 */
#include "app/desktop/AdOverlayView.h"

#include <algorithm>
#include <glm/mat4x4.hpp>

#include "app/desktop/FlatBatch.h"
#include "app/desktop/GlyphAtlas.h"
#include "app/desktop/TextPainter.h"
#include "engine/platform/SimulatedAdNetwork.h"

namespace sky {

Rect AdOverlayView::closeButton(float width, float height) {
    // For 1280 by 720 the side is 57.6, placed at x = 1208, y = 14.4, a quarter side from the top
    // and right edges. Small screens keep 48 pixels.
    const float side = std::max(48.0f, std::min(width, height) * 0.08f);
    return {width - side * 1.25f, side * 0.25f, side, side};
}

void AdOverlayView::paint(FlatBatch& batch, const GlyphAtlas& atlas, const AdOverlay& overlay, float width,
                          float height) {
    if (overlay.kind == AdOverlayKind::None) return;
    const GLuint tex = atlas.texture();
    const float ws = atlas.whiteS(), wt = atlas.whiteT();
    // Both texture corners are the atlas's white point, so plain fills use the same texture as the
    // text.
    auto solid = [&](float x, float y, float w, float h, Color c) {
        batch.rect(tex, x, y, w, h, c, ws, wt, ws, wt);
    };
    solid(0, 0, width, height, {0, 0, 0, 0.85f});
    const float cw = width * 0.6f, ch = height * 0.5f;
    const float cx = (width - cw) * 0.5f, cy = (height - ch) * 0.5f;
    solid(cx, cy, cw, ch, {0.95f, 0.95f, 0.92f, 1});
    TextBox box{cx, cy, cw, ch * 0.5f, 1, 1, true};
    const float size = std::max(18.0f, height * 0.05f);
    paintText(batch, atlas, overlay.kind == AdOverlayKind::Rewarded ? "Rewarded ad" : "Advertisement", size,
              box, {0.1f, 0.1f, 0.15f, 1}, glm::mat4(1.0f));
    // The title has the card's upper half; the same box moves down for the ad unit name.
    box.y = cy + ch * 0.5f;
    paintText(batch, atlas, overlay.adUnit, size * 0.5f, box, {0.3f, 0.3f, 0.35f, 1}, glm::mat4(1.0f));
    if (!overlay.closable) return;
    const Rect b = closeButton(width, height);
    solid(b.x, b.y, b.width, b.height, {0.9f, 0.9f, 0.9f, 1});
    TextBox cross{b.x, b.y, b.width, b.height, 1, 1, false};
    paintText(batch, atlas, "X", b.height * 0.6f, cross, {0.1f, 0.1f, 0.1f, 1}, glm::mat4(1.0f));
}

}  // namespace sky
