#pragma once
// Internal: the objects of a scene written in the scene-file format.
#include <string>

#include "engine/core/FieldCodec.h"

namespace sky {

/// Every root of `sceneHandle` (creation order) with its children, components and fields.
/// Euler angles are written so that reading and writing them again gives the same numbers.
Json writeScene(int sceneHandle, const std::string& name);

}  // namespace sky
