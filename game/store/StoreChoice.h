#pragma once
// The classic store opens on the aircraft the player chose last. The store itself starts on the first
// aircraft each time it is created, which after every level flown sent the player back to pick again;
// this notes the store's choice when its scene is left and hands it back when the next store wakes,
// as long as that aircraft is still owned. It sits on the store's object, after `Store_Manager`.
#include "engine/core/Core.h"

namespace sky {

class Store_Manager;

class StoreChoice : public Behaviour {
  public:
    static void registerType();

    /// The store's aircraft when the last store was left; -1 before any store was left in this run.
    static inline int kept = -1;

    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    Store_Manager* store() const;
    bool restored_ = false;
};

}  // namespace sky
