/*
 * Lists renderers in a shared instance list from constructor to destructor and works out the
 * values one is drawn with. A lookup asks the renderer's overrides first, then its material, and
 * ends at zero when there is neither.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/InstanceList.h"

namespace sky {

MeshRenderer::MeshRenderer() {
    InstanceList<MeshRenderer>::add(this);
}
MeshRenderer::~MeshRenderer() {
    InstanceList<MeshRenderer>::remove(this);
}
std::span<MeshRenderer* const> MeshRenderer::all() {
    return InstanceList<MeshRenderer>::all();
}

void MeshRenderer::registerType() {
    TypeRegistry::add<MeshRenderer>("MeshRenderer")
        .property("enabled", &MeshRenderer::enabled, &MeshRenderer::setEnabled)
        .field("mesh", &MeshRenderer::mesh_)
        .field("material", &MeshRenderer::material_);
}

Material* MeshRenderer::material() {
    if (!material_) return nullptr;
    // The flag makes the copy happen once: later calls return the same material until
    // setSharedMaterial resets it.
    if (!ownsMaterial_) {
        // A copy of this renderer starts out sharing this renderer's own material, as its shared one.
        auto own = std::make_shared<Material>(*material_.material);
        own->setPath({});
        material_.material = std::move(own);
        ownsMaterial_ = true;
    }
    return material_.get();
}

Color MeshRenderer::effectiveColor(PropertyId id) const {
    // An override stored as a float does not answer a colour lookup; the material is asked
    // instead.
    if (const PropertyValue* v = overrides_.find(id); v && v->isColor) return v->color;
    return material_ ? material_->getColor(id) : Color{0, 0, 0, 0};
}

float MeshRenderer::effectiveFloat(PropertyId id) const {
    if (const PropertyValue* v = overrides_.find(id); v && !v->isColor) return v->value;
    return material_ ? material_->getFloat(id) : 0.0f;
}

}  // namespace sky
