#pragma once
// Pictures named by path under the content folder, decoded with stb_image and uploaded once. A
// picture that cannot be read is logged once and drawn as plain colour (the white texture).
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
    GLuint get(std::string_view path);

  private:
    GLuint load(const std::string& path);

    GLuint white_ = 0;
    std::unordered_map<std::string, GLuint> byPath_;
};

/// An RGBA8 texture with linear filtering and clamped edges.
GLuint makeTexture(int width, int height, const unsigned char* rgba);

}  // namespace sky
