/*
 * Turns a collider's fields and its transform's scale into a Bullet collision shape plus the
 * offset that places it. A ShapeKey records the values a shape depends on, so a later comparison
 * can tell whether it is out of date. checkShape names the first value that cannot be built, and
 * describeShapeProblem turns that answer into a message. buildShape repeats none of those checks,
 * so it needs a None from checkShape for the same collider, scale and onBody. The BuiltShape it
 * fills also owns the number arrays that terrain and triangle shapes go on reading, so they must
 * live as long as the shape.
 */
#include "engine/physics/ShapeFactory.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/TypeInfo.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace sky {
namespace {

constexpr int kMaxTerrainResolution = 4096;
constexpr float kThinPlane = 0.01f;  // thickness of a plane that moves with a body

// NaN fails, because every comparison with it is false. Infinity passes, so checkShape pairs this
// with isFinite for scales and box sizes.
bool positive(const Vec3& v) {
    return v.x > 0 && v.y > 0 && v.z > 0;
}
bool finite(float f) {
    return std::isfinite(f);
}
// Sizes take the magnitude of the scale, so a mirrored transform gives no negative extents.
// Centres and mesh vertices use the signed scale instead, because mirroring does move those.
Vec3 absScale(const Vec3& s) {
    return glm::abs(s);
}
float maxOf(const Vec3& v) {
    return std::max({v.x, v.y, v.z});
}

std::string text(const Vec3& v) {
    return fmt::format("[{}, {}, {}]", v.x, v.y, v.z);
}

// Prefers the name from the type information and falls back to the kind when the collider has
// none, so a message can always name a class.
const char* className(const Collider& c) {
    if (c.type()) return c.type()->name().c_str();
    switch (c.kind()) {
        case ColliderKind::Box:
            return "BoxCollider";
        case ColliderKind::Sphere:
            return "SphereCollider";
        case ColliderKind::Capsule:
            return "CapsuleCollider";
        case ColliderKind::Terrain:
            return "TerrainCollider";
        case ColliderKind::Mesh:
            return "MeshCollider";
    }
    return "Collider";
}

// The capsule's radius and height once scaled: the radius takes the larger scale across the axis.
void capsuleSize(const CapsuleCollider& c, const Vec3& s, float& radius, float& height) {
    // The two axes across are found by wrapping round: direction 1 (y) gives indices 2 and 0. With
    // scale (2, 3, 1), radius 0.5 and height 2 become radius 1 and height 6. The direction must be
    // 0 to 2, since it indexes the scale.
    const int d = c.direction;
    const float across = std::max(s[(d + 1) % 3], s[(d + 2) % 3]);
    radius = c.radius * across;
    height = c.height * s[d];
}

ShapeProblem checkTerrain(const TerrainCollider& t) {
    if (t.resolution < 1 || t.resolution > kMaxTerrainResolution) return ShapeProblem::Resolution;
    // Written as a negated "all good" test so that NaN is refused too. A y size of 0 is allowed
    // and gives flat ground.
    if (!(t.size.x > 0 && t.size.z > 0 && t.size.y >= 0 && finite(t.size.y))) return ShapeProblem::Size;
    // No samples at all is valid: buildTerrain then leaves every height at 0.
    if (!t.heights.empty()) {
        // The resolution counts cells, and samples sit on the cell corners, so resolution 2 needs
        // 3 × 3 = 9. The operands are widened before multiplying.
        const std::size_t points = std::size_t(t.resolution + 1) * std::size_t(t.resolution + 1);
        if (t.heights.size() != points) return ShapeProblem::Heights;
        for (float h : t.heights)
            if (!finite(h)) return ShapeProblem::Heights;
    }
    return ShapeProblem::None;
}

// The box and plane variants are built from the size alone, so their vertices and indices go
// unchecked. A plane has no thickness of its own, so its y size is ignored.
ShapeProblem checkMesh(const MeshCollider& m) {
    if (m.shape == MeshColliderShape::Box) return positive(m.size) ? ShapeProblem::None : ShapeProblem::Size;
    if (m.shape == MeshColliderShape::Plane)
        return m.size.x > 0 && m.size.z > 0 ? ShapeProblem::None : ShapeProblem::Size;
    for (const Vec3& v : m.vertices)
        if (!isFinite(v)) return ShapeProblem::Vertices;
    if (m.vertices.size() < 3) return ShapeProblem::Vertices;
    if (m.indices.empty() || m.indices.size() % 3 != 0) return ShapeProblem::Indices;
    // Bullet reads vertices through these indices without testing them, so each must fall inside
    // the vertex array.
    for (int i : m.indices)
        if (i < 0 || std::size_t(i) >= m.vertices.size()) return ShapeProblem::Indices;
    return ShapeProblem::None;
}

// A box whose rounded edges stay inside its faces, however thin it is.
std::unique_ptr<btCollisionShape> makeBox(const Vec3& halfExtents) {
    // Bullet takes the collision margin out of the half extents to get the inner box, which a
    // margin larger than the box would turn inside out. Capping it at a quarter of the smallest
    // half extent prevents that: 0.005 allows at most 0.00125.
    auto box = std::make_unique<btBoxShape>(toBt(halfExtents));
    const float smallest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
    box->setMargin(std::min(box->getMargin(), 0.25f * smallest));
    return box;
}

void buildTerrain(const TerrainCollider& t, const Vec3& s, BuiltShape& out) {
    const int points = t.resolution + 1;
    const float vertical = t.size.y * s.y;
    // The heightfield shape keeps a pointer to these samples instead of copying them. The vector
    // must not be resized or freed while the shape exists, and is therefore filled completely
    // before the shape is made.
    out.floats.assign(std::size_t(points) * std::size_t(points), 0.0f);
    for (std::size_t i = 0; i < t.heights.size(); ++i) out.floats[i] = t.heights[i] * vertical;
    // The range is taken after scaling, because it has to match the samples handed to Bullet.
    // Heights from 2 to 10 have their middle at 6, so the offset below raises the shape by 6.
    const auto [low, high] = std::minmax_element(out.floats.begin(), out.floats.end());
    const float minHeight = *low, maxHeight = *high;
    auto field = std::make_unique<btHeightfieldTerrainShape>(points, points, out.floats.data(), minHeight,
                                                             maxHeight, 1, false);
    // Bullet spaces the samples one unit apart, so x and z are scaled by the cell size: 100 units
    // over 50 cells gives 2. The y factor stays 1 because the samples already include the vertical
    // scale.
    field->setLocalScaling(
        btVector3(t.size.x * s.x / float(t.resolution), 1, t.size.z * s.z / float(t.resolution)));
    // Bullet puts the middle of the height range at the shape's origin.
    out.offset.setOrigin(btVector3(0, 0.5f * (minHeight + maxHeight), 0));
    out.shape = std::move(field);
    out.convex = false;
}

void buildMesh(const MeshCollider& m, const Vec3& signedScale, bool onBody, BuiltShape& out) {
    // Boxes and planes are symmetric about the origin, so the sign of the scale makes no
    // difference to them. Free-form vertices use signedScale below.
    const Vec3 s = absScale(signedScale);
    if (m.shape == MeshColliderShape::Box) {
        out.shape = makeBox(0.5f * m.size * s);
        out.minExtent = std::min({m.size.x * s.x, m.size.y * s.y, m.size.z * s.z});
        out.convex = true;
        return;
    }
    if (m.shape == MeshColliderShape::Plane) {
        const float hx = 0.5f * m.size.x * s.x, hz = 0.5f * m.size.z * s.z;
        // Bullet's triangle mesh shape is meant for static objects only, so a plane that moves
        // with a body becomes a thin box. Lowering it by half its thickness keeps the top face at
        // y = 0, with the box reaching down to -0.01.
        if (onBody) {
            out.shape = makeBox({hx, 0.5f * kThinPlane, hz});
            out.offset.setOrigin(btVector3(0, -0.5f * kThinPlane, 0));
            out.minExtent = kThinPlane;
            out.convex = true;
            return;
        }
        // Four corners in the xz plane, and two triangles wound so that their normals point to +y.
        // Changing the index order would turn the surface over.
        out.floats = {-hx, 0, -hz, hx, 0, -hz, hx, 0, hz, -hx, 0, hz};
        out.ints = {0, 2, 1, 0, 3, 2};
    } else {
        out.floats.clear();
        for (const Vec3& v : m.vertices) {
            const Vec3 p = v * signedScale;
            out.floats.insert(out.floats.end(), {p.x, p.y, p.z});
        }
        out.ints = m.indices;
        // On a body the mesh is replaced by its convex hull, so hollows and holes are filled and
        // the indices play no part. The hull copies its points, unlike the triangle mesh further
        // down.
        if (onBody) {
            auto hull = std::make_unique<btConvexHullShape>(out.floats.data(), int(m.vertices.size()),
                                                            int(3 * sizeof(float)));
            // Bullet adds a hull's margin outside its points, so any margin would make the body
            // larger than the mesh.
            hull->setMargin(0);
            btVector3 lo, hi;
            hull->getAabb(btTransform::getIdentity(), lo, hi);
            const btVector3 extent = hi - lo;
            // Measured along the local axes, so a thin plate lying at a slant reports more than
            // its real thickness.
            out.minExtent = std::min({extent.x(), extent.y(), extent.z()});
            out.shape = std::move(hull);
            out.convex = true;
            return;
        }
    }
    // Neither this array object nor the shape made from it copies the numbers: the shape points to
    // out.mesh, which points to out.ints and out.floats. All of them have to stay in place while
    // the shape is in use. Strides are in bytes.
    out.mesh = std::make_unique<btTriangleIndexVertexArray>(int(out.ints.size() / 3), out.ints.data(),
                                                            int(3 * sizeof(int)), int(out.floats.size() / 3),
                                                            out.floats.data(), int(3 * sizeof(float)));
    out.shape = std::make_unique<btBvhTriangleMeshShape>(out.mesh.get(), true);
    out.convex = false;
}

}  // namespace

