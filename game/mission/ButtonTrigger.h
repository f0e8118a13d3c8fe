#pragma once
// A rescue level's opening (objective shown in near-frozen time) and its water drop: near the target
// the action button shows; the drop shows the drop camera and puts the fire out a moment later.
#include "engine/audio/Audio.h"
#include "engine/core/Core.h"

namespace sky {

class ButtonTrigger final : public Behaviour {
  public:
    static void registerType();

    Ref<GameObject> Button;
    Ref<GameObject> Water_Supply;
    Ref<GameObject> Checkpoint;
    Ref<GameObject> gameplay;
    Ref<GameObject> CompCam;
    Ref<GameObject> Fire;
    Ref<GameObject> startCAm;
    Ref<GameObject> ObjectivePannal;
    Ref<AudioSource> AirplanSound;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void Startplz();
    void PressOkBtn();
    void PerformWork();
    void Waitplz();

    /// Time scale while the opening objective is read: 0.06 s of game time last 6 s.
    static constexpr float kObjectiveScale = 0.01f;
    static constexpr float kDropScale = 0.6f;
};

}  // namespace sky
