#pragma once
// The aircraft's own camera views, shown one at a time after the level's chase camera. The camera
// button's "switchCamera" message (sent to the active aircraft and its children) moves to the next
// view, and from the last back to the chase camera. While one of these views shows, the main camera
// (tagged "MainCamera") is switched off, so the scene is not drawn twice; it is switched on again
// when the chase view comes back or this behaviour goes away. Before the first switch the main
// camera is left as the level's opening shots set it.
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"

namespace sky {

class ViewSwitcher : public Behaviour {
  public:
    static void registerType();

    /// The views after the chase camera, in the button's order; each is an object to show.
    std::vector<Ref<GameObject>> views;
    /// The view shown: an index into `views`, or −1 for the chase camera.
    int current = -1;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    /// Message by name: the next view.
    void switchCamera();

  private:
    void show(int index);

    Ref<Camera> chase_;
};

}  // namespace sky