// Terrain and mesh arrays enter the key as element counts and a version, not by content, which
// keeps it cheap to make. An edit that changes neither count nor version leaves the key equal. The
// trigger flag is included although buildShape does not read it.
ShapeKey shapeKeyOf(const Collider& c, const Vec3& scale) {
    ShapeKey k;
    k.kind = c.kind();
    k.scale = scale;
    k.trigger = c.isTrigger;
    switch (c.kind()) {
        case ColliderKind::Box: {
            const auto& b = static_cast<const BoxCollider&>(c);
            k.center = b.center;
            k.params = Vec4(b.size, 0);
            break;
        }
        case ColliderKind::Sphere: {
            const auto& sp = static_cast<const SphereCollider&>(c);
            k.center = sp.center;
            k.params.x = sp.radius;
            break;
        }
        case ColliderKind::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider&>(c);
            k.center = cap.center;
            k.params = {cap.radius, cap.height, 0, 0};
            k.variant = cap.direction;
            break;
        }
        case ColliderKind::Terrain: {
            const auto& t = static_cast<const TerrainCollider&>(c);
            k.params = Vec4(t.size, 0);
            k.resolution = t.resolution;
            k.count0 = t.heights.size();
            k.version = t.version();
            break;
        }
        case ColliderKind::Mesh: {
            const auto& m = static_cast<const MeshCollider&>(c);
            k.variant = int(m.shape);
            k.params = Vec4(m.size, 0);
            k.count0 = m.vertices.size();
            k.count1 = m.indices.size();
            k.version = m.version();
            break;
        }
    }
    return k;
}

