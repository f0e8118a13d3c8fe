#pragma once
// The layout meshes take in GL buffers: the position as it is, the unit normal in 10 bits a component
// and the colour in half floats (colours above 1 stay as they are), 24 bytes where the mesh's own
// vertex takes 40; indices in 16 bits when the mesh has few enough vertices. A software renderer
// keeps these buffers in main memory, so their size is resident memory.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Mesh.h"

namespace sky {

struct GpuVertex {
    float position[3];
    std::uint32_t normal;  // signed normalized 2_10_10_10, w unused
    std::uint16_t color[4];
};

/// The nearest half float (round to nearest even; overflow to infinity, tiny values to zero or subnormals).
std::uint16_t toHalf(float value);
/// x, y, z of a unit vector to signed 10-bit fractions of 511 (packed as GL_INT_2_10_10_10_REV).
std::uint32_t packNormal(const Vec3& n);

void packVertices(std::span<const Vertex> in, std::vector<GpuVertex>& out);
/// Whether every index fits 16 bits.
bool fitsShortIndices(std::size_t vertexCount);

}  // namespace sky
