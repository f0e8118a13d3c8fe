#include "app/desktop/MeshCache.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/Mesh.h"

namespace sky {

MeshCache::~MeshCache() {
    for (auto& [mesh, e] : meshes_) {
        glDeleteBuffers(1, &e.vbo);
        glDeleteBuffers(1, &e.ibo);
        glDeleteVertexArrays(1, &e.mesh.vao);
    }
}

const GpuMesh& MeshCache::get(const Mesh& mesh) {
    auto it = meshes_.find(&mesh);
    if (it != meshes_.end()) return it->second.mesh;
    Entry e;
    glGenVertexArrays(1, &e.mesh.vao);
    glGenBuffers(1, &e.vbo);
    glGenBuffers(1, &e.ibo);
    glBindVertexArray(e.mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices().size_bytes()), mesh.vertices().data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices().size_bytes()), mesh.indices().data(),
                 GL_STATIC_DRAW);
    const auto stride = GLsizei(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    e.mesh.indexCount = GLsizei(mesh.indices().size());
    for (const Vertex& v : mesh.vertices()) e.mesh.minAlpha = std::min(e.mesh.minAlpha, v.color.a);
    return meshes_.emplace(&mesh, e).first->second.mesh;
}

}  // namespace sky
