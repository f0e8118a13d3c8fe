/*
 * Loads pictures on first use and keeps their textures and alpha facts by path. Every query goes
 * through entry(), which calls load() only for a path not seen before. init() must run first,
 * because empty and unreadable paths take the white texture's id as it is at that moment. Loading,
 * init() and destruction all need the GL context to be current.
 */
#include "app/desktop/TextureCache.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/scene/Content.h"

namespace sky {

GLuint makeTexture(int width, int height, const unsigned char* rgba) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // GL's default minifying filter expects mipmaps. None are uploaded here, so the texture would
    // be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

TextureCache::~TextureCache() {
    // Unreadable pictures share white_, which is deleted once, afterwards.
    for (auto& [path, e] : byPath_)
        if (e.id != white_) glDeleteTextures(1, &e.id);
    if (white_) glDeleteTextures(1, &white_);
}

void TextureCache::init() {
    const unsigned char pixels[16] = {255, 255, 255, 255, 255, 255, 255, 255,
                                      255, 255, 255, 255, 255, 255, 255, 255};
    white_ = makeTexture(2, 2, pixels);
    plain_ = {white_, false};
}

// Failed loads are stored too, so they are not retried. References stay valid as the map grows,
// since unordered_map does not move its elements. The shared static key limits calls to one thread
// at a time.
const TextureCache::Entry& TextureCache::entry(std::string_view path) {
    if (path.empty()) return plain_;
    // The key's storage is kept between calls, so looking up known pictures does not allocate.
    static std::string key;
    key.assign(path);
    auto it = byPath_.find(key);
    if (it != byPath_.end()) return it->second;
    return byPath_.emplace(key, load(key)).first->second;
}

TextureCache::Entry TextureCache::load(const std::string& path) {
    const std::filesystem::path file = Content::root() / path;
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds, so alpha is at every fourth byte.
    unsigned char* pixels = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        Log::error("RENDER: cannot read the picture \"" + path + "\"; drawn as plain colour");
        return {white_, false};
    }
    Entry e;
    const std::size_t texels = std::size_t(w) * std::size_t(h);
    std::uint8_t least = 255;
    // The lowest alpha settles both flags: 255 means opaque, below 128 means cut out, and a value
    // such as 200 sets neither.
    for (std::size_t i = 0; i < texels; ++i) least = std::min(least, pixels[i * 4 + 3]);
    e.cutsOut = least < 128;
    e.opaque = least == 255;
    // Pictures are stored top row first; the renderer's texture coordinates start at the bottom.
    const std::size_t row = std::size_t(w) * 4;
    // Swaps rows from the outside in. With an odd height the middle row stays put: for 5 rows, 0
    // and 4 swap, then 1 and 3.
    for (int y = 0; y < h / 2; ++y)
        for (std::size_t x = 0; x < row; ++x)
            std::swap(pixels[std::size_t(y) * row + x], pixels[std::size_t(h - 1 - y) * row + x]);
    e.id = makeTexture(w, h, pixels);
    stbi_image_free(pixels);
    return e;
}

}  // namespace sky