// The fields shapeKeyOf fills for each kind; those it leaves at their defaults match already.
bool keepsShapeKey(const Collider& c, const ShapeKey& k) {
    // The scale is not compared, so a true result says nothing about it. A field added to
    // shapeKeyOf must be added here as well, or changes to it go unnoticed. A NaN in a compared
    // value never equals itself, so it reads as changed every time.
    if (c.kind() != k.kind || c.isTrigger != k.trigger) return false;
    switch (c.kind()) {
        case ColliderKind::Box: {
            const auto& b = static_cast<const BoxCollider&>(c);
            return b.center == k.center && Vec4(b.size, 0) == k.params;
        }
        case ColliderKind::Sphere: {
            const auto& sp = static_cast<const SphereCollider&>(c);
            return sp.center == k.center && sp.radius == k.params.x;
        }
        case ColliderKind::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider&>(c);
            return cap.center == k.center && Vec4(cap.radius, cap.height, 0, 0) == k.params &&
                   cap.direction == k.variant;
        }
        case ColliderKind::Terrain: {
            const auto& t = static_cast<const TerrainCollider&>(c);
            return Vec4(t.size, 0) == k.params && t.resolution == k.resolution &&
                   t.heights.size() == k.count0 && t.version() == k.version;
        }
        case ColliderKind::Mesh: {
            const auto& m = static_cast<const MeshCollider&>(c);
            return int(m.shape) == k.variant && Vec4(m.size, 0) == k.params &&
                   m.vertices.size() == k.count0 && m.indices.size() == k.count1 && m.version() == k.version;
        }
    }
    return false;
}

