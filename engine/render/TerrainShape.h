#pragma once
// The ground of a terrain description as a smooth function of (x, z): fractal gradient noise from
// the seed, scaled into 0..height, flattened to `flatHeight` within `flatRadius` of `flatCenter`
// (for runways) with a smooth blend over the same distance again beyond it. Integer hashing only,
// so a seed gives the same ground on every run.
#include "engine/render/HeightGrid.h"
#include "engine/render/MeshSpec.h"

namespace sky {

class TerrainShape {
  public:
    explicit TerrainShape(const MeshSpec& spec) : spec_(spec) {}

    /// Height of the smooth ground at (x, z), in 0..height (flattened parts excepted).
    float sample(float x, float z) const;
    /// The ground sampled on the description's grid.
    HeightGrid grid() const;

  private:
    float noise(float x, float z, int octave) const;

    MeshSpec spec_;
};

}  // namespace sky
