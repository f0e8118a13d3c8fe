#pragma once
// The swipe-driven view rig: four clips on the camera object each carry it from the starting view to
// one side view (left, up, right, down). Switching between side views plays the current view's clip
// back to the start, then the new one forwards. While a move is under way every request is ignored.
#include "engine/anim/Animation.h"
#include "engine/core/Core.h"

namespace sky {

class rotate_cam : public Behaviour {
  public:
    static void registerType();

    /// Carries an Animation with the clips "camera_rot_left", "camera_rot_up", "camera_rot_right"
    /// and "camera_rot_down".
    Ref<GameObject> camera_obj;
    Ref<Animation> anim;
    /// Screen position (pixels, y up) where the current touch began, and its latest position.
    Vec2 posF{0, 0};
    Vec2 posL{0, 0};
    /// Which moves are allowed: all true in the starting view, all but the current view's in a side
    /// view, none while moving.
    bool left = true;
    bool right = true;
    bool up = true;
    bool down = true;

    /// Every clip lasts this long; the steps below are timed on it.
    static constexpr float kClipLength = 2.5f;
    /// From the starting view: the side view is reached (and requests allowed) after this.
    static constexpr float kFirstMoveTime = 2.51f;
    /// From a side view: back to the start, then out to the new view.
    static constexpr float kSwitchMoveTime = 5.1f;
    /// A finger must travel further than this sideways to swipe left or right, pixels.
    static constexpr float kSwipeDistance = 80;

    void start() override;
    void update() override;

    void call_left();
    void call_up();
    void call_right();
    void call_down();

    // Forward steps (scheduled): all flags off, the view's clip forwards.
    void left_anim();
    void up_anim();
    void right_anim();
    void down_anim();

    // Flags steps (scheduled): the view reached.
    void set_true_other_l();
    void set_true_other_u();
    void set_true_other_r();
    void set_true_other_d();

    // Reverse steps: the view's clip backwards from its end, back to the starting view.
    void reverse_left();
    void reverse_up();
    void reverse_right();
    void reverse_down();

    /// Playback speed 1 for the clips whose argument is true (left, right, up, down).
    void resetAll_anim(bool l, bool r, bool u, bool d);

  private:
    enum View { Left, Up, Right, Down, kViewCount };

    bool& flag(View v);
    void request(View x);
    void playForward(View v);
    void reverse(View v);
    void arrive(View v);
    void setAllFlags(bool on);
};

}  // namespace sky
