#pragma once
// A generated triangle mesh: vertices with position, unit normal and colour, and triangle indices.
// Triangles wind clockwise seen from the side their normal points to (the left-handed convention):
// cross(b − a, c − a) points along the normal. After the view matrix's z flip a GL renderer meets
// them as clockwise front faces (glFrontFace(GL_CW)).
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/HeightGrid.h"
#include "engine/render/MeshSpec.h"

namespace sky {

struct Vertex {
    Vec3 position{0, 0, 0};
    Vec3 normal{0, 1, 0};
    Color color{1, 1, 1, 1};
};

struct Bounds {
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};
    Vec3 size() const { return max - min; }
    Vec3 center() const { return (min + max) * 0.5f; }
};

class Mesh {
  public:
    const MeshSpec& spec() const { return spec_; }
    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const std::uint32_t> indices() const { return indices_; }
    std::size_t triangleCount() const { return indices_.size() / 3; }
    const Bounds& bounds() const { return bounds_; }

    bool isTerrain() const { return !grid_.empty(); }
    /// Terrain meshes: the sampled heights the triangles were built from; empty otherwise.
    const HeightGrid& heightGrid() const { return grid_; }
    /// Terrain meshes: the surface height under (x, z) in the mesh's own space, on its triangles;
    /// 0 for other meshes.
    float terrainHeightAt(float x, float z) const { return grid_.heightAt(x, z); }

  private:
    friend class MeshBuilder;
    MeshSpec spec_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    HeightGrid grid_;
};

}  // namespace sky
