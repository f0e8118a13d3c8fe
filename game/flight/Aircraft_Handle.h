#pragma once
// The touch control pad: turns tilt, the on-screen direction buttons and a touch zone or thumb-stick
// into the class-wide steering vector `position` that the aircraft, the yoke and props read.
//
// Runs after its readers (execution order kExecutionOrder): with no finger down the pad clears
// `position` every frame, and the direction routines write it again in the routine phase, so a reader
// sees the routine's value only when it runs before the pad in the next frame.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Rect.h"
#include "game/flight/Boundary.h"

namespace sky {

class Aircraft_Handle final : public Behaviour {
  public:
    static void registerType();
    /// Later than every reader of `position` (they keep the default order 0).
    static constexpr int kExecutionOrder = 100;
    /// Direction routines kept running per name. The tilt check starts one on every frame its condition
    /// holds; beyond a few tenths of a second's worth they only repeat the same value, so the rest are
    /// not started (an unbounded pile would cost more on every frame the device stays tilted).
    static constexpr std::size_t kMaxRoutinesPerName = 32;

    /// Every pad of the scene, gathered once per run.
    static inline std::vector<Ref<Aircraft_Handle>> joysticks;
    static inline bool enumeratedJoysticks = false;
    /// Length of the tap window, seconds.
    static inline float tapTimeDelta = 0.1f;

    /// True: a touch zone that latches fingers; false: a thumb-stick graphic whose offset steers.
    bool touchPad = false;
    float touchPadPressed = 0.15f;
    float touchPadReleased = 0.025f;
    /// Screen pixels, lower-left corner first; replaced at start in touch-pad mode.
    Rect touchZone;
    /// Stick travel as a fraction of the graphic's size.
    float maximumOffset = 0.5f;
    Vec2 deadZone{0, 0};
    bool normalize = false;
    bool roundVertical = false;
    bool roundHorizontal = false;
    float roundThreshold = 0.5f;

    /// Steering output: x > 0 steers right, y > 0 lowers the nose.
    static inline Vec2 position{0, 0};

    int tapCount = 0;
    /// Finger latched by this pad, −1 for none.
    int lastFingerId = -1;
    /// Seconds left in the tap window.
    float tapTimeWindow = 0;
    /// Texture names of the current and the rest graphic (nothing here draws them).
    std::string gui;
    Rect defaultRect;
    Boundary guiBoundary;
    /// Half the stick travel, pixels.
    Vec2 guiTouchOffset{0, 0};
    Vec2 guiCenter{0, 0};
    Vec3 tmpv3{0, 0, 0};
    Rect tmprect;
    Color tmpclr{0, 0, 0, 0};
    Rect pixelInset;

    static inline bool wheelMove = false;

    Ref<GameObject> joystickObj;
    std::string joy_Texture;
    Ref<GameObject> GamePlay;
    /// The direction buttons: found by name in the pad's own rig unless the scene sets them.
    Ref<GameObject> left;
    Ref<GameObject> Right;
    Ref<GameObject> up;
    Ref<GameObject> down;
    Ref<GameObject> up1;

    /// Tilt steering is on (the on-screen direction buttons are hidden).
    static inline bool tilt = false;
    /// Sideways tilt (g) needed to steer.
    float tiltThreshold = 0.2f;
    /// The direction buttons have been found and hidden.
    bool once = false;

    void start() override;
    void update() override;

    // On-screen direction buttons: press starts, release stops the large-step routine.
    void OnleftbtnClick();
    void OnRightbtnClick();
    void OnupbtnClick();
    void OnDownbtnclick();
    void LeftNormalState();
    void RightNormalState();
    void UpNormalState();
    void OnNormalstate();

    // Tilt check: the small-step routines.
    void OOnleftbtnClick();
    void OOnRightbtnClick();
    void oOnupbtnClick();
    void oOnDownbtnclick();
    void OLeftNormalState();
    void ORightNormalState();
    void oUpNormalState();
    void oOnNormalstate();

    /// Toggles tilt steering; the direction buttons show only while it is off.
    void ChnageMode();
    void ResetJoystick();
    bool IsFingerDown() const { return lastFingerId != -1; }
    void LatchedFinger(int fingerId);
    /// 1 above roundThreshold, −1 below −roundThreshold, else 0.
    float RoundPosition(float value) const;

    // The direction routines, each re-setting one component of `position` every 0.1 s.
    Routine leftChalo();
    Routine RightChalo();
    Routine UpChalo();
    Routine downchalo();
    Routine leftChaloo();
    Routine RightChaloo();
    Routine oUpChalo();
    Routine odownchalo();

  private:
    void findDirectionButtons();
    void tiltCheck();
    void gatherPads();
    void followTouches();
    void latch(int fingerId);
    void thumbStickOutput();
    /// Dead zone, normalisation and rounding of one axis.
    float shapeAxis(float value, float zone, bool round);
    void startDirection(const char* routineName);

    bool deadZoneReported_ = false;
    bool thumbStickReported_ = false;
};

}  // namespace sky
