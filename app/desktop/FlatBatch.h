#pragma once
// Unlit textured triangles gathered over a pass and drawn in as few calls as the textures allow:
// the UI, the immediate-mode pass, the ad overlay, and the world's sprites, particles and text
// meshes; texture 0 draws plain colour. Storage is kept between frames, so steady frames allocate
// nothing.
#include <epoxy/gl.h>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <string>
#include <vector>

#include "app/desktop/FlatShaders.h"
#include "app/desktop/RenderStats.h"
#include "engine/core/Math.h"

namespace sky {

struct FlatVertex {
    float x, y, z;
    float s, t;
    float r, g, b, a;
};

class FlatBatch {
  public:
    FlatBatch() = default;
    ~FlatBatch();
    FlatBatch(const FlatBatch&) = delete;
    FlatBatch& operator=(const FlatBatch&) = delete;

    /// Needs a current GL context; `shaders`, built, outlives the batch.
    void init(const FlatShaders& shaders);
    /// Flushes count their draws into `stats` from now on.
    void countInto(RenderStats& stats) { stats_ = &stats; }
    void clear();
    /// Four corners in drawing order around the quad, with their texture coordinates; `opaqueTexture`:
    /// the texture has no see-through texels, so an opaque colour needs no blending.
    void quad(GLuint texture, const glm::vec3 (&corners)[4], const glm::vec2 (&uv)[4], const Color& color,
              bool opaqueTexture = false);
    /// A screen rectangle (x, y its top-left in pixels, y down) with a texture window.
    void rect(GLuint texture, float x, float y, float w, float h, const Color& color, float s0 = 0,
              float t0 = 0, float s1 = 1, float t1 = 1);
    /// One triangle (fans of radial fills, cut pictures); `opaqueTexture` as for quad().
    void triangle(GLuint texture, const FlatVertex& a, const FlatVertex& b, const FlatVertex& c,
                  bool opaqueTexture = false);
    /// Runs of one texture, in the order they draw, and whether each is drawn without blending.
    std::size_t runCount() const { return runs_.size(); }
    bool runBlends(std::size_t run) const { return !runs_[run].opaque; }
    /// Triangles already laid out (three vertices each) in one texture; they join the last run only
    /// when it has the same texture and the same need for blending.
    void append(GLuint texture, bool opaque, std::span<const FlatVertex> triangles);
    bool empty() const { return vertices_.empty(); }
    /// What was gathered since the last flush, six vertices per quad.
    std::span<const FlatVertex> vertices() const { return vertices_; }

    /// Draws everything gathered with `mvp` (alpha blended, no depth writes), then clears.
    void flush(const glm::mat4& mvp, bool depthTest);

  private:
    void begin(GLuint texture, bool opaque);

    struct Run {
        GLuint texture;
        GLsizei first, count;
        bool opaque;  // every vertex's colour and the texture: nothing to blend
    };
    const FlatShaders* shaders_ = nullptr;
    GLuint vao_ = 0, vbo_ = 0;
    std::size_t capacity_ = 0;  // vertices the GL buffer holds
    std::vector<FlatVertex> vertices_;
    std::vector<Run> runs_;
    RenderStats* stats_ = nullptr;
};

/// Pixels (origin top-left, y down) of a screen `width` × `height` to clip space.
glm::mat4 screenProjection(float width, float height);

}  // namespace sky
