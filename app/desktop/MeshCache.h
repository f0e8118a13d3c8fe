#pragma once
// Procedural meshes in GL buffers, uploaded the first time each is drawn and kept for the run
// (meshes are immutable once built and shared through the mesh library), in the compact layout of
// GpuVertex.
#include <epoxy/gl.h>

#include <unordered_map>

namespace sky {

class Mesh;

struct GpuMesh {
    GLuint vao = 0;
    GLsizei indexCount = 0;
    GLenum indexType = GL_UNSIGNED_INT;
    float minAlpha = 1;  // of the vertex colours
};

class MeshCache {
  public:
    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    const GpuMesh& get(const Mesh& mesh);
    std::size_t size() const { return meshes_.size(); }

  private:
    struct Entry {
        GpuMesh mesh;
        GLuint vbo = 0, ibo = 0;
    };
    std::unordered_map<const Mesh*, Entry> meshes_;
};

}  // namespace sky
