#pragma once
// The level manager. This declaration carries the level flags (class-wide fields) and the fields
// that other behaviours read through `instance`; its own work comes with the level behaviours.
#include "engine/core/Core.h"

namespace sky {

class GameManager_AP : public Behaviour {
public:
    static inline bool IsHelipnl = false;
    static inline bool isPause = false;
    static inline bool isComplete = false;
    static inline bool isLevelShow = false;
    static inline bool isFailed = false;
    static inline bool end_fuel_once = false;
    static inline bool isLevel_Continue = false;
    static inline bool ad_bonus_health = true;
    static inline int current_Level_unlocked = 1;
    static inline int score = 0;
    static inline int index = 100000;
    static inline int sprite_obj_count = 0;
    static inline Ref<GameManager_AP> instance;

    bool isPlaying = false;
    Ref<GameObject> Alert;
    Ref<GameObject> alert_fuel;
};

}  // namespace sky
