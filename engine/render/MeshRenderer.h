#pragma once
// Draws a mesh with a material. A per-renderer override block changes chosen colours and floats
// for this renderer only; the shared material itself is never changed through it.
#include <span>

#include "engine/core/Component.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshLibrary.h"

namespace sky {

class MeshRenderer : public Component {
  public:
    MeshRenderer();
    ~MeshRenderer() override;
    static void registerType();
    static std::span<MeshRenderer* const> all();

    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }

    const Mesh* mesh() const { return mesh_.get(); }
    void setMesh(MeshRef mesh) { mesh_ = std::move(mesh); }
    /// The material drawn with (shared by every renderer naming the same file), or null.
    Material* sharedMaterial() const { return material_.get(); }
    void setSharedMaterial(std::shared_ptr<Material> material) {
        material_.material = std::move(material);
        ownsMaterial_ = false;
    }
    /// This renderer's own copy of its material, made on first use; changes to it affect no other
    /// renderer. Null when there is no material.
    Material* material();

    /// Copies `block` in as this renderer's overrides (an empty block removes them all).
    void setPropertyBlock(const MaterialPropertyBlock& block) { overrides_.copyFrom(block); }
    /// Copies this renderer's overrides into `out`.
    void getPropertyBlock(MaterialPropertyBlock& out) const { out.copyFrom(overrides_); }
    void clearPropertyBlock() { overrides_.clear(); }
    bool hasOverrides() const { return !overrides_.isEmpty(); }
    const MaterialPropertyBlock& overrides() const { return overrides_; }

    /// What the renderer draws with: the override of that name if set, else the material's value.
    Color effectiveColor(std::string_view name) const { return effectiveColor(PropertyNames::id(name)); }
    float effectiveFloat(std::string_view name) const { return effectiveFloat(PropertyNames::id(name)); }
    Color effectiveColor(PropertyId id) const;
    float effectiveFloat(PropertyId id) const;

  private:
    bool enabled_ = true;
    bool ownsMaterial_ = false;
    MeshRef mesh_;
    MaterialRef material_;
    MaterialPropertyBlock overrides_;
};

}  // namespace sky
