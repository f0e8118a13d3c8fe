#pragma once
// One font baked once into a glyph atlas with stb_truetype (printable ASCII and Latin-1), plus a
// white block, so text and plain rectangles share one texture. Text is laid out in pixels at any
// size by scaling the baked glyphs.
#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sky {

struct GlyphBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  ///< pixels from the pen, y down
    float s0 = 0, t0 = 0, s1 = 0, t1 = 0;  ///< atlas coordinates
};

class GlyphAtlas {
  public:
    GlyphAtlas() = default;
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// Bakes `fontFile` and uploads the atlas; false with a message naming the file.
    bool load(const std::filesystem::path& fontFile, std::string& error);
    /// The baking alone (no GL needed): glyph metrics for layout, pixels kept for upload().
    bool bake(const std::filesystem::path& fontFile, std::string& error);
    /// Uploads the baked pixels as the atlas texture and lets them go; needs a current GL context.
    void upload();
    GLuint texture() const { return texture_; }
    /// The atlas picture's size in pixels, once baked.
    int width() const { return width_; }
    int height() const { return height_; }
    /// Atlas coordinates inside the white block.
    float whiteS() const { return whiteS_; }
    float whiteT() const { return whiteT_; }

    /// Height of a line at `size` pixels, and the pen's drop from a line's top to its baseline.
    float lineHeight(float size) const { return size * lineScale_; }
    float ascent(float size) const { return size * ascent_; }
    /// Width of one line (no line breaks) at `size` pixels.
    float lineWidth(std::string_view utf8, float size) const;
    /// How far the pen moves for a code point; `box` (may be null) gets its picture at pen (0, 0).
    float glyph(std::uint32_t codePoint, float size, GlyphBox* box) const;

    static constexpr float kBakeSize = 48;

  private:
    struct Baked {
        std::uint16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        float xoff = 0, yoff = 0, advance = 0;
    };
    int slotOf(std::uint32_t codePoint) const;

    GLuint texture_ = 0;
    int width_ = 0, height_ = 0;
    float whiteS_ = 0, whiteT_ = 0;
    float ascent_ = 0.8f, lineScale_ = 1.2f;
    std::array<Baked, 95 + 96> glyphs_{};
    std::vector<unsigned char> pixels_;  // RGBA, between bake() and upload()
};

/// The next code point of UTF-8 text at `i` (advanced past it); malformed bytes read as '?'.
std::uint32_t nextCodePoint(std::string_view text, std::size_t& i);

}  // namespace sky
