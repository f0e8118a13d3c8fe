#pragma once
// Module-private: the Bullet shape of a collider, and the checks that come before building it.
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace sky {

/// Everything a collider's shape is built from; when it changes, the shape is built again.
struct ShapeKey {
    ColliderKind kind = ColliderKind::Box;
    int variant = 0;  // capsule direction, mesh collider shape
    Vec3 center{0, 0, 0};
    Vec3 scale{1, 1, 1};
    Vec4 params{0, 0, 0, 0};  // sizes, radius, height
    int resolution = 0;
    std::size_t count0 = 0;  // heights or vertices
    std::size_t count1 = 0;  // indices
    std::uint32_t version = 0;
    bool trigger = false;
    bool operator==(const ShapeKey&) const = default;
};

ShapeKey shapeKeyOf(const Collider& c, const Vec3& scale);
/// shapeKeyOf(c, k.scale) == k for a key shapeKeyOf made, without building one: the check every
/// still collider takes before each ray.
bool keepsShapeKey(const Collider& c, const ShapeKey& k);

enum class ShapeProblem {
    None,
    Size,
    Radius,
    Height,
    Direction,
    Center,
    Resolution,
    Heights,
    Vertices,
    Indices,
    Scale,
    TerrainOnBody,
};

/// Checks the collider's values against the object's scale; `onBody` when it moves with a rigid body.
ShapeProblem checkShape(const Collider& c, const Vec3& scale, bool onBody);
/// The error text for a problem, naming the field: "BoxCollider.size must be above 0 …".
std::string describeShapeProblem(const Collider& c, const Vec3& scale, ShapeProblem problem);

struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    // What the shape points into: height samples, or triangles.
    std::vector<float> floats;
    std::vector<int> ints;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
    /// From the object's pose to the shape's own frame (collider centre, terrain middle height).
    btTransform offset = btTransform::getIdentity();
    /// Smallest full extent, for deciding when motion needs a sweep.
    float minExtent = 0;
    bool convex = false;
};

/// Builds the shape of a collider that passed checkShape, with the object's scale baked in.
void buildShape(const Collider& c, const Vec3& scale, bool onBody, BuiltShape& out);

}  // namespace sky
