#pragma once
// The level's aircraft switchboard: shows the chosen aircraft and hides the others, counts a timed
// level's limit down and fails the level when it runs out, carries the hold button's state and
// forwards the gear and camera requests to the active aircraft.
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

namespace sky {

class plane_activator : public Behaviour {
  public:
    static void registerType();

    /// The level has a time limit.
    bool isTime_Based = false;
    /// The six aircraft, indexed by plane number.
    std::vector<Ref<GameObject>> players;
    /// Shown together with the chosen aircraft.
    Ref<GameObject> conves;
    /// The countdown label's object.
    Ref<GameObject> Score;

    static inline Ref<plane_activator> instance;

    /// Seconds left on a timed level.
    float missionTime = 60;
    static inline bool is_missionTimeOver = false;
    int score_Index = 0;
    Ref<Text> score_Text;
    Ref<GameObject> environment_Enable;
    Ref<GameObject> environment_Enable2;
    /// The hold button is held down.
    bool buttonHold = false;
    /// The time-over message.
    Ref<GameObject> time_end_text;

    void awake() override;
    void update() override;

    void time_Calculation();
    /// Pointer down and up of the hold button (the event's data plays no part).
    void pressed();
    void notpressed();
    /// Messages the active aircraft and its children: "landingDownGear", "switchCamera".
    void landing_DownGear();
    void switch_camera();

  private:
    GameObject* activeAircraft() const;
};

}  // namespace sky
