#pragma once
// What a renderer draws this frame, gathered by one collect() call: the enabled cameras by depth, the
// visible mesh renderers with their world matrices and effective material values (the material's,
// overridden by the renderer's block), and the lights, sprites, particle systems and text meshes that
// are on. Visible means enabled, on an active object, not being destroyed. The lists keep their
// storage between frames, so steady frames allocate nothing.
#include <glm/mat4x4.hpp>
#include <span>
#include <vector>

#include "engine/render/PropertyNames.h"

namespace sky {

class Camera;
class Light;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
class TextMesh;

struct MeshDraw {
    const MeshRenderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;  // null: the renderer's default look
    glm::mat4 world{1.0f};
    int layer = 0;
    std::size_t firstValue = 0;  // into RenderScene::values()
    std::size_t valueCount = 0;
};

struct SpriteDraw {
    const SpriteRenderer* sprite = nullptr;
    glm::mat4 world{1.0f};
    int layer = 0;
};

struct TextDraw {
    const TextMesh* text = nullptr;
    glm::mat4 world{1.0f};
    int layer = 0;
};

class RenderScene {
  public:
    RenderScene();
    void collect();

    /// Enabled cameras on active objects, lowest depth first (ties in creation order).
    std::span<Camera* const> cameras() const { return cameras_; }
    std::span<const MeshDraw> meshes() const { return meshes_; }
    /// A draw's colours and floats: each material value, overridden where the block sets it, then
    /// values the block sets that the material lacks.
    std::span<const PropertyValue> values(const MeshDraw& draw) const {
        return std::span<const PropertyValue>(values_).subspan(draw.firstValue, draw.valueCount);
    }
    /// A draw's effective value by name; null when neither the material nor the block has it.
    const PropertyValue* findValue(const MeshDraw& draw, PropertyId id) const;
    std::span<Light* const> lights() const { return lights_; }
    std::span<const SpriteDraw> sprites() const { return sprites_; }
    /// Systems with living particles.
    std::span<ParticleSystem* const> particleSystems() const { return particles_; }
    std::span<const TextDraw> texts() const { return texts_; }

  private:
    void collectMesh(const MeshRenderer& renderer);

    std::vector<Camera*> cameras_;
    std::vector<MeshDraw> meshes_;
    std::vector<PropertyValue> values_;
    std::vector<Light*> lights_;
    std::vector<SpriteDraw> sprites_;
    std::vector<ParticleSystem*> particles_;
    std::vector<TextDraw> texts_;
};

}  // namespace sky
