/*
 * Registers the render component types with the type registry, at most once per process however
 * often it is called.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SmoothFollow.h"
#include "engine/render/SmoothLookAt.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace sky {

void registerRenderTypes() {
    // A function's static is initialised on the first call only, and the language makes concurrent
    // first callers wait, so the lambda's registrations do not repeat.
    static const bool done = [] {
        Camera::registerType();
        MeshRenderer::registerType();
        Light::registerType();
        SpriteRenderer::registerType();
        ParticleSystem::registerType();
        TextMesh::registerType();
        SmoothFollow::registerType();
        SmoothLookAt::registerType();
        return true;
    }();
    (void)done;
}

}  // namespace sky
