/*
 * Lays out the UI's graphics as coloured triangles and passes them on in an order that needs fewer
 * state changes. paint() first collects everything in laidOut_, noting each graphic's vertex
 * range, bounds and texture as a piece; handOver() then sorts the pieces and copies their ranges
 * to the real batch. Item rectangles have y up while vertices have y down, so each step flips y
 * with the screen height. Images are cut to their clip after being turned.
 */
#include "app/desktop/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "app/desktop/FlatBatch.h"
#include "app/desktop/GlyphAtlas.h"
#include "app/desktop/PolygonClip.h"
#include "app/desktop/TextPainter.h"
#include "app/desktop/TextureCache.h"
#include "app/desktop/UiDrawOrder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace sky {
namespace {

constexpr float kPi = 3.14159265f;

// Screen pixels with y down, turned `degrees` counter-clockwise (as seen) about `centre`.
glm::mat4 turnedAbout(glm::vec2 centre, float degrees) {
    if (degrees == 0) return glm::mat4(1.0f);
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(centre, 0));
    // With y down, a positive angle would look clockwise, hence the minus. The matrices apply from
    // right to left: centre to the origin, turn, then back.
    m = glm::rotate(m, glm::radians(-degrees), glm::vec3(0, 0, 1));
    return glm::translate(m, glm::vec3(-centre, 0));
}

// The point where a ray from the centre of a half-size (hw, hh) box at `angle` leaves the box.
glm::vec2 edgePoint(float angle, float hw, float hh) {
    const float dx = std::cos(angle), dy = std::sin(angle);
    // A ray almost parallel to a side gets a huge distance, so the other side decides. For a 50 x
    // 20 half-size, angle 0 gives (50, 0) and 45 degrees gives (20, 20).
    const float tx = std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e30f;
    const float ty = std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e30f;
    const float t = std::min(tx, ty);
    return {dx * t, dy * t};
}

// Angles are measured with y up, counter-clockwise from the right.
float startAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Bottom:
            return -kPi / 2;
        case FillOrigin::Right:
            return 0;
        case FillOrigin::Top:
            return kPi / 2;
        case FillOrigin::Left:
            return kPi;
    }
    return 0;
}

}  // namespace

void UiRenderer::paint(FlatBatch& batch, float width, float height) {
    (void)width;
    UiDrawList::build(items_);
    laidOut_.clear();
    pieces_.clear();
    for (const UiDrawItem& item : items_) {
        if (item.color.a <= 0) continue;
        UiPiece piece;
        // Whatever this item adds to laidOut_ starts here; the range's length is known only after
        // painting.
        piece.first = laidOut_.vertices().size();
        if (auto* image = dynamic_cast<const Image*>(item.graphic)) {
            // A plain rectangle reads no texture: on a software renderer a texel per pixel of the panels
            // costs more than the draws it takes to keep them apart from the text. A picture with no
            // see-through texel in an opaque colour hides what is under it: no blending.
            const bool plain = image->sprite.empty();
            piece.texture = plain ? 0 : textures_.get(image->sprite);
            piece.opaque = item.color.a >= 1 && (plain || textures_.opaque(image->sprite));
            paintImage(laidOut_, *image, piece.texture, item, height);
        } else if (auto* text = dynamic_cast<const Text*>(item.graphic)) {
            piece.texture = atlas_.texture();
            paintText(laidOut_, *text, item, height);
        }
        const std::span<const FlatVertex> drawn = laidOut_.vertices().subspan(piece.first);
        // Nothing is drawn for an empty fill, an image clipped away entirely or blank text. Such
        // an item must not become a piece, as there is no first vertex to start the bounds from.
        if (drawn.empty()) continue;
        piece.count = drawn.size();
        piece.x0 = piece.x1 = drawn[0].x;
        piece.y0 = piece.y1 = drawn[0].y;
        for (const FlatVertex& v : drawn) {
            // Taken from the final vertices, so the bounds include turning and clipping.
            // uiDrawOrder() uses them to decide which pieces may pass each other.
            piece.x0 = std::min(piece.x0, v.x), piece.x1 = std::max(piece.x1, v.x);
            piece.y0 = std::min(piece.y0, v.y), piece.y1 = std::max(piece.y1, v.y);
        }
        pieces_.push_back(piece);
    }
    handOver(batch);
}

void UiRenderer::handOver(FlatBatch& batch) {
    uiDrawOrder(pieces_, order_);
    const std::span<const FlatVertex> all = laidOut_.vertices();
    // Only the indices are sorted, so each piece's range still points at its own vertices.
    // laidOut_ can be cleared only after the last append.
    for (const std::size_t i : order_) {
        const UiPiece& p = pieces_[i];
        batch.append(p.texture, p.opaque, all.subspan(p.first, p.count));
    }
    laidOut_.clear();
}

