/*
 * Generators add vertices, join them by index into triangles, then call finish once to compute the
 * bounds and take the mesh. Winding is corrected as each triangle is added, so callers may list
 * corners in either order.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>

namespace sky {

MeshBuilder::MeshBuilder(const MeshSpec& spec) : spec_(spec), mesh_(std::make_shared<Mesh>()) {
    mesh_->spec_ = spec;
}

void MeshBuilder::reserve(std::size_t vertices, std::size_t indices) {
    mesh_->vertices_.reserve(vertices);
    mesh_->indices_.reserve(indices);
}

std::uint32_t MeshBuilder::vertex(const Vec3& position, const Vec3& normal, const Color& color) {
    // The normal must not have zero length, as it cannot be normalised.
    mesh_->vertices_.push_back({position, glm::normalize(normal), color});
    return std::uint32_t(mesh_->vertices_.size() - 1);
}

void MeshBuilder::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vec3& outward) {
    const auto& v = mesh_->vertices_;
    const Vec3 n = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    // For corners (0,0,0), (1,0,0), (0,0,1) the cross product is (0,-1,0); with outward (0,1,0)
    // the dot is -1, so the last two swap.
    if (glm::dot(n, outward) < 0) std::swap(b, c);
    mesh_->indices_.insert(mesh_->indices_.end(), {a, b, c});
}

void MeshBuilder::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& v = mesh_->vertices_;
    // The sum suffices, as only the sign of the dot product matters.
    triangle(a, b, c, v[a].normal + v[b].normal + v[c].normal);
}

void MeshBuilder::quad(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& normal,
                       const Color& color) {
    const std::uint32_t a = vertex(p0, normal, color), b = vertex(p1, normal, color);
    const std::uint32_t c = vertex(p2, normal, color), d = vertex(p3, normal, color);
    triangle(a, b, c, normal);
    triangle(a, c, d, normal);
}

void MeshBuilder::setHeightGrid(HeightGrid grid) {
    mesh_->grid_ = std::move(grid);
}

std::shared_ptr<const Mesh> MeshBuilder::finish() {
    Bounds& b = mesh_->bounds_;
    if (!mesh_->vertices_.empty()) {
        // Starting from a real vertex keeps the origin out of the bounds of a mesh that lies away
        // from it.
        b.min = b.max = mesh_->vertices_.front().position;
        for (const Vertex& v : mesh_->vertices_) {
            b.min = glm::min(b.min, v.position);
            b.max = glm::max(b.max, v.position);
        }
    }
    // Moves the mesh out and leaves the builder's pointer null, so the builder must not be used
    // afterwards.
    return std::move(mesh_);
}

}  // namespace sky
