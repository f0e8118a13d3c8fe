#pragma once
// The loading screen of the main menu: fills its bar at a fixed rate, then loads the level that the
// stored mode and level number select ("MainMenu" when the mode has no level of that number). It
// also carries the OK button of the aircraft alert panels.
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"

namespace sky {

class Loadings : public Behaviour {
  public:
    static void registerType();

    /// The loading screen's aircraft alert has been acknowledged.
    static inline bool Alert = false;
    // Declared with the alert flag; nothing reads them.
    static inline bool plane1_Alert = false;
    static inline bool plane2_Alert = false;
    static inline bool plane3_Alert = false;
    static inline bool plane4_Alert = false;
    static inline bool plane5_Alert = false;
    static inline bool plane6_Alert = false;

    /// Click sound of OkBtn.
    Ref<AudioSource> btnsound;
    /// Carries the Image whose fill amount shows progress.
    Ref<Transform> loadingbar;
    /// Progress, 0 to 100.
    float currentamount = 0;
    /// Progress units per second.
    float speed = 0;
    /// The six aircraft alert panels that OkBtn closes.
    Ref<GameObject> Alertpnl_1;
    Ref<GameObject> Alertpnl_2;
    Ref<GameObject> Alertpnl_3;
    Ref<GameObject> Alertpnl_4;
    Ref<GameObject> Alertpnl_5;
    Ref<GameObject> Alertpnl_6;

    static constexpr float kFull = 100;

    /// The scene a full bar loads for a stored mode and level number; nullptr when there is none.
    static const char* sceneFor(int mode, int level);

    void onEnable() override;
    void start() override;
    void update() override;
    void OkBtn();

  private:
    void showProgress();

    Ref<Image> bar_;
    const char* asked_ = nullptr;  // the scene asked for since the screen opened (sceneFor's text)
};

}  // namespace sky
