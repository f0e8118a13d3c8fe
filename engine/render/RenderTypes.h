#pragma once

namespace sky {

/// Registers Camera, MeshRenderer, Light, SpriteRenderer, ParticleSystem, TextMesh, SmoothFollow and
/// SmoothLookAt with the type registry. Calling it again does nothing.
void registerRenderTypes();

}  // namespace sky
