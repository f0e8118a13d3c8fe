#pragma once
// Every preferences key the game uses, in one place; no other file spells a key.

namespace sky::keys {

inline constexpr const char* Sounds_on = "Sounds_on";
inline constexpr const char* SFX = "SFX";
inline constexpr const char* BackgroundSound = "BackgroundSound";
inline constexpr const char* p_Cash = "p_Cash";
inline constexpr const char* health_Index = "health_Index";
inline constexpr const char* lastTime = "lastTime";
inline constexpr const char* ModeSelection = "ModeSelection";
inline constexpr const char* NewLevels = "NewLevels";
inline constexpr const char* RedCircle = "RedCircle";
inline constexpr const char* T_NewLevels = "T_NewLevels";
inline constexpr const char* T_RedCircle = "T_RedCircle";
inline constexpr const char* R_NewLevels = "R_NewLevels";
inline constexpr const char* R_RedCircle = "R_RedCircle";
inline constexpr const char* level_played = "level_played";
inline constexpr const char* level_Unlocked = "level_Unlocked";
inline constexpr const char* Failed = "Failed";
inline constexpr const char* Demo = "Demo";
inline constexpr const char* AdStatus = "AdStatus";

/// "Plan1" … "Plan6": aircraft N bought in the main menu (index by N; 0 is unused).
inline constexpr const char* Plan[7] = {"", "Plan1", "Plan2", "Plan3", "Plan4", "Plan5", "Plan6"};
/// "plane_1" … "plane_6": catalogue aircraft N bought in the classic store.
inline constexpr const char* plane_[7] = {"",        "plane_1", "plane_2", "plane_3",
                                          "plane_4", "plane_5", "plane_6"};
/// "plane1_Alert" … "plane6_Alert": select aircraft N when the main menu starts.
inline constexpr const char* planeAlert[7] = {
    "", "plane1_Alert", "plane2_Alert", "plane3_Alert", "plane4_Alert", "plane5_Alert", "plane6_Alert"};

/// Game modes stored under ModeSelection.
inline constexpr int ModeTraining = 1;
inline constexpr int ModeMissions = 2;
inline constexpr int ModeRescue = 3;

}  // namespace sky::keys
