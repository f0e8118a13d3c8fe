#pragma once
#include <memory>

#include "engine/render/Mesh.h"

namespace sky {

/// Unpainted length at each end of a runway before its threshold bars, as a share of the length.
constexpr float kRunwayEndMargin = 0.015f;
/// Height of the paint above the asphalt, enough to keep it from flickering through.
constexpr float kRunwayPaintLift = 0.02f;

/// A flat strip along z on y = 0 in `color`, with its markings in `markingColor` as faces lifted by
/// kRunwayPaintLift: an edge line along each side, `thresholdBars` bars across each end and a dashed
/// centre line between the two thresholds.
std::shared_ptr<const Mesh> makeRunwayMesh(const MeshSpec& spec);

}  // namespace sky