ShapeProblem checkShape(const Collider& c, const Vec3& signedScale, bool onBody) {
    const Vec3 s = absScale(signedScale);
    // Only the magnitude is tested, so a negative scale is accepted as mirroring, while zero, NaN
    // and infinity are refused on any axis, for every kind.
    if (!positive(s) || !isFinite(s)) return ShapeProblem::Scale;
    switch (c.kind()) {
        case ColliderKind::Box: {
            const auto& b = static_cast<const BoxCollider&>(c);
            if (!isFinite(b.center)) return ShapeProblem::Center;
            return positive(b.size) && isFinite(b.size) ? ShapeProblem::None : ShapeProblem::Size;
        }
        case ColliderKind::Sphere: {
            const auto& sp = static_cast<const SphereCollider&>(c);
            if (!isFinite(sp.center)) return ShapeProblem::Center;
            return sp.radius > 0 && finite(sp.radius) ? ShapeProblem::None : ShapeProblem::Radius;
        }
        case ColliderKind::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider&>(c);
            if (!isFinite(cap.center)) return ShapeProblem::Center;
            if (!(cap.radius > 0 && finite(cap.radius))) return ShapeProblem::Radius;
            // A height below twice the radius is not an error; buildShape then makes a capsule
            // with no cylinder, which is a sphere.
            if (!(cap.height > 0 && finite(cap.height))) return ShapeProblem::Height;
            if (cap.direction < 0 || cap.direction > 2) return ShapeProblem::Direction;
            return ShapeProblem::None;
        }
        case ColliderKind::Terrain:
            // Decided before the terrain's own values are looked at, because no setting could make
            // a heightfield movable. buildTerrain therefore needs no onBody argument.
            if (onBody) return ShapeProblem::TerrainOnBody;
            return checkTerrain(static_cast<const TerrainCollider&>(c));
        case ColliderKind::Mesh:
            return checkMesh(static_cast<const MeshCollider&>(c));
    }
    return ShapeProblem::None;
}

