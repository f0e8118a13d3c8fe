#pragma once
// The frame loop and the live objects.
//
// A frame runs these phases, all on one thread:
//   1 SceneChange  services carry out scene loads requested in the previous frame
//   2 Input        services sample input
//   3 Start        start() of behaviours that are enabled, active and not started
//   4 Physics      fixed steps of 0.02 game seconds (at most 0.333 s of catch-up); services step the
//                  world and deliver contact events after each step
//   5 Update       services (the UI event system) first, then update() of every live behaviour
//   6 Calls        due scheduled calls, then due routines; then services (animation)
//   7 LateUpdate   lateUpdate() of every live behaviour
//   8 Render       services draw; onGui() of every live behaviour with the current painter
//   9 Destroy      destruction requested during the frame is carried out
// Within a phase behaviours run by class execution order, then creation order.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace sky {

class Behaviour;
class Component;
class GameObject;
class Gui;
class Object;

enum class FramePhase {
    Idle,
    SceneChange,
    Input,
    Start,
    Physics,
    Update,
    Calls,
    LateUpdate,
    Render,
    Destroy
};

/// A service of the engine that takes part in the frame (scene manager, input, physics, UI, audio…).
class FrameService {
  public:
    virtual ~FrameService() = default;
    virtual void sceneChange() {}
    virtual void sampleInput(float /*unscaledDt*/) {}
    virtual void physicsStep(float /*fixedDt*/) {}
    /// A scene has loaded: its objects are awake and enabled, none has started. Called in the
    /// SceneChange phase or, for a load outside the frame, at once; work done here is work the first
    /// frame of the scene does not pay for.
    virtual void sceneLoaded() {}
    virtual void beforeUpdate() {}
    virtual void afterCalls() {}
    virtual void render() {}
    virtual void endFrame() {}
};

class Runtime {
  public:
    /// The one fresh start: the engine as the program found it, in one call. The app's start and
    /// every test fixture use it; nothing else needs resetting after it. In this order:
    ///  - objects: every one destroyed at once (no hooks for objects never awoken), pending
    ///    destruction dropped, scene handles and activation back to the start;
    ///  - time (clock, frame count, time scale), scheduled calls and routines;
    ///  - class-wide fields of every registered class, then each class's application-start hook
    ///    (the UI event system, the physics world, the audio clip cache, the animation service…);
    ///  - every service reset added with onFreshStart, one per module that holds state: preferences
    ///    (detached: an empty store, no file), input (no source, nothing held), application, screen,
    ///    URL opener and link table, audio output (the null device, listener), the scene manager
    ///    (no scene, no request, no listener) and the build list, the content root (the source tree),
    ///    the material and mesh caches, the UI screen, the ads SDK (no override, the simulated
    ///    network cleared) and the Android bridge (the stand-in).
    /// Kept: the registered classes, the frame services (reset, not removed), the painter, the log
    /// and whether it prints.
    static void startApplication();
    /// Adds a reset to every fresh start (once per function), run after the core's own; each
    /// touches only its module's state, so their order does not matter. Returns true, for use in
    /// a namespace-scope initialiser beside the state it resets.
    static bool onFreshStart(void (*reset)());
    /// Destroys every object at once (no hooks for objects never awoken).
    static void clear();

    /// The scene loader's last word on a load: the new behaviours join the frame's ordered lists and
    /// every service's sceneLoaded() runs (the physics world builds the new colliders).
    static void sceneLoaded();

    /// Runs one frame of the given real duration in seconds.
    static void frame(float unscaledDt);
    static FramePhase phase();

    static void addService(FrameService* service);
    static void removeService(FrameService* service);
    /// Painter handed to onGui; none means onGui is not called.
    static void setGui(Gui* gui);

    /// Scene that new objects go into.
    static int activeScene();
    static void setActiveScene(int sceneHandle);
    static int newSceneHandle();
    /// Destroys every object of a scene now (scene manager only, outside behaviour phases).
    static void destroyScene(int sceneHandle);

    /// While suspended (loading), new and re-activated objects wait for awake/onEnable until resumed.
    static void suspendActivation();
    static void resumeActivation();
    static bool activationSuspended();

    /// Requests destruction at the end of this frame, or `delay` game seconds later.
    static void destroy(GameObject* object, float delay = 0);
    static void destroy(Component* component, float delay = 0);

    /// Every live game object, in creation order.
    static const std::vector<std::unique_ptr<GameObject>>& objects();
    static std::size_t behaviourCount();

  private:
    friend class GameObject;
    friend class Behaviour;
    static void adopt(std::unique_ptr<GameObject> object);
    static void registerBehaviour(Behaviour& b);
    static void joinNewBehaviours();
    static void destroyNow(GameObject& object);
    static void destroyComponentNow(Component& component);
    static bool isLive(const Behaviour* b);
};

}  // namespace sky
