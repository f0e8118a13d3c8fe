/*
 * Owns the game objects and drives them frame by frame, with one State shared by the functions
 * here. A new behaviour waits in newBehaviours until joinNewBehaviours merges it into the ordered
 * lists that frame() walks, so creating one in a hook does not disturb the walk. Destruction is
 * put off too: destroy() queues an id, and the last phase of frame() runs the closing hooks, drops
 * the pointers held in the lists and then frees the memory. Loads can hold back enable hooks
 * between suspendActivation and resumeActivation.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeRegistry.h"

namespace sky {
namespace {

struct PendingDestroy {
    ObjectId id;
    double due;
};

struct State {
    State() {
        objects.reserve(4096);
        for (auto* list : {&behaviours, &unstarted, &updaters, &lateUpdaters, &guiDrawers, &scratch})
            list->reserve(4096);
        newBehaviours.reserve(256);
        destroys.reserve(256);
    }
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Behaviour*> behaviours;  // sorted by (execution order, creation)
    // The same order: those not started yet, and those whose class has each per-frame hook.
    std::vector<Behaviour*> unstarted, updaters, lateUpdaters, guiDrawers;
    std::vector<Behaviour*> scratch;        // where new arrivals are merged into one of those lists
    std::vector<Behaviour*> newBehaviours;  // made since the last start phase
    std::vector<PendingDestroy> destroys;
    std::vector<FrameService*> services;
    Gui* gui = nullptr;
    FramePhase phase = FramePhase::Idle;
    std::uint64_t nextSeq = 1;
    int activeScene = 1;
    int nextScene = 2;
    int suspended = 0;
    double physicsBacklog = 0;
};

State& s() {
    static State state;
    return state;
}

// The lists hold plain pointers, so this has to run before the behaviours are freed. scratch is
// left out: it may keep old pointers, but each merge clears it before use.
template <class Pred>
void forgetBehaviours(Pred&& gone) {
    State& st = s();
    for (auto* list :
         {&st.behaviours, &st.newBehaviours, &st.unstarted, &st.updaters, &st.lateUpdaters, &st.guiDrawers})
        std::erase_if(*list, gone);
}

// The lower execution order goes first, then the older behaviour; one without a type counts as
// order 0. Order -10 with sequence 9 therefore runs before order 0 with sequence 2.
bool runsBefore(const Behaviour* a, const Behaviour* b, std::uint64_t seqA, std::uint64_t seqB) {
    const int oa = a->type() ? a->type()->executionOrder() : 0;
    const int ob = b->type() ? b->type()->executionOrder() : 0;
    return oa != ob ? oa < ob : seqA < seqB;
}

const char* hookName(FramePhase p) {
    switch (p) {
        case FramePhase::Start:
            return "start";
        case FramePhase::Update:
            return "update";
        case FramePhase::LateUpdate:
            return "lateUpdate";
        case FramePhase::Render:
            return "onGui";
        case FramePhase::Destroy:
            return "onDisable/onDestroy";
        default:
            return "hook";
    }
}

template <class Fn>
void guarded(Behaviour& b, FramePhase phase, Fn&& fn) {
    guardedHook(b, hookName(phase), std::forward<Fn>(fn));
}

}  // namespace

// Only behaviours whose onEnable ran take part in the frame (not those waiting out a load).
bool Runtime::isLive(const Behaviour* b) {
    return b->live_ && !b->destroyRequested() && b->isActiveAndEnabled();
}

namespace {
// A function-local static is built on first use, which matters because onFreshStart may be called
// from namespace-scope initialisers of other modules, in no fixed order.
std::vector<void (*)()>& freshStartResets() {
    static std::vector<void (*)()> resets;
    return resets;
}
}  // namespace

bool Runtime::onFreshStart(void (*reset)()) {
    auto& resets = freshStartResets();
    // A null or already listed function is ignored, so a reset runs once per fresh start; the
    // result is true either way.
    if (reset && std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
    return true;
}

void Runtime::startApplication() {
    // Objects go first, so the resets that follow find no behaviour or scheduled call left over.
    clear();
    Time::reset();
    TypeRegistry::resetStatics();
    for (auto* reset : freshStartResets()) reset();
}

void Runtime::clear() {
    State& st = s();
    // Routine frames are destroyed while the behaviours their locals may point to still exist, and
    // the lists are emptied before the objects are freed.
    Scheduler::clear();
    forgetBehaviours([](const Behaviour*) { return true; });
    st.destroys.clear();
    // Children go with their roots; delete leaf-most first so no object outlives its parent's pointer.
    for (auto& o : st.objects) o->transform().children_.clear();
    st.objects.clear();
    Transform::hierarchyChanged();
    // Scene 1 is active from the start, so the next handle given out is 2. Creation numbers are
    // not wound back, and services and the painter stay.
    st.activeScene = 1;
    st.nextScene = 2;
    st.suspended = 0;
    st.physicsBacklog = 0;
    st.phase = FramePhase::Idle;
}

FramePhase Runtime::phase() {
    return s().phase;
}

void Runtime::addService(FrameService* service) {
    if (std::find(s().services.begin(), s().services.end(), service) == s().services.end())
        s().services.push_back(service);
}

void Runtime::removeService(FrameService* service) {
    std::erase(s().services, service);
}
void Runtime::setGui(Gui* gui) {
    s().gui = gui;
}

int Runtime::activeScene() {
    return s().activeScene;
}
void Runtime::setActiveScene(int handle) {
    s().activeScene = handle;
}
int Runtime::newSceneHandle() {
    return s().nextScene++;
}

void Runtime::adopt(std::unique_ptr<GameObject> object) {
    s().objects.push_back(std::move(object));
}

// The behaviour gets its creation number here but enters the ordered lists later, so one made
// during update() gets no start() before the next frame.
void Runtime::registerBehaviour(Behaviour& b) {
    b.creationSeq_ = s().nextSeq++;
    s().newBehaviours.push_back(&b);
}

// The two lists do not overlap, since joinNewBehaviours empties the second into the first.
// Disabled behaviours count too.
std::size_t Runtime::behaviourCount() {
    return s().behaviours.size() + s().newBehaviours.size();
}
const std::vector<std::unique_ptr<GameObject>>& Runtime::objects() {
    return s().objects;
}

void Runtime::suspendActivation() {
    ++s().suspended;
}
bool Runtime::activationSuspended() {
    return s().suspended > 0;
}

void Runtime::resumeActivation() {
    assert(s().suspended > 0);
    // Suspensions nest: after two suspendActivation calls the first resume lowers the count from 2
    // to 1 and returns, and the second does the work.
    if (--s().suspended > 0) return;
    // Objects made or toggled while loading get their hooks now, parents before children.
    for (std::size_t i = 0; i < s().objects.size(); ++i) {
        // Hooks may create objects and make the list reallocate, hence the walk by index; the
        // reference is to the object, not to its place in the list.
        GameObject& o = *s().objects[i];
        if (!o.activationPending_) continue;
        o.activationPending_ = false;
        // An active object already marked for destruction matches neither branch and gets no
        // hooks.
        if (o.activeInHierarchy_ && !o.destroyRequested_)
            o.runEnableHooks();
        else if (!o.activeInHierarchy_)
            o.runDisableHooks();
    }
}

void Runtime::destroy(GameObject* object, float delay) {
    if (!object) return;
    // The id is queued, not the pointer, so an object destroyed earlier by another route is simply
    // not found later. A negative delay counts as 0; a delay of 2 asked for at time 10 falls due
    // at 12. Nothing is marked here, so the object goes on receiving hooks until the Destroy phase
    // takes it.
    s().destroys.push_back({object->objectId(), Time::time() + std::max(0.0f, delay)});
}

void Runtime::destroy(Component* component, float delay) {
    if (!component) return;
    // Code here calls transform() on objects without testing for one, so a transform has to last
    // as long as its object.
    if (dynamic_cast<Transform*>(component)) {
        Log::error("CORE: " + component->gameObject().path() +
                   ": a transform cannot be destroyed; destroy the object");
        return;
    }
    s().destroys.push_back({component->objectId(), Time::time() + std::max(0.0f, delay)});
}

void Runtime::destroyComponentNow(Component& c) {
    GameObject& owner = c.gameObject();
    if (auto* b = GameObject::as<Behaviour>(c)) {
        b->destroyRequested_ = true;
        if (b->live_) {
            // Lowered before the hook, so code called from onDisable sees a behaviour that is no
            // longer live.
            b->live_ = false;
            guarded(*b, FramePhase::Destroy, [&] { b->onDisable(); });
        }
        if (b->awoken_) guarded(*b, FramePhase::Destroy, [&] { b->onDestroy(); });
        Scheduler::forget(*b);
        forgetBehaviours([b](const Behaviour* x) { return x == b; });
    }
    // This frees the component, so neither `c` nor `b` may be used afterwards; the scheduler and
    // the lists have let go of it above.
    std::erase_if(owner.components_, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void Runtime::destroyNow(GameObject& root) {
    // Mark the subtree, run its hooks, then unlink and free it.
    std::vector<GameObject*> subtree;
    subtree.push_back(&root);
    // The vector grows as it is walked, which collects the tree level by level: the root, its
    // children, then theirs.
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->transform().children()) subtree.push_back(&child->gameObject());
    // The whole subtree is marked before the first hook runs, so a hook of one object already
    // finds the others marked.
    for (GameObject* o : subtree) o->destroyRequested_ = true;
    for (GameObject* o : subtree)
        for (auto& c : o->components_)
            if (auto* b = GameObject::as<Behaviour>(*c); b && b->live_) {
                b->live_ = false;
                guarded(*b, FramePhase::Destroy, [&] { b->onDisable(); });
            }
    // A separate pass, so that the onDisable hooks of the whole subtree come before the first
    // onDestroy.
    for (GameObject* o : subtree)
        for (auto& c : o->components_)
            if (auto* b = GameObject::as<Behaviour>(*c)) {
                b->destroyRequested_ = true;
                if (b->awoken_) guarded(*b, FramePhase::Destroy, [&] { b->onDestroy(); });
                Scheduler::forget(*b);
            }
    // The test reads each behaviour's owner, so it must come before the objects are freed.
    forgetBehaviours([](const Behaviour* b) { return b->gameObject().destroyRequested_; });
    if (Transform* p = root.transform().parent()) std::erase(p->children_, &root.transform());
    root.transform().parent_ = nullptr;
    root.transform().markStale();
    Transform::hierarchyChanged();
    // The sweep below follows the object list, not the tree, so the links inside the subtree are
    // cut first.
    for (GameObject* o : subtree) o->transform().children_.clear();
    std::erase_if(s().objects, [](const std::unique_ptr<GameObject>& o) { return o->destroyRequested_; });
}

void Runtime::destroyScene(int handle) {
    for (std::size_t i = 0; i < s().objects.size();) {
        GameObject& o = *s().objects[i];
        // Only roots are picked; children go with their root, whatever scene they carry. A child
        // can stand earlier in the list than its root, so entries before `i` may vanish too.
        if (o.scene_ == handle && !o.transform().parent()) {
            destroyNow(o);
            i = 0;  // the list was compacted
        } else {
            ++i;
        }
    }
}

// Gives the service method to name in an error line. sceneLoaded has no phase of its own: a throw
// there is logged as sceneChange during that phase and as call while the runtime is idle.
const char* servicePhaseName(FramePhase p) {
    switch (p) {
        case FramePhase::SceneChange:
            return "sceneChange";
        case FramePhase::Input:
            return "sampleInput";
        case FramePhase::Physics:
            return "physicsStep";
        case FramePhase::Update:
            return "beforeUpdate";
        case FramePhase::Calls:
            return "afterCalls";
        case FramePhase::Render:
            return "render";
        case FramePhase::Destroy:
            return "endFrame";
        default:
            return "call";
    }
}

// By index: a service may add others while the list is walked; they are called in that same pass.
// A service that throws (an absent handle, say) costs one error line; the others and the frame go on.
template <class Fn>
void forEachService(State& st, Fn&& fn) {
    for (std::size_t i = 0; i < st.services.size(); ++i) {
        try {
            fn(*st.services[i]);
        } catch (const std::exception& e) {
            Log::error(std::string("CORE: frame service ") + servicePhaseName(st.phase) +
                       " threw: " + e.what());
        } catch (...) {
            Log::error(std::string("CORE: frame service ") + servicePhaseName(st.phase) + " threw");
        }
    }
}

// Behaviours made since the last start phase join the ordered lists: one merge per list through a
// kept buffer, so no allocation and no shifting of a list per arrival.
void Runtime::joinNewBehaviours() {
    State& st = s();
    if (st.newBehaviours.empty()) return;
    const auto before = [](const Behaviour* x, const Behaviour* y) {
        return runsBefore(x, y, x->creationSeq_, y->creationSeq_);
    };
    // Both inputs must already be in order. Take a list A (order 0, sequence 1), C (0, 5) and
    // arrivals B (-10, 6), D (0, 7): B goes in ahead of A, then A and C are copied before D,
    // giving B, A, C, D.
    const auto mergeInto = [&](std::vector<Behaviour*>& list, auto&& wanted) {
        st.scratch.clear();
        auto at = list.begin();
        for (Behaviour* b : st.newBehaviours) {
            if (!wanted(b)) continue;
            while (at != list.end() && !before(b, *at)) st.scratch.push_back(*at++);
            st.scratch.push_back(b);
        }
        st.scratch.insert(st.scratch.end(), at, list.end());
        // The swap leaves the old buffer in scratch, so its capacity serves the next merge.
        list.swap(st.scratch);
    };
    std::sort(st.newBehaviours.begin(), st.newBehaviours.end(), before);
    mergeInto(st.behaviours, [](const Behaviour*) { return true; });
    mergeInto(st.unstarted, [](const Behaviour* b) { return !b->started_; });
    // A behaviour without a type cannot say which hooks it has, so it joins each of the hook
    // lists.
    mergeInto(st.updaters, [](const Behaviour* b) { return !b->type() || b->type()->hasUpdate(); });
    mergeInto(st.lateUpdaters, [](const Behaviour* b) { return !b->type() || b->type()->hasLateUpdate(); });
    mergeInto(st.guiDrawers, [](const Behaviour* b) { return !b->type() || b->type()->hasOnGui(); });
    st.newBehaviours.clear();
}

void Runtime::sceneLoaded() {
    State& st = s();
    joinNewBehaviours();
    forEachService(st, [](FrameService& svc) { svc.sceneLoaded(); });
}

void Runtime::frame(float unscaledDt) {
    State& st = s();
    Time::beginFrame(unscaledDt);

    st.phase = FramePhase::SceneChange;
    forEachService(st, [&](FrameService& svc) { svc.sceneChange(); });

    st.phase = FramePhase::Input;
    forEachService(st, [&](FrameService& svc) { svc.sampleInput(unscaledDt); });

    // Start: behaviours made since the last start join the ordered list first.
    st.phase = FramePhase::Start;
    joinNewBehaviours();
    bool startedAny = false;
    for (std::size_t i = 0; i < st.unstarted.size(); ++i) {
        Behaviour* b = st.unstarted[i];
        // A behaviour that is disabled or inactive stays in the list and is tried again next
        // frame.
        if (b->started_ || !isLive(b)) continue;
        // Set before the call, so a start() that throws is not run a second time.
        b->started_ = startedAny = true;
        guarded(*b, FramePhase::Start, [&] { b->start(); });
    }
    // Erased after the walk, because erasing inside it would shift the indices.
    if (startedAny) std::erase_if(st.unstarted, [](const Behaviour* b) { return b->started_; });

    st.phase = FramePhase::Physics;
    // With a step of 0.02, a frame of 0.05 from an empty backlog runs two steps and carries 0.01
    // over. After a long stall the cap of 0.333 allows 16 steps and leaves 0.013; the rest of the
    // time is dropped.
    st.physicsBacklog = std::min(st.physicsBacklog + Time::deltaTime(), 0.333);
    constexpr double step = Time::fixedDeltaTime();
    // The small tolerance lets a step run when repeated subtraction leaves the backlog a rounding
    // error short of it.
    while (st.physicsBacklog >= step - 1e-9) {
        st.physicsBacklog -= step;
        forEachService(st, [&](FrameService& svc) { svc.physicsStep(float(step)); });
    }

    st.phase = FramePhase::Update;
    forEachService(st, [&](FrameService& svc) { svc.beforeUpdate(); });
    for (std::size_t i = 0; i < st.updaters.size(); ++i) {
        Behaviour* b = st.updaters[i];
        // A behaviour enabled after this frame's Start phase can be live but not started; it is
        // passed over until start() has run.
        if (b->started_ && isLive(b)) guarded(*b, FramePhase::Update, [&] { b->update(); });
    }

    st.phase = FramePhase::Calls;
    Scheduler::runDue();
    forEachService(st, [&](FrameService& svc) { svc.afterCalls(); });

    st.phase = FramePhase::LateUpdate;
    for (std::size_t i = 0; i < st.lateUpdaters.size(); ++i) {
        Behaviour* b = st.lateUpdaters[i];
        if (b->started_ && isLive(b)) guarded(*b, FramePhase::LateUpdate, [&] { b->lateUpdate(); });
    }

    st.phase = FramePhase::Render;
    forEachService(st, [&](FrameService& svc) { svc.render(); });
    if (st.gui)
        for (std::size_t i = 0; i < st.guiDrawers.size(); ++i) {
            Behaviour* b = st.guiDrawers[i];
            if (b->started_ && isLive(b)) guarded(*b, FramePhase::Render, [&] { b->onGui(*st.gui); });
        }

    st.phase = FramePhase::Destroy;
    const double now = Time::time();
    for (std::size_t i = 0; i < st.destroys.size(); ++i) {
        if (st.destroys[i].due > now) continue;
        Object* target = Object::find(st.destroys[i].id);
        // Marked before the hooks run, since they may call destroy() and make this vector
        // reallocate. Requests they add without a delay are reached by this same loop.
        st.destroys[i].due = -1;  // handled
        // Nothing is found when the object was queued twice or has already gone with its parent.
        if (!target) continue;
        if (auto* go = dynamic_cast<GameObject*>(target))
            destroyNow(*go);
        else if (auto* c = dynamic_cast<Component*>(target))
            destroyComponentNow(*c);
    }
    std::erase_if(st.destroys, [](const PendingDestroy& d) { return d.due < 0; });
    forEachService(st, [&](FrameService& svc) { svc.endFrame(); });
    st.phase = FramePhase::Idle;
}

}  // namespace sky