// The problem must come from checkShape for this same collider, because it decides which class the
// collider is cast to: Height, for instance, is reported for capsules only. Values are read again
// here, so the message shows them as they are now.
std::string describeShapeProblem(const Collider& c, const Vec3& scale, ShapeProblem p) {
    const std::string cls = className(c);
    switch (p) {
        case ShapeProblem::None:
            return {};
        case ShapeProblem::Scale:
            return fmt::format("Transform.scale must be non-zero and finite on every axis for {} (got {})",
                               cls, text(scale));
        case ShapeProblem::Center:
            return cls + ".center must be finite";
        case ShapeProblem::Size:
            if (c.kind() == ColliderKind::Box)
                return fmt::format("{}.size must be above 0 on every axis (got {})", cls,
                                   text(static_cast<const BoxCollider&>(c).size));
            if (c.kind() == ColliderKind::Terrain)
                return fmt::format("{}.size must be above 0 in x and z and at least 0 in y (got {})", cls,
                                   text(static_cast<const TerrainCollider&>(c).size));
            return fmt::format("{}.size must be above 0 on every axis the shape uses (got {})", cls,
                               text(static_cast<const MeshCollider&>(c).size));
        case ShapeProblem::Radius: {
            const float r = c.kind() == ColliderKind::Sphere ? static_cast<const SphereCollider&>(c).radius
                                                             : static_cast<const CapsuleCollider&>(c).radius;
            return fmt::format("{}.radius must be above 0 (got {})", cls, r);
        }
        case ShapeProblem::Height:
            return fmt::format("{}.height must be above 0 (got {})", cls,
                               static_cast<const CapsuleCollider&>(c).height);
        case ShapeProblem::Direction:
            return fmt::format("{}.direction must be 0 (x), 1 (y) or 2 (z) (got {})", cls,
                               static_cast<const CapsuleCollider&>(c).direction);
        case ShapeProblem::Resolution:
            return fmt::format("{}.resolution must be 1 to {} (got {})", cls, kMaxTerrainResolution,
                               static_cast<const TerrainCollider&>(c).resolution);
        case ShapeProblem::Heights: {
            const auto& t = static_cast<const TerrainCollider&>(c);
            // The product fits an int: Heights is reported only once the resolution has passed its
            // limit, and 4097 × 4097 is about 16.8 million.
            return fmt::format("{}.heights must hold (resolution + 1)² = {} finite samples, or none (got {})",
                               cls, (t.resolution + 1) * (t.resolution + 1), t.heights.size());
        }
        case ShapeProblem::Vertices:
            return cls + ".vertices must hold at least 3 finite points";
        case ShapeProblem::Indices:
            return cls + ".indices must hold three indices per triangle, each naming one of the vertices";
        case ShapeProblem::TerrainOnBody:
            return cls + " cannot move with a rigid body";
    }
    return {};
}

void buildShape(const Collider& c, const Vec3& signedScale, bool onBody, BuiltShape& out) {
    // Starting from an empty result clears the offset and arrays of an earlier build, which the
    // cases below set only in part. A shape held there before must no longer be in use.
    out = BuiltShape{};
    const Vec3 s = absScale(signedScale);
    switch (c.kind()) {
        case ColliderKind::Box: {
            const auto& b = static_cast<const BoxCollider&>(c);
            const Vec3 full = b.size * s;
            out.shape = makeBox(0.5f * full);
            // A centre of x = 1 under a scale of -2 lands at -2, while the box's width is still
            // doubled.
            out.offset.setOrigin(toBt(b.center * signedScale));
            out.minExtent = std::min({full.x, full.y, full.z});
            out.convex = true;
            break;
        }
        case ColliderKind::Sphere: {
            const auto& sp = static_cast<const SphereCollider&>(c);
            // A sphere cannot stretch, so the largest axis scale wins: radius 0.5 under (1, 3, 2)
            // becomes 1.5.
            const float r = sp.radius * maxOf(s);
            out.shape = std::make_unique<btSphereShape>(r);
            out.offset.setOrigin(toBt(sp.center * signedScale));
            out.minExtent = 2 * r;
            out.convex = true;
            break;
        }
        case ColliderKind::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider&>(c);
            float r = 0, h = 0;
            capsuleSize(cap, s, r, h);
            // Bullet's capsule length leaves out the two round caps, while the collider's height
            // includes them. Height 2 with radius 0.5 gives a cylinder of 1; height 1 with radius
            // 1 is clamped to 0 and ends up 2 tall.
            const float cylinder = std::max(0.0f, h - 2 * r);
            if (cap.direction == 0)
                out.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            else if (cap.direction == 2)
                out.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            else
                out.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            out.offset.setOrigin(toBt(cap.center * signedScale));
            // The diameter is the thinnest measure, as the length along the axis is never less.
            out.minExtent = 2 * r;
            out.convex = true;
            break;
        }
        case ColliderKind::Terrain:
            buildTerrain(static_cast<const TerrainCollider&>(c), s, out);
            break;
        case ColliderKind::Mesh:
            // Gets the signed scale, unlike terrain, so that free-form vertices are mirrored along
            // with the transform.
            buildMesh(static_cast<const MeshCollider&>(c), signedScale, onBody, out);
            break;
    }
}

}  // namespace sky
