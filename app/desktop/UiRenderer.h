#pragma once
// The UI pass: the shown graphics of every canvas in draw order (UiDrawList), as plain or pictured
// rectangles (images, with horizontal, vertical and radial fills) and aligned, wrapped labels, in
// their final colours (selectable tints give buttons and sliders their pressed and disabled looks).
// Images below a RectMask are cut to the mask's rect; labels are drawn whole.
// Each graphic is laid out first, then handed to the batch grouped by texture and blending where
// that keeps every pixel's order of drawing: a graphic is moved ahead of others only past ones it
// does not overlap. A software renderer pays far more for each change of program or blending than
// for the pixels of a small panel, and panels and their labels otherwise alternate.
#include <epoxy/gl.h>

#include <vector>

#include "app/desktop/FlatBatch.h"
#include "engine/ui/UiDrawList.h"

namespace sky {

class GlyphAtlas;
class Image;
class Text;
class TextureCache;

class UiRenderer {
  public:
    UiRenderer(TextureCache& textures, const GlyphAtlas& atlas) : textures_(textures), atlas_(atlas) {}
    /// Adds the UI of a screen `width` × `height` pixels to `batch` (screen pixels, y down).
    void paint(FlatBatch& batch, float width, float height);

  private:
    void paintImage(FlatBatch& batch, const Image& image, const UiDrawItem& item, float screenHeight);
    /// Adds a convex polygon of the item (at most 4 corners), cut to its clip when it has one.
    void polygon(FlatBatch& batch, GLuint texture, bool opaqueTexture, const FlatVertex* corners, int count,
                 const UiDrawItem& item, float screenHeight);
    void paintText(FlatBatch& batch, const Text& text, const UiDrawItem& item, float screenHeight);

    /// One graphic's triangles in `laidOut_`, their screen bounds and what they draw with.
    struct Piece {
        std::size_t first = 0, count = 0;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        GLuint texture = 0;
        bool opaque = false;
        int layer = 0;
    };
    void handOver(FlatBatch& batch);

    TextureCache& textures_;
    const GlyphAtlas& atlas_;
    std::vector<UiDrawItem> items_;
    FlatBatch laidOut_;
    std::vector<Piece> pieces_;
    std::vector<std::size_t> order_;
};

}  // namespace sky
