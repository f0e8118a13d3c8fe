/*
 * Creates objects and their components, carries activity down the tree and finds objects by name,
 * path or tag. activeInHierarchy_ caches whether an object and all its ancestors are active;
 * setActive recomputes it through propagateActive, which runs the enable or disable hooks and then
 * visits the children. While the Runtime suspends activation, flags change but no hooks run, and
 * activationPending_ marks the objects concerned. Lookups scan the Runtime's object list in order
 * and return the first match.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scheduler.h"

namespace sky {

// The transform is made with the object and stays outside components_, so its owner is set by
// hand.
GameObject::GameObject() : transform_(new Transform()) {
    transform_->owner_ = this;
}

GameObject::~GameObject() {
    // Components before the transform: their destructors may still look at the object.
    components_.clear();
    transform_.reset();
}

GameObject* GameObject::create(std::string name) {
    std::unique_ptr<GameObject> object(new GameObject());
    object->name_ = std::move(name);
    object->scene_ = Runtime::activeScene();
    GameObject* raw = object.get();
    if (Runtime::activationSuspended()) raw->activationPending_ = true;
    // Ownership passes to the Runtime here; raw was taken beforehand because the unique_ptr is
    // empty afterwards.
    Runtime::adopt(std::move(object));
    return raw;
}

Component* GameObject::addComponent(const TypeInfo& type) {
    if (!type.canCreate()) {
        Log::error("CORE: " + path() + ": class " + type.name() + " cannot be added as a component");
        return nullptr;
    }
    std::unique_ptr<Component> made = type.create();
    // Owner and type are set before the component is registered or any hook runs, since hooks may
    // call gameObject() or type() at once.
    made->owner_ = this;
    made->type_ = &type;
    Component* raw = made.get();
    components_.push_back(std::move(made));
    if (auto* b = as<Behaviour>(*raw)) {
        Runtime::registerBehaviour(*b);
        // Added during a load: its hooks run when activation resumes.
        if (Runtime::activationSuspended()) activationPending_ = true;
        // An object still marked pending holds its new behaviours back too, even if activation is
        // no longer suspended.
        if (activeInHierarchy_ && !Runtime::activationSuspended() && !activationPending_) {
            b->awoken_ = true;
            guardedHook(*b, "awake", [b] { b->awake(); });
            // The state is tested again because awake may have disabled the behaviour, deactivated
            // the object or already brought onEnable about.
            if (b->enabled_ && activeInHierarchy_ && !b->live_ && !b->destroyRequested()) {
                b->live_ = true;
                guardedHook(*b, "onEnable", [b] { b->onEnable(); });
            }
        }
    }
    return raw;
}

Component* GameObject::getComponent(const TypeInfo& type) const {
    for (const auto& c : components_)
        if (!c->destroyRequested() && type.isInstance(*c)) return c.get();
    return nullptr;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const Transform* p = transform_->parent();
    // A root counts as having an active parent. Under an inactive parent, setActive(true) changes
    // only activeSelf_: the result stays false and no hook runs.
    propagateActive(p ? p->gameObject().activeInHierarchy_ : true);
}

void GameObject::propagateActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // An unchanged result ends the walk, since nothing below can change either. This spares the
    // subtree of an object that was already inactive.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    ++activityEpoch_;
    if (Runtime::activationSuspended()) {
        activationPending_ = true;
        for (Transform* child : transform_->children()) child->gameObject().propagateActive(now);
        return;
    }
    if (now)
        runEnableHooks();
    else
        runDisableHooks();
    // Hooks may change the tree; walk the children as they are now.
    for (std::size_t i = 0; i < transform_->childCount(); ++i)
        transform_->child(i)->gameObject().propagateActive(activeInHierarchy_);
}

void GameObject::runEnableHooks() {
    // Walks by index and reads the size afresh, because a hook may add components and make the
    // vector reallocate.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        auto* b = as<Behaviour>(*components_[i]);
        // Activity is checked for each component, so when one awake deactivates the object the
        // remaining behaviours are left alone.
        if (!b || b->destroyRequested() || !activeInHierarchy_) continue;
        if (!b->awoken_) {
            b->awoken_ = true;
            guardedHook(*b, "awake", [b] { b->awake(); });
        }
        if (b->enabled_ && activeInHierarchy_ && !b->live_ && !b->destroyRequested()) {
            b->live_ = true;
            guardedHook(*b, "onEnable", [b] { b->onEnable(); });
        }
    }
}

void GameObject::runDisableHooks() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        auto* b = as<Behaviour>(*components_[i]);
        if (!b) continue;
        // Routines stop even for behaviours that are not live, because a disabled one may still
        // have some running.
        Scheduler::stopRoutines(*b, {});
        if (b->live_) {
            b->live_ = false;
            guardedHook(*b, "onDisable", [b] { b->onDisable(); });
        }
    }
}

void GameObject::setSceneRecursive(int scene) {
    scene_ = scene;
    for (Transform* child : transform_->children()) child->gameObject().setSceneRecursive(scene);
}

std::string GameObject::path() const {
    std::string p = name_;
    // Names are put in front while climbing: "Button", then "Panel/Button", then
    // "HUD/Panel/Button".
    for (const Transform* t = transform_->parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
    return p;
}

GameObject* GameObject::find(std::string_view nameOrPath) {
    const auto slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    for (const auto& o : Runtime::objects()) {
        if (o->destroyRequested_ || !o->activeInHierarchy_) continue;
        if (slash == std::string_view::npos) {
            if (o->name_ == nameOrPath) return o.get();
            continue;
        }
        // A path has to begin at a root. For "HUD/Panel/Button", a root named HUD is asked for
        // "Panel/Button"; if that fails, the scan goes on to any other root of the same name.
        if (o->transform_->parent() || o->name_ != first) continue;
        Transform* t = o->transform_->find(nameOrPath.substr(slash + 1));
        if (t && t->gameObject().activeInHierarchy_) return &t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::findIncludingInactive(std::string_view name) {
    // An active object wins over an inactive one that comes earlier in the list. The fallback
    // compares the whole text with plain names, so it does not follow paths.
    if (GameObject* shown = find(name)) return shown;
    for (const auto& o : Runtime::objects())
        if (!o->destroyRequested_ && o->name_ == name) return o.get();
    return nullptr;
}

GameObject* GameObject::findWithTag(std::string_view tag) {
    for (const auto& o : Runtime::objects())
        if (!o->destroyRequested_ && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
    return nullptr;
}

// Matches are appended, so whatever out already holds is kept.
void GameObject::findGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) {
    for (const auto& o : Runtime::objects())
        if (!o->destroyRequested_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
}

// The whole tree moves to scene 0, starting from the root, even when the object given is a child.
void GameObject::dontDestroyOnLoad(GameObject& object) {
    object.transform_->root()->gameObject().setSceneRecursive(0);
}

// Gives the whole tree the active scene's number, which also takes back an earlier
// dontDestroyOnLoad.
void GameObject::moveToActiveScene(GameObject& object) {
    object.transform_->root()->gameObject().setSceneRecursive(Runtime::activeScene());
}

}  // namespace sky
