#pragma once
// Collects vertices and triangles for the mesh generators and keeps every triangle facing out.
#include <cstdint>
#include <memory>

#include "engine/render/Mesh.h"

namespace sky {

class MeshBuilder {
  public:
    explicit MeshBuilder(const MeshSpec& spec);

    void reserve(std::size_t vertices, std::size_t indices);
    std::uint32_t vertex(const Vec3& position, const Vec3& normal, const Color& color);
    std::uint32_t vertex(const Vec3& position, const Vec3& normal) {
        return vertex(position, normal, spec_.color);
    }
    /// A triangle wound so that it faces along `outward`.
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vec3& outward);
    /// A triangle facing along the average of its vertex normals.
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// A flat four-cornered face (corners in order around it) facing along `normal`.
    void quad(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& normal,
              const Color& color);
    void setHeightGrid(HeightGrid grid);

    std::size_t vertexCount() const { return mesh_->vertices_.size(); }
    /// The finished mesh, bounds computed.
    std::shared_ptr<const Mesh> finish();

  private:
    const MeshSpec spec_;
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace sky
