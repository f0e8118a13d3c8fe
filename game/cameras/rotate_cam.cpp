/*
 * Turns swipes and direct calls into camera moves between four views, each with one animation clip
 * that is played forward to reach the view and backward to leave it. The four flags hold the
 * state: a true flag means the view may be requested, a single false one marks the view now shown,
 * and all false means a move is under way. A request starts the clips and schedules the later
 * steps by method name, the last of which sets the flags for the view reached.
 */
#include "game/cameras/rotate_cam.h"

#include "engine/input/Input.h"

namespace sky {
namespace {

// The two step names are passed to invoke, so they must stay equal to the names registered in
// registerType.
struct ViewNames {
    const char* clip;
    const char* forwardStep;
    const char* flagsStep;
};

// Indexed by rotate_cam::View: left, up, right, down.
constexpr ViewNames kViewNames[] = {
    {"camera_rot_left", "left_anim", "set_true_other_l"},
    {"camera_rot_up", "up_anim", "set_true_other_u"},
    {"camera_rot_right", "right_anim", "set_true_other_r"},
    {"camera_rot_down", "down_anim", "set_true_other_d"},
};

}  // namespace

void rotate_cam::registerType() {
    TypeRegistry::add<rotate_cam>("rotate_cam")
        .field("camera_obj", &rotate_cam::camera_obj)
        .field("anim", &rotate_cam::anim)
        .field("posF", &rotate_cam::posF)
        .field("posL", &rotate_cam::posL)
        .field("left", &rotate_cam::left)
        .field("right", &rotate_cam::right)
        .field("up", &rotate_cam::up)
        .field("down", &rotate_cam::down)
        .method("call_left", &rotate_cam::call_left)
        .method("call_up", &rotate_cam::call_up)
        .method("call_right", &rotate_cam::call_right)
        .method("call_down", &rotate_cam::call_down)
        .method("left_anim", &rotate_cam::left_anim)
        .method("up_anim", &rotate_cam::up_anim)
        .method("right_anim", &rotate_cam::right_anim)
        .method("down_anim", &rotate_cam::down_anim)
        .method("set_true_other_l", &rotate_cam::set_true_other_l)
        .method("set_true_other_u", &rotate_cam::set_true_other_u)
        .method("set_true_other_r", &rotate_cam::set_true_other_r)
        .method("set_true_other_d", &rotate_cam::set_true_other_d)
        .method("reverse_left", &rotate_cam::reverse_left)
        .method("reverse_up", &rotate_cam::reverse_up)
        .method("reverse_right", &rotate_cam::reverse_right)
        .method("reverse_down", &rotate_cam::reverse_down);
}

void rotate_cam::start() {
    // Without an Animation the clip helpers do nothing, but requests still run through their flag
    // changes.
    anim = camera_obj ? camera_obj->getComponent<Animation>() : nullptr;
    if (!anim) Log::error("CAMERA: " + gameObject().path() + ": rotate_cam.camera_obj carries no Animation");
}

void rotate_cam::update() {
    for (const Touch& touch : Input::touches()) {
        switch (touch.phase) {
            case TouchPhase::Began:
                posF = touch.position;
                posL = touch.position;
                break;
            case TouchPhase::Moved:
                posL = touch.position;
                break;
            case TouchPhase::Ended: {
                // Start minus end, so a stroke to the left is positive: from x 500 to x 300 gives
                // 200.
                const float dx = posF.x - posL.x;
                const float dy = posF.y - posL.y;
                if (dx > kSwipeDistance) {
                    call_left();
                } else if (dx > -kSwipeDistance) {
                    call_up();  // a tap or a short sideways stroke
                } else if (dy > -kSwipeDistance) {
                    call_right();
                }
                break;
            }
            case TouchPhase::Stationary:
            case TouchPhase::Canceled:
                break;
        }
    }
}

// Returns a reference so that arrive can write the flag as well as request read it. Down leaves
// the switch and is served by the final return, which gives every path a result.
bool& rotate_cam::flag(View v) {
    switch (v) {
        case Left:
            return left;
        case Up:
            return up;
        case Right:
            return right;
        case Down:
            break;
        case kViewCount:
            assert(false && "not a view");
            break;
    }
    return down;
}

void rotate_cam::setAllFlags(bool on) {
    left = right = up = down = on;
}

// Example: with Left shown only `left` is false. A request for Up finds Left as the current view,
// plays its clip backward and clears all flags; up_anim follows after kClipLength, and
// set_true_other_u after kSwitchMoveTime leaves only `up` false.
void rotate_cam::request(View x) {
    // Drops a request for the view already shown, and any request during a move, when all flags
    // are false.
    if (!flag(x)) return;
    int current = -1;
    for (int v = Left; v < kViewCount; ++v)
        if (v != x && !flag(View(v))) {
            current = v;
            break;
        }
    // No other view is marked as shown, so there is nothing to play backward and the wanted clip
    // can start at once.
    if (current < 0) {
        resetAll_anim(true, true, true, true);
        setAllFlags(false);
        playForward(x);
        invoke(kViewNames[x].flagsStep, kFirstMoveTime);
        return;
    }
    reverse(View(current));
    // Must come after the search above, which reads the flags to find the current view.
    setAllFlags(false);
    // Restores forward speed for the wanted clip only, since an earlier reverse may have left it
    // at -1. The current view's clip has just been set to run backward and must keep that speed.
    resetAll_anim(x == Left, x == Right, x == Up, x == Down);
    invoke(kViewNames[x].forwardStep, kClipLength);
    invoke(kViewNames[x].flagsStep, kSwitchMoveTime);
}

void rotate_cam::playForward(View v) {
    if (anim) anim->play(kViewNames[v].clip);
}

// A clip played at speed -1 has to begin at its end; from time 0 it would have nothing left to run
// through.
void rotate_cam::reverse(View v) {
    if (!anim) return;
    const char* clip = kViewNames[v].clip;
    anim->setSpeed(clip, -1);
    anim->setTime(clip, anim->length(clip));
    anim->play(clip);
}

// Ends a move: every view can be requested again except the one just reached.
void rotate_cam::arrive(View v) {
    setAllFlags(true);
    flag(v) = false;
}

void rotate_cam::resetAll_anim(bool l, bool r, bool u, bool d) {
    if (!anim) return;
    // The parameters come as left, right, up, down, but the array follows the order of View, so up
    // and right change places here.
    const bool wanted[kViewCount] = {l, u, r, d};
    for (int v = Left; v < kViewCount; ++v)
        if (wanted[v]) anim->setSpeed(kViewNames[v].clip, 1);
}

void rotate_cam::call_left() {
    request(Left);
}
void rotate_cam::call_up() {
    request(Up);
}
void rotate_cam::call_right() {
    request(Right);
}
void rotate_cam::call_down() {
    request(Down);
}

// Second step of a switch, run by name once the previous view's clip has had its time. Clearing
// the flags here also blocks requests when the method is called directly, until set_true_other_l
// runs.
void rotate_cam::left_anim() {
    setAllFlags(false);
    playForward(Left);
}
void rotate_cam::up_anim() {
    setAllFlags(false);
    playForward(Up);
}
void rotate_cam::right_anim() {
    setAllFlags(false);
    playForward(Right);
}
void rotate_cam::down_anim() {
    setAllFlags(false);
    playForward(Down);
}

// Last step of a move to this view, scheduled by request for both a first move and a switch.
void rotate_cam::set_true_other_l() {
    arrive(Left);
}
void rotate_cam::set_true_other_u() {
    arrive(Up);
}
void rotate_cam::set_true_other_r() {
    arrive(Right);
}
void rotate_cam::set_true_other_d() {
    arrive(Down);
}

// Plays the clip backward without touching the flags, so the recorded view stays the same; request
// uses reverse directly instead.
void rotate_cam::reverse_left() {
    reverse(Left);
}
void rotate_cam::reverse_up() {
    reverse(Up);
}
void rotate_cam::reverse_right() {
    reverse(Right);
}
void rotate_cam::reverse_down() {
    reverse(Down);
}

}  // namespace sky