void UiRenderer::paintImage(FlatBatch& batch, const Image& image, GLuint texture, const UiDrawItem& item,
                            float screenHeight) {
    const bool plain = texture == 0;  // no texture coordinates to follow
    const UiRect& full = item.rect;
    const glm::vec2 centre{full.x + full.width * 0.5f, screenHeight - (full.y + full.height * 0.5f)};
    const glm::mat4 turn = turnedAbout(centre, item.rotation);
    // Texture coordinates follow the position inside the full rect, so a fill crops the picture.
    auto vertex = [&](float x, float yUp) {
        // The turn moves only the position; s and t come from the unturned point, so the picture
        // turns with its rectangle.
        const glm::vec4 p = turn * glm::vec4(x, screenHeight - yUp, 0, 1);
        float s = full.width > 0 ? (x - full.x) / full.width : 0;
        float t = full.height > 0 ? (yUp - full.y) / full.height : 0;
        if (plain) s = t = 0;
        return FlatVertex{p.x, p.y, 0, s, t, item.color.r, item.color.g, item.color.b, item.color.a};
    };
    if (image.type == ImageType::Filled && image.fillMethod == FillMethod::Radial360) {
        const float amount = image.fillAmount();
        if (amount <= 0) return;
        // A full turn takes 96 slices of 3.75 degrees, and a quarter fill takes 24.
        const int steps = std::max(1, int(std::ceil(96 * amount)));
        // Angles grow counter-clockwise, so a clockwise fill sweeps negative.
        const float sweep = 2 * kPi * amount * (image.fillClockwise ? -1.0f : 1.0f);
        const float a0 = startAngle(image.fillOrigin);
        const float cx = full.x + full.width * 0.5f, cy = full.y + full.height * 0.5f;
        const FlatVertex c = vertex(cx, cy);
        glm::vec2 prev = edgePoint(a0, full.width * 0.5f, full.height * 0.5f);
        for (int i = 1; i <= steps; ++i) {
            const glm::vec2 next =
                edgePoint(a0 + sweep * float(i) / float(steps), full.width * 0.5f, full.height * 0.5f);
            const FlatVertex slice[3] = {c, vertex(cx + prev.x, cy + prev.y),
                                         vertex(cx + next.x, cy + next.y)};
            // Each slice is cut separately because polygon() needs a convex shape, which a fill of
            // more than half a turn is not.
            polygon(batch, texture, slice, 3, item, screenHeight);
            prev = next;
        }
        return;
    }
    // vertex() still measures against `full`: if the left half is filled, s runs from 0 to 0.5 and
    // the picture is cropped, not squeezed.
    const UiRect r = image.filledPart(full);
    if (r.width <= 0 || r.height <= 0) return;
    const FlatVertex corners[4] = {vertex(r.x, r.y + r.height), vertex(r.x + r.width, r.y + r.height),
                                   vertex(r.x + r.width, r.y), vertex(r.x, r.y)};
    polygon(batch, texture, corners, 4, item, screenHeight);
}

void UiRenderer::polygon(FlatBatch& batch, GLuint texture, const FlatVertex* corners, int count,
                         const UiDrawItem& item, float screenHeight) {
    FlatVertex cut[kMaxClipOutput];
    if (item.clipped) {
        const UiRect& k = item.clip;
        // The clip's upper edge becomes the smaller y: on a screen 600 high, a clip at y 100 with
        // height 50 spans 450 to 500.
        count = clipToRect(corners, count, k.x, screenHeight - (k.y + k.height), k.x + k.width,
                           screenHeight - k.y, cut);
        corners = cut;
    }
    // A fan from the first corner: five corners after clipping make three triangles, and fewer
    // than three make none.
    for (int i = 1; i + 1 < count; ++i) batch.triangle(texture, corners[0], corners[i], corners[i + 1]);
}

void UiRenderer::paintText(FlatBatch& batch, const Text& text, const UiDrawItem& item, float screenHeight) {
    if (text.text.empty()) return;
    const float scale = item.canvas ? item.canvas->scale() : 1.0f;
    const UiRect& r = item.rect;
    TextBox box;
    box.x = r.x;
    box.y = screenHeight - (r.y + r.height);
    box.width = r.width;
    box.height = r.height;
    // The alignment counts along rows of three, so value 5 means column 2 and row 1: right,
    // middle.
    box.column = int(text.alignment) % 3;
    box.row = int(text.alignment) / 3;
    const glm::vec2 centre{box.x + box.width * 0.5f, box.y + box.height * 0.5f};
    // The qualifier is needed because the member function of the same name hides the free one. The
    // font size is multiplied by the canvas scale, while the rectangle is used as it comes.
    sky::paintText(batch, atlas_, text.text, float(text.fontSize) * scale, box, item.color,
                   turnedAbout(centre, item.rotation));
}

}  // namespace sky
