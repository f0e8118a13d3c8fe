/*
 * Finds the seas and the grounds standing through them among a frame's draws and hands out their
 * cut meshes. update() has to run before meshFor(): it refills this frame's list of replacements,
 * taking the cuts from a store kept between frames. meshFor() looks a draw up in that list by mesh
 * and world matrix and falls back to the draw's own mesh.
 */
#include "engine/render/WaterCuts.h"

#include <algorithm>

#include "engine/render/Mesh.h"

namespace sky {
namespace {

// Far more than any scene holds; past it, new pairs are drawn uncut rather than kept without end.
constexpr std::size_t kMaxPairs = 32;

}  // namespace

WaterCuts::WaterCuts() {
    // pairFor stops at kMaxPairs, so this room lasts for the whole run and a Pair pointer it
    // returned is not moved by a later push.
    pairs_.reserve(kMaxPairs);
    uses_.reserve(8);
}

void WaterCuts::update(std::span<const MeshDraw> meshes, const std::function<bool(const MeshDraw&)>& opaque) {
    uses_.clear();
    for (const MeshDraw& plane : meshes) {
        if (!plane.mesh || plane.mesh->spec().kind != MeshKind::Plane) continue;
        bool planeOpaque = false, asked = false;
        for (const MeshDraw& terrain : meshes) {
            // A terrain already given a cut this frame is skipped, so a second sea does not cut it
            // again.
            if (!terrain.mesh || !terrain.mesh->isTerrain() || meshFor(terrain) != terrain.mesh) continue;
            if (!asked) planeOpaque = opaque(plane), asked = true;
            const Pair* pair = pairFor(plane, terrain, planeOpaque);
            // Ground wholly under an opaque sea leaves the sea uncut but still drops the ground.
            if (!pair || (!pair->cut.plane && !pair->cut.terrain)) continue;
            use(plane, pair->cut.plane);
            use(terrain, pair->cut.terrain);
            break;
        }
    }
}

const WaterCuts::Pair* WaterCuts::pairFor(const MeshDraw& plane, const MeshDraw& terrain, bool opaque) {
    for (Pair& p : pairs_) {
        if (p.plane != plane.mesh || p.terrain != terrain.mesh || p.opaque != opaque) continue;
        if (p.moved) return nullptr;
        if (p.planeWorld == plane.world && p.terrainWorld == terrain.world) return &p;
        // The mark stays set: a pair that returns to its first place is still drawn uncut.
        p.moved = true;
        return nullptr;
    }
    if (pairs_.size() >= kMaxPairs) return nullptr;
    pairs_.push_back({plane.mesh, plane.world, terrain.mesh, terrain.world, opaque, false,
                      cutWaterAndLand(*plane.mesh, plane.world, *terrain.mesh, terrain.world, opaque)});
    return &pairs_.back();
}

void WaterCuts::use(const MeshDraw& draw, const std::shared_ptr<const Mesh>& cut) {
    if (cut) uses_.push_back({draw.mesh, draw.world, cut.get()});
}

const Mesh* WaterCuts::meshFor(const MeshDraw& draw) const {
    for (const Use& u : uses_)
        if (u.mesh == draw.mesh && u.world == draw.world) return u.drawn;
    return draw.mesh;
}

}  // namespace sky
