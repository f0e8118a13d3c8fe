/*
 * Uploads a mesh into buffers of its own on the first request and answers later ones from a map
 * keyed by the mesh's address. A mesh therefore has to stay alive and unchanged while the cache
 * serves it. Both get() and the destructor need the GL context current.
 */
#include "app/desktop/MeshCache.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/desktop/GpuVertex.h"
#include "engine/render/Mesh.h"

namespace sky {

MeshCache::~MeshCache() {
    for (auto& [mesh, e] : meshes_) {
        glDeleteBuffers(1, &e.vbo);
        glDeleteBuffers(1, &e.ibo);
        glDeleteVertexArrays(1, &e.mesh.vao);
    }
}

// The returned reference survives later insertions, since an unordered_map does not move its
// elements when it rehashes.
const GpuMesh& MeshCache::get(const Mesh& mesh) {
    auto it = meshes_.find(&mesh);
    if (it != meshes_.end()) return it->second.mesh;
    Entry e;
    glGenVertexArrays(1, &e.mesh.vao);
    glGenBuffers(1, &e.vbo);
    glGenBuffers(1, &e.ibo);
    glBindVertexArray(e.mesh.vao);
    // The packed copies live only for the upload: a mesh is uploaded once, when first drawn.
    std::vector<GpuVertex> vertices;
    packVertices(mesh.vertices(), vertices);
    glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(GpuVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    // Bound while the vertex array is, which records it, so drawing needs only the vao.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
    // With 65536 vertices the highest index is 65535, which still fits.
    if (fitsShortIndices(vertices.size())) {
        const std::vector<std::uint16_t> shortIndices(mesh.indices().begin(), mesh.indices().end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(shortIndices.size() * sizeof(std::uint16_t)),
                     shortIndices.data(), GL_STATIC_DRAW);
        e.mesh.indexType = GL_UNSIGNED_SHORT;
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices().size_bytes()), mesh.indices().data(),
                     GL_STATIC_DRAW);
    }
    const auto stride = GLsizei(sizeof(GpuVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GpuVertex, position)));
    glEnableVertexAttribArray(1);
    // The packed format requires four components, although w is unused; normalizing turns 511 back
    // into 1.
    glVertexAttribPointer(1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_HALF_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GpuVertex, color)));
    // Unbound so that later index buffer or attribute calls cannot alter this mesh's vertex array.
    glBindVertexArray(0);
    e.mesh.indexCount = GLsizei(mesh.indices().size());
    // Starts from 1, so an empty mesh or one with larger alphas reports 1.
    for (const Vertex& v : mesh.vertices()) e.mesh.minAlpha = std::min(e.mesh.minAlpha, v.color.a);
    return meshes_.emplace(&mesh, e).first->second.mesh;
}

}  // namespace sky
