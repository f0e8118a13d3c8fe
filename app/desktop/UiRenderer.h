#pragma once
// The UI pass: the shown graphics of every canvas in draw order (UiDrawList), as plain or pictured
// rectangles (images, with horizontal, vertical and radial fills) and aligned, wrapped labels, in
// their final colours (selectable tints give buttons and sliders their pressed and disabled looks).
// Images below a RectMask are cut to the mask's rect; labels are drawn whole.
// Each graphic is laid out first, then handed to the batch in the order UiDrawOrder gives.
#include <epoxy/gl.h>

#include <vector>

#include "app/desktop/FlatBatch.h"
#include "app/desktop/UiDrawOrder.h"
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
    void paintImage(FlatBatch& batch, const Image& image, GLuint texture, const UiDrawItem& item,
                    float screenHeight);
    /// Adds a convex polygon of the item (at most 4 corners), cut to its clip when it has one.
    void polygon(FlatBatch& batch, GLuint texture, const FlatVertex* corners, int count,
                 const UiDrawItem& item, float screenHeight);
    void paintText(FlatBatch& batch, const Text& text, const UiDrawItem& item, float screenHeight);

    void handOver(FlatBatch& batch);

    TextureCache& textures_;
    const GlyphAtlas& atlas_;
    std::vector<UiDrawItem> items_;
    FlatBatch laidOut_;
    std::vector<UiPiece> pieces_;
    std::vector<std::size_t> order_;
};

}  // namespace sky
