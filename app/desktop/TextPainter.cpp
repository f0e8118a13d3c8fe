/*
 * Breaks text into lines and turns each visible glyph into a textured quad. Measuring and painting
 * both walk the text through forEachLine(), which calls nextLine() repeatedly, so they agree on
 * where lines break. paintText() measures the whole block first, because vertical alignment needs
 * its height before the first line can be placed.
 */
#include "app/desktop/TextPainter.h"

#include <algorithm>

#include "app/desktop/FlatBatch.h"
#include "app/desktop/GlyphAtlas.h"

namespace sky {
namespace {

// Byte offsets into the text: [begin, end) is drawn, and `next` is where the following line
// starts, past the newline or space that caused the break.
struct Line {
    std::size_t begin = 0, end = 0, next = 0;
    float width = 0;
};

// The line starting at `begin`: up to a '\n', or to the last space before `maxWidth` (a single
// word wider than the box stays whole).
Line nextLine(const GlyphAtlas& atlas, std::string_view text, std::size_t begin, float size, float maxWidth) {
    Line line{begin, begin, begin, 0};
    float width = 0;
    std::size_t lastSpace = std::string_view::npos;
    float widthAtSpace = 0;
    std::size_t i = begin;
    while (i < text.size()) {
        if (text[i] == '\n') {
            line.end = i;
            line.next = i + 1;
            line.width = width;
            return line;
        }
        const std::size_t at = i;
        const std::uint32_t cp = nextCodePoint(text, i);
        const float advance = atlas.glyph(cp, size, nullptr);
        // A space never causes a break itself; the next word does, and the line then ends before
        // the last space. With glyphs 10 wide and maxWidth 50, "ab cde" reaches 60 at 'e', so the
        // line is "ab" with width 20 and the next starts at 'c'.
        if (maxWidth > 0 && width + advance > maxWidth && lastSpace != std::string_view::npos && cp != ' ') {
            line.end = lastSpace;
            line.next = lastSpace + 1;
            line.width = widthAtSpace;
            return line;
        }
        if (cp == ' ') {
            lastSpace = at;
            widthAtSpace = width;
        }
        width += advance;
    }
    line.end = line.next = text.size();
    line.width = width;
    return line;
}

template <typename Visit>
void forEachLine(const GlyphAtlas& atlas, std::string_view text, float size, const TextBox& box,
                 Visit visit) {
    // Zero turns wrapping off in nextLine(), so a box without width does not wrap either.
    const float maxWidth = box.wrap ? box.width : 0;
    std::size_t at = 0;
    int index = 0;
    // The body runs before the test, so empty text still counts as one line. A newline at the very
    // end adds no further line.
    do {
        const Line line = nextLine(atlas, text, at, size, maxWidth);
        visit(line, index++);
        at = line.next;
    } while (at < text.size());
}

}  // namespace

// Gives the widest line and the line count times the line height, so empty text measures one line
// high.
glm::vec2 measureText(const GlyphAtlas& atlas, std::string_view text, float size, const TextBox& box) {
    float width = 0;
    int lines = 0;
    forEachLine(atlas, text, size, box, [&](const Line& line, int) {
        width = std::max(width, line.width);
        ++lines;
    });
    return {width, float(lines) * atlas.lineHeight(size)};
}

void paintText(FlatBatch& batch, const GlyphAtlas& atlas, std::string_view text, float size,
               const TextBox& box, const Color& color, const glm::mat4& toTarget) {
    if (text.empty() || size <= 0) return;
    const float blockHeight = measureText(atlas, text, size, box).y;
    float top = box.y;
    // A block taller than the box gets a negative offset and sticks out equally above and below;
    // one 40 high in a box of 100 starts 30 down.
    if (box.row == 1) top += (box.height - blockHeight) * 0.5f;
    if (box.row == 2) top += box.height - blockHeight;
    const float lineHeight = atlas.lineHeight(size);
    const float ascent = atlas.ascent(size);
    forEachLine(atlas, text, size, box, [&](const Line& line, int index) {
        float pen = box.x;
        if (box.column == 1) pen += (box.width - line.width) * 0.5f;
        if (box.column == 2) pen += box.width - line.width;
        const float baseline = top + float(index) * lineHeight + ascent;
        for (std::size_t i = line.begin; i < line.end;) {
            GlyphBox g;
            const float advance = atlas.glyph(nextCodePoint(text, i), size, &g);
            // Glyphs without width, such as a space, add no quad but still move the pen.
            if (g.x1 > g.x0) {
                const float x0 = pen + g.x0, x1 = pen + g.x1, y0 = baseline + g.y0, y1 = baseline + g.y1;
                const glm::vec3 corners[4] = {glm::vec3(toTarget * glm::vec4(x0, y0, 0, 1)),
                                              glm::vec3(toTarget * glm::vec4(x1, y0, 0, 1)),
                                              glm::vec3(toTarget * glm::vec4(x1, y1, 0, 1)),
                                              glm::vec3(toTarget * glm::vec4(x0, y1, 0, 1))};
                // Listed in the same corner order as `corners`, since the quad pairs them by
                // index.
                const glm::vec2 uv[4] = {{g.s0, g.t0}, {g.s1, g.t0}, {g.s1, g.t1}, {g.s0, g.t1}};
                batch.quad(atlas.texture(), corners, uv, color);
            }
            pen += advance;
        }
    });
}

}  // namespace sky
