/*
 * Packs a font's glyphs into one coverage picture and answers layout questions from the metrics
 * stored beside it. bake() fills the glyph table, the line metrics and the pixels without touching
 * the GL, so text can be measured from then on; upload() turns the pixels into the texture and
 * frees them. Text passes through nextCodePoint(), then slotOf(), to reach its baked glyph.
 */
#include "app/desktop/GlyphAtlas.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include "app/desktop/TextureCache.h"

namespace sky {
namespace {

constexpr int kAtlasWidth = 1024;
constexpr int kAtlasHeight = 512;
constexpr int kWhite = 4;  // side of the white block, bottom-right corner

}  // namespace

std::uint32_t nextCodePoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return std::uint8_t(text[k]); };
    const std::uint8_t b = byte(i);
    int extra = 0;
    std::uint32_t cp = 0;
    if (b < 0x80) {
        ++i;
        return b;
    }
    if ((b & 0xE0) == 0xC0)
        extra = 1, cp = b & 0x1F;
    else if ((b & 0xF0) == 0xE0)
        extra = 2, cp = b & 0x0F;
    else if ((b & 0xF8) == 0xF0)
        extra = 3, cp = b & 0x07;
    else {
        ++i;
        return '?';
    }
    // The sequence's last byte sits at i + extra; text cut short before it yields one '?' and ends
    // the walk instead of reading past the view.
    if (i + std::size_t(extra) >= text.size()) {
        i = text.size();
        return '?';
    }
    for (int k = 1; k <= extra; ++k) {
        // Skips the lead byte alone, so a character right after a broken sequence survives: C3 41
        // reads as '?' and then 'A'.
        if ((byte(i + std::size_t(k)) & 0xC0) != 0x80) {
            ++i;
            return '?';
        }
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 << 6 | 0x29 =
        // 0xE9.
        cp = cp << 6 | (byte(i + std::size_t(k)) & 0x3F);
    }
    i += std::size_t(extra) + 1;
    return cp;
}

GlyphAtlas::~GlyphAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

// Latin-1 follows the 95 ASCII slots, so 0xE9 (233) takes 95 + 73 = 168; code points outside both
// ranges share the slot of '?'.
int GlyphAtlas::slotOf(std::uint32_t cp) const {
    if (cp >= 32 && cp < 127) return int(cp - 32);
    if (cp >= 160 && cp < 256) return 95 + int(cp - 160);
    return '?' - 32;
}

bool GlyphAtlas::load(const std::filesystem::path& fontFile, std::string& error) {
    if (!bake(fontFile, error)) return false;
    upload();
    return true;
}

void GlyphAtlas::upload() {
    // A repeated call finds no pixels and keeps the texture it has.
    if (pixels_.empty()) return;
    texture_ = makeTexture(width_, height_, pixels_.data());
    pixels_ = {};
}

bool GlyphAtlas::bake(const std::filesystem::path& fontFile, std::string& error) {
    std::ifstream in(fontFile, std::ios::binary);
    // info points into these bytes, so they have to outlive the metric reads below.
    std::vector<unsigned char> font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (font.empty() || !stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0))) {
        error = "cannot read the font " + fontFile.string();
        return false;
    }
    std::vector<unsigned char> alpha(std::size_t(kAtlasWidth) * kAtlasHeight, 0);
    stbtt_pack_context pack;
    // Holding back five rows guarantees room for the blank row and the white block even when the
    // packing area is full; the padding of 1 keeps neighbouring glyphs apart under filtering.
    stbtt_PackBegin(&pack, alpha.data(), kAtlasWidth, kAtlasHeight - kWhite - 1, kAtlasWidth, 1, nullptr);
    std::array<stbtt_packedchar, 95 + 96> chars{};
    stbtt_pack_range ranges[2] = {};
    ranges[0].font_size = kBakeSize;
    ranges[0].first_unicode_codepoint_in_range = 32;
    ranges[0].num_chars = 95;
    ranges[0].chardata_for_range = chars.data();
    ranges[1].font_size = kBakeSize;
    ranges[1].first_unicode_codepoint_in_range = 160;
    ranges[1].num_chars = 96;
    // Has to start at 95, where slotOf() looks for code point 160.
    ranges[1].chardata_for_range = chars.data() + 95;
    const int packed = stbtt_PackFontRanges(&pack, font.data(), 0, ranges, 2);
    stbtt_PackEnd(&pack);
    if (!packed) {
        error = "the glyphs of " + fontFile.string() + " do not fit the atlas";
        return false;
    }
    for (std::size_t i = 0; i < chars.size(); ++i)
        glyphs_[i] = {chars[i].x0,   chars[i].y0,   chars[i].x1,      chars[i].y1,
                      chars[i].xoff, chars[i].yoff, chars[i].xadvance};

    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&info, kBakeSize);
    // Stored per pixel of text size, so ascent() and lineHeight() only multiply. descent is
    // normally negative, so subtracting it adds the depth below the baseline.
    ascent_ = float(ascent) * scale / kBakeSize;
    lineScale_ = float(ascent - descent + gap) * scale / kBakeSize;

    // Only the rows the glyphs took are kept (most of the packing area stays empty), and below them
    // the white block, so plain rectangles can be drawn with the same texture.
    int usedRows = 0;
    for (const stbtt_packedchar& c : chars) usedRows = std::max(usedRows, int(c.y1));
    const int height = usedRows + 1 + kWhite;
    // The row stride stays the same, so resizing only cuts whole rows off the bottom.
    alpha.resize(std::size_t(kAtlasWidth) * std::size_t(height));
    for (int y = height - kWhite; y < height; ++y)
        for (int x = kAtlasWidth - kWhite; x < kAtlasWidth; ++x)
            alpha[std::size_t(y) * kAtlasWidth + std::size_t(x)] = 255;
    // Colour is white throughout and coverage goes into alpha, which lets the vertex colour tint
    // the text.
    pixels_.assign(alpha.size() * 4, 255);
    for (std::size_t i = 0; i < alpha.size(); ++i) pixels_[i * 4 + 3] = alpha[i];
    width_ = kAtlasWidth;
    height_ = height;
    // The middle of the block, two texels from its edges, so a filtered read meets only white.
    whiteS_ = (float(kAtlasWidth) - kWhite * 0.5f) / float(kAtlasWidth);
    whiteT_ = (float(height) - kWhite * 0.5f) / float(height);
    return true;
}

// Pixel measures scale with k, while atlas coordinates do not: at size 24, k is 0.5 and a glyph 20
// texels wide covers 10 pixels.
float GlyphAtlas::glyph(std::uint32_t codePoint, float size, GlyphBox* box) const {
    const Baked& g = glyphs_[std::size_t(slotOf(codePoint))];
    const float k = size / kBakeSize;
    if (box) {
        box->x0 = g.xoff * k;
        box->y0 = g.yoff * k;
        box->x1 = (g.xoff + float(g.x1 - g.x0)) * k;
        box->y1 = (g.yoff + float(g.y1 - g.y0)) * k;
        box->s0 = float(g.x0) / float(width_);
        box->s1 = float(g.x1) / float(width_);
        box->t0 = float(g.y0) / float(height_);
        box->t1 = float(g.y1) / float(height_);
    }
    return g.advance * k;
}

float GlyphAtlas::lineWidth(std::string_view utf8, float size) const {
    float width = 0;
    // nextCodePoint() moves i by at least one byte even on malformed text, so the loop ends.
    for (std::size_t i = 0; i < utf8.size();) width += glyph(nextCodePoint(utf8, i), size, nullptr);
    return width;
}

}  // namespace sky
