/*
 * Gathers coloured and textured triangles on the CPU and draws them in one go. The adding calls
 * append vertices and extend the last run, a stretch that shares a texture, or open a new one;
 * flush() uploads the vertices, issues one draw call per run and empties the batch. Runs are never
 * reordered, so later pieces land over earlier ones. init() must come before the first flush that
 * has something to draw, and the shaders it is given must outlive the batch.
 */
#include "app/desktop/FlatBatch.h"

#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace sky {

// Puts the origin at the top left with y down: (0, 0) maps to (-1, 1) and (width, height) to (1,
// -1).
glm::mat4 screenProjection(float width, float height) {
    return glm::ortho(0.0f, width, height, 0.0f, -1.0f, 1.0f);
}

FlatBatch::~FlatBatch() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void FlatBatch::init(const FlatShaders& shaders) {
    shaders_ = &shaders;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = GLsizei(sizeof(FlatVertex));
    glEnableVertexAttribArray(0);
    // The vertex array remembers vbo_ by name with these layouts, so flush() can give the buffer
    // new storage without setting them again.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(FlatVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(FlatVertex, s)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(FlatVertex, r)));
    glBindVertexArray(0);
    // About what a busy HUD gathers in a frame; a bigger screen grows it once, in its first frames. Room
    // for thousands of quads kept a megabyte resident here and again in the GL buffer sized to match.
    vertices_.reserve(6 * 512);
    runs_.reserve(256);
}

void FlatBatch::clear() {
    vertices_.clear();
    runs_.clear();
}

// Must run before the vertices are added, since a new run starts at the current vertex count. A
// run stays opaque only while all its pieces are: one translucent quad makes the whole run blend.
void FlatBatch::begin(GLuint texture, bool opaque) {
    if (runs_.empty() || runs_.back().texture != texture)
        runs_.push_back({texture, GLsizei(vertices_.size()), 0, true});
    runs_.back().opaque = runs_.back().opaque && opaque;
}

void FlatBatch::quad(GLuint texture, const glm::vec3 (&p)[4], const glm::vec2 (&uv)[4], const Color& c,
                     bool opaqueTexture) {
    begin(texture, (texture == 0 || opaqueTexture) && c.a >= 1);
    auto v = [&](int i) { return FlatVertex{p[i].x, p[i].y, p[i].z, uv[i].x, uv[i].y, c.r, c.g, c.b, c.a}; };
    const FlatVertex a = v(0), b = v(1), cc = v(2), d = v(3);
    // Two triangles share the diagonal from corner 0 to corner 2, so the corners must go round the
    // edge in order.
    vertices_.insert(vertices_.end(), {a, b, cc, a, cc, d});
    runs_.back().count += 6;
}

void FlatBatch::rect(GLuint texture, float x, float y, float w, float h, const Color& color, float s0,
                     float t0, float s1, float t1) {
    const glm::vec3 corners[4] = {{x, y, 0}, {x + w, y, 0}, {x + w, y + h, 0}, {x, y + h, 0}};
    // t1 goes to the top edge and t0 to the bottom one, as y runs down the screen while t runs up.
    const glm::vec2 uv[4] = {{s0, t1}, {s1, t1}, {s1, t0}, {s0, t0}};
    quad(texture, corners, uv, color);
}

void FlatBatch::triangle(GLuint texture, const FlatVertex& a, const FlatVertex& b, const FlatVertex& c,
                         bool opaqueTexture) {
    begin(texture, (texture == 0 || opaqueTexture) && a.a >= 1 && b.a >= 1 && c.a >= 1);
    vertices_.insert(vertices_.end(), {a, b, c});
    runs_.back().count += 3;
}

// Unlike begin(), this also splits on opacity, so opaque triangles keep the cheaper path. 300
// opaque vertices followed by 30 translucent ones of the same texture, in an empty batch, give two
// runs: first 0 count 300, and first 300 count 30.
void FlatBatch::append(GLuint texture, bool opaque, std::span<const FlatVertex> triangles) {
    if (triangles.empty()) return;
    if (runs_.empty() || runs_.back().texture != texture || runs_.back().opaque != opaque)
        runs_.push_back({texture, GLsizei(vertices_.size()), 0, opaque});
    vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
    runs_.back().count += GLsizei(triangles.size());
}

void FlatBatch::flush(const glm::mat4& mvp, bool depthTest) {
    if (vertices_.empty()) return;
    shaders_->begin(glm::value_ptr(mvp));
    // Mirrors the shader in use, with the textured one taken as current after begin(), so the loop
    // switches only when a run needs the other.
    bool textured = true;
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    if (vertices_.size() > capacity_) {
        // Sized to the vector's capacity rather than its present size, so the buffer is
        // reallocated only when the vertices outgrow it; the reserve in init() makes the first
        // allocation at least 3072 vertices.
        capacity_ = vertices_.capacity();
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_ * sizeof(FlatVertex)), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vertices_.size() * sizeof(FlatVertex)), vertices_.data());
    glDisable(GL_CULL_FACE);
    if (depthTest)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    // Flat pieces may be hidden by depth already drawn but leave none of their own, so they cannot
    // hide each other or what follows.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    bool blending = true;
    for (const Run& run : runs_) {
        if ((run.texture != 0) != textured) {
            textured = run.texture != 0;
            if (textured)
                shaders_->useTextured();
            else
                shaders_->usePlain();
        }
        // Blending reads back every pixel it covers: skipped where nothing shows through.
        if (run.opaque == blending) {
            blending = !run.opaque;
            if (blending)
                glEnable(GL_BLEND);
            else
                glDisable(GL_BLEND);
        }
        if (textured) glBindTexture(GL_TEXTURE_2D, run.texture);
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
        if (stats_) stats_->draw(run.count / 3);
    }
    glBindVertexArray(0);
    // The last run may have left blending off. Depth writes must come back too, because a masked
    // depth buffer ignores glClear.
    glEnable(GL_BLEND);
    glDepthMask(GL_TRUE);
    clear();
}

}  // namespace sky
