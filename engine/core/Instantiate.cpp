/*
 * Clones an object subtree in two passes. copyTree rebuilds the objects, components and field
 * values while recording pairs of original and copy in a RemapTable; remapTree then walks the
 * finished copy and rewrites its fields through that table. Both instantiate overloads hold
 * activation back around the two passes, and the second also sets a position and rotation on the
 * copied root.
 */
#include "engine/core/Instantiate.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace sky {
namespace {

GameObject* copyTree(const GameObject& from, Transform* parent, RemapTable& map) {
    GameObject* to = GameObject::create(from.name());
    map[&from] = to;
    map[&from.transform()] = &to->transform();
    to->setTag(from.tag());
    to->setLayer(from.layer());
    to->setActive(from.activeSelf());
    to->transform().setParent(parent, false);
    // Set after setParent, so the local pose is the original's relative to whichever parent the
    // copy has.
    to->transform().setLocalPosition(from.transform().localPosition());
    to->transform().setLocalRotation(from.transform().localRotation());
    to->transform().setLocalScale(from.transform().localScale());
    for (const auto& c : from.components()) {
        if (c->destroyRequested()) continue;
        if (!c->type()) {
            Log::error("CORE: instantiate " + from.path() +
                       ": a component of an unregistered class is left out");
            continue;
        }
        Component* made = to->addComponent(*c->type());
        if (!made) continue;
        // Both components have the same TypeInfo, so one field list serves both. References may
        // still point into the original until remapTree runs.
        for (const FieldInfo& f : c->type()->fields()) f.copy(*made, *c);
        if (auto* b = dynamic_cast<Behaviour*>(c.get()))
            static_cast<Behaviour*>(made)->setEnabled(b->enabled());
        map[c.get()] = made;
    }
    for (Transform* child : from.transform().children()) copyTree(child->gameObject(), &to->transform(), map);
    return to;
}

// Needs the complete map: a component on the first child may refer to the second child, which has
// no entry until copyTree reaches it.
void remapTree(GameObject& copy, const RemapTable& map) {
    for (const auto& c : copy.components())
        if (c->type())
            for (const FieldInfo& f : c->type()->fields()) f.remap(*c, map);
    for (Transform* child : copy.transform().children()) remapTree(child->gameObject(), map);
}

}  // namespace

GameObject* instantiate(const GameObject& original, Transform* parent) {
    // Build the whole copy before any hook runs, so awake sees finished references.
    Runtime::suspendActivation();
    RemapTable map;
    GameObject* copy = copyTree(original, parent, map);
    remapTree(*copy, map);
    Runtime::resumeActivation();
    return copy;
}

GameObject* instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                        Transform* parent) {
    Runtime::suspendActivation();
    RemapTable map;
    GameObject* copy = copyTree(original, parent, map);
    // Must follow copyTree, which writes the original's local pose to the root and would overwrite
    // this one.
    copy->transform().setPosition(position);
    copy->transform().setRotation(rotation);
    remapTree(*copy, map);
    Runtime::resumeActivation();
    return copy;
}

}  // namespace sky
