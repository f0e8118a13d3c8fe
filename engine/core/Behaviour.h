#pragma once
// Base of every scripted behaviour.
//
// Lifecycle, in order:
//   awake      once, when the object is first active in the hierarchy (even while disabled);
//   onEnable   each time the behaviour becomes enabled on an active object;
//   start      once, in the start phase of the first frame in which it is enabled and active;
//   update, lateUpdate, onGui   every frame while enabled and active (by class execution order, then
//              creation order);
//   onTrigger…/onCollision…     after each physics step in which a contact began, stayed or ended;
//   onDisable  when it stops being enabled and active (also before destruction);
//   onDestroy  at the end of the frame in which it was destroyed, if awake ran.
// Objects and behaviours made during a frame get awake/onEnable at once and start next frame.
// Deactivating the object stops the behaviour's routines; disabling only the behaviour does not.
// Scheduled calls fire whatever the enabled and active state; they are dropped on destruction.
#include <string_view>

#include "engine/core/Arg.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace sky {

class Collider;
struct Collision;
class Gui;

class Behaviour : public Component {
  public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    /// Enabled, on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(Collision&) {}
    virtual void onGui(Gui&) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Calls by name (game time). An unknown name is an error line, nothing else.
    void invoke(std::string_view method, float delay);
    void invokeRepeating(std::string_view method, float delay, float period);
    void cancelInvoke(std::string_view method);
    void cancelInvoke();
    bool isInvoking(std::string_view method) const;
    /// Calls one of this behaviour's registered methods now; false (and an error line) when unknown.
    bool callMethod(std::string_view method, const Arg& arg = {});

    // Timed routines.
    /// Starts a registered routine by name; false (and an error line) when unknown.
    bool startRoutine(std::string_view name);
    void startRoutine(Routine routine, std::string_view name = {});
    void stopRoutine(std::string_view name);
    void stopAllRoutines();
    bool isRoutineRunning(std::string_view name) const;

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

  private:
    friend class GameObject;
    friend class Runtime;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // onEnable ran and onDisable has not since
    std::uint64_t creationSeq_ = 0;
};

}  // namespace sky
