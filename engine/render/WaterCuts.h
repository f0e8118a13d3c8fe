#pragma once
// The cut meshes (WaterCut) of the seas and islands being drawn: each pair of a plane and a terrain
// is cut once, when first seen, and kept for the run, since a renderer may keep buffers by mesh. A
// pair that moves is drawn uncut from then on rather than cut again every frame.
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/RenderScene.h"
#include "engine/render/WaterCut.h"

namespace sky {

class WaterCuts {
  public:
    WaterCuts();
    /// Finds this frame's pairs among `meshes`; `opaque(draw)` tells whether a plane hides what is under it.
    void update(std::span<const MeshDraw> meshes, const std::function<bool(const MeshDraw&)>& opaque);
    /// The mesh to draw for one of this frame's draws: its cut, or its own mesh.
    const Mesh* meshFor(const MeshDraw& draw) const;
    std::size_t cutCount() const { return pairs_.size(); }

  private:
    struct Pair {
        const Mesh* plane;
        glm::mat4 planeWorld;
        const Mesh* terrain;
        glm::mat4 terrainWorld;
        bool opaque;
        bool moved = false;
        WaterCut cut;
    };
    struct Use {
        const Mesh* mesh;
        glm::mat4 world;
        const Mesh* drawn;
    };
    /// The pair for these draws, cut on first sight; null when it moves or there are too many.
    const Pair* pairFor(const MeshDraw& plane, const MeshDraw& terrain, bool opaque);
    void use(const MeshDraw& draw, const std::shared_ptr<const Mesh>& cut);

    std::vector<Pair> pairs_;
    std::vector<Use> uses_;  // this frame's
};

}  // namespace sky
