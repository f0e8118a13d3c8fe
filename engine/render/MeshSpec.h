#pragma once
// The description of a procedural mesh, as written in scene files:
//   {"kind": "torus", "radius": 6, "tube": 0.6}
// Parameters not given take the kind's defaults. Every kind takes "color" (vertex colour).
//   box       size [x, y, z]                              centred on the origin
//   sphere    radius, segments (around), rings (pole to pole)
//   cylinder  radius, height, segments                    along y, centred
//   cone      radius, height, segments                    base at −height/2, tip at +height/2
//   torus     radius (to the tube's centre), tube, segments (around the ring), sides (around the tube)
//             the ring lies in the x-y plane, so an unturned ring is flown through along +z
//   plane     size [x, z], resolution (cells per side)    facing +y
//   terrain   size [x, z], resolution, height, seed, octaves, featureSize, persistence, lacunarity,
//             flatRadius, flatCenter [x, z], flatHeight, peakColor   heights 0..height, centred
//   runway    length (along z), width, dashLength, dashGap, lineWidth, edgeLineWidth,
//             thresholdLength, thresholdBars, markingColor            lies on y = 0, centred
#include <string>

#include "engine/core/FieldCodec.h"

namespace sky {

enum class MeshKind { Box, Sphere, Cylinder, Cone, Torus, Plane, Terrain, Runway };

struct MeshSpec {
    MeshKind kind = MeshKind::Box;
    Color color{1, 1, 1, 1};
    Vec3 boxSize{1, 1, 1};
    float radius = 0.5f;
    float height = 1;
    float tube = 0.25f;
    int segments = 24;
    int rings = 16;
    int sides = 12;
    Vec2 area{10, 10};  // "size" of planes and terrains
    int resolution = 1;
    int seed = 1;
    int octaves = 4;
    float featureSize = 100;
    float persistence = 0.5f;
    float lacunarity = 2;
    float flatRadius = 0;
    Vec2 flatCenter{0, 0};
    float flatHeight = 0;
    Color peakColor{1, 1, 1, 1};
    float length = 400;
    float width = 30;
    float dashLength = 12;
    float dashGap = 8;
    float lineWidth = 0.9f;
    float edgeLineWidth = 0.9f;
    float thresholdLength = 30;
    int thresholdBars = 8;
    Color markingColor{1, 1, 1, 1};
};

/// Reads a mesh description; an error text naming the parameter ("sphere mesh \"radius\": must be
/// above 0"), empty when fine. On error `out` is unchanged.
std::string parseMeshSpec(const Json& j, MeshSpec& out);
/// A description of that kind with every parameter at its default, for building meshes in code.
MeshSpec meshSpecDefaults(MeshKind kind);
/// Every parameter of the kind, defaults included: the same description in a canonical form.
Json meshSpecToJson(const MeshSpec& spec);
const char* meshKindName(MeshKind kind);

}  // namespace sky
