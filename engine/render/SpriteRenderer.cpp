/*
 * Keeps every living sprite renderer in a shared instance list, from constructor to destructor, so
 * a renderer can walk them through all() without searching the scene. Also names the fields that
 * scene data may set.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/InstanceList.h"

namespace sky {

SpriteRenderer::SpriteRenderer() {
    InstanceList<SpriteRenderer>::add(this);
}
SpriteRenderer::~SpriteRenderer() {
    InstanceList<SpriteRenderer>::remove(this);
}
std::span<SpriteRenderer* const> SpriteRenderer::all() {
    return InstanceList<SpriteRenderer>::all();
}

void SpriteRenderer::registerType() {
    // The enabled flag is private, so it is registered through its getter and setter.
    TypeRegistry::add<SpriteRenderer>("SpriteRenderer")
        .property("enabled", &SpriteRenderer::enabled, &SpriteRenderer::setEnabled)
        .field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("size", &SpriteRenderer::size)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("sortingOrder", &SpriteRenderer::sortingOrder);
}

}  // namespace sky
