#pragma once
// Pictures named by path under the content folder, decoded with stb_image and uploaded once. A
// picture that cannot be read is logged once and drawn as plain colour (the white texture). Each
// remembers whether any texel is below half alpha, so opaque ones are drawn without cutting out, and
// whether every texel is fully opaque, so a picture in an opaque colour is drawn without blending.
#include <epoxy/gl.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace sky {

class TextureCache {
  public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// Makes the white texture; needs a current GL context.
    void init();
    GLuint white() const { return white_; }
    /// The texture of a content path; the white one for an empty or unreadable path.
    GLuint get(std::string_view path) { return entry(path).id; }
    /// Whether the picture of `path` has texels below half alpha (loading it if need be).
    bool cutsOut(std::string_view path) { return entry(path).cutsOut; }
    /// Whether every texel of the picture of `path` is fully opaque (false for an unreadable one,
    /// which draws as the white texture).
    bool opaque(std::string_view path) { return entry(path).opaque; }

  private:
    struct Entry {
        GLuint id = 0;
        bool cutsOut = false;
        bool opaque = false;
    };
    const Entry& entry(std::string_view path);
    Entry load(const std::string& path);

    GLuint white_ = 0;
    Entry plain_;  // the white texture's
    std::unordered_map<std::string, Entry> byPath_;
};

/// An RGBA8 texture with linear filtering and clamped edges.
GLuint makeTexture(int width, int height, const unsigned char* rgba);

}  // namespace sky
