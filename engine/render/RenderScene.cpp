/*
 * Rebuilds the frame's draw lists from the global instance lists of each component type. Every
 * list is cleared and refilled by collect(), and the effective values of all meshes share one flat
 * array, in which each draw owns a consecutive run. The lists hold plain pointers to components,
 * so they are good only while those objects live, and should be collected anew each frame.
 */
#include "engine/render/RenderScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace sky {
namespace {

// Leaves out the component's own enabled flag; callers test that separately where it applies.
bool onActiveObject(const Component& c) {
    return !c.destroyRequested() && !c.gameObject().destroyRequested() && c.gameObject().activeInHierarchy();
}

bool live(const Behaviour& b) {
    return !b.destroyRequested() && !b.gameObject().destroyRequested() && b.isActiveAndEnabled();
}

}  // namespace

// Starting capacities, not limits: a larger scene makes the vectors grow, and they keep that size
// afterwards.
RenderScene::RenderScene() {
    cameras_.reserve(8);
    meshes_.reserve(1024);
    values_.reserve(4096);
    lights_.reserve(8);
    sprites_.reserve(256);
    particles_.reserve(64);
    texts_.reserve(64);
}

void RenderScene::collectMesh(const MeshRenderer& r) {
    MeshDraw d;
    d.renderer = &r;
    d.mesh = r.mesh();
    d.material = r.sharedMaterial();
    d.world = r.transform().localToWorldMatrix();
    d.layer = r.gameObject().layer();
    // An index rather than a pointer, because values_ may move as later meshes append to it.
    d.firstValue = values_.size();
    const MaterialPropertyBlock& block = r.overrides();
    if (d.material)
        for (const PropertyValue& v : d.material->values()) {
            const PropertyValue* over = block.find(v.id);
            values_.push_back(over ? *over : v);
        }
    // Only values the material lacks are added here, as the loop above has already applied the
    // others. A material with A and B and a block with B and C gives A, the block's B, then C:
    // three values with no id repeated between the two sources.
    for (const PropertyValue& v : block.values())
        if (!d.material || !d.material->find(v.id)) values_.push_back(v);
    d.valueCount = values_.size() - d.firstValue;
    meshes_.push_back(d);
}

void RenderScene::collect() {
    cameras_.clear();
    for (Camera* c : Camera::all())
        if (live(*c)) {
            // Insertion keeps equal depths in creation order without a sort buffer.
            auto at = cameras_.end();
            while (at != cameras_.begin() && (*(at - 1))->depth > c->depth) --at;
            // With depths 0 and 1 already listed, a new camera of depth 0 steps back past the 1,
            // stops at the equal 0 and goes between them.
            cameras_.insert(at, c);
        }

    meshes_.clear();
    values_.clear();
    for (const MeshRenderer* r : MeshRenderer::all())
        if (r->enabled() && r->mesh() && onActiveObject(*r)) collectMesh(*r);

    lights_.clear();
    for (Light* l : Light::all())
        if (live(*l)) lights_.push_back(l);

    sprites_.clear();
    for (const SpriteRenderer* s : SpriteRenderer::all())
        if (s->enabled() && onActiveObject(*s))
            sprites_.push_back({s, s->transform().localToWorldMatrix(), s->gameObject().layer()});

    particles_.clear();
    for (ParticleSystem* p : ParticleSystem::all())
        if (p->particleCount() > 0 && onActiveObject(*p)) particles_.push_back(p);

    texts_.clear();
    for (const TextMesh* t : TextMesh::all())
        if (t->enabled() && onActiveObject(*t))
            texts_.push_back({t, t->transform().localToWorldMatrix(), t->gameObject().layer()});
}

// The result points into values_, so the next collect() invalidates it.
const PropertyValue* RenderScene::findValue(const MeshDraw& draw, PropertyId id) const {
    for (const PropertyValue& v : values(draw))
        if (v.id == id) return &v;
    return nullptr;
}

}  // namespace sky
