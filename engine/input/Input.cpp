/*
 * Keeps one snapshot of the player's input, which sample() rebuilds and the getters read. Raw keys
 * become held and edge sets, and the held set then drives the axes, so the steps inside sample()
 * depend on their order. Touches come either from the tracker or straight from the source's read.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/TouchTracker.h"

namespace sky {
namespace {

struct Axis {
    float value = 0.0f;
    float raw = 0.0f;
};

struct State {
    InputSource* source = nullptr;
    RawInput frame;
    TouchTracker tracker;
    // A view, not a copy: it points into `tracker` or into `frame.givenTouches`, so its contents
    // change with the next sample().
    std::span<const Touch> touches;
    std::bitset<kKeyCount> held, wentDown, wentUp;
    Axis horizontal, vertical;
    float now = 0.0f;
    std::vector<std::string> unknownAxesReported;
};

// Built on first call, so it is ready even if another static initializer gets here first.
State& state() {
    static State s;
    return s;
}

bool held(Key key) {
    return state().held.test(std::size_t(key));
}

// Two keys for the same side count once and opposite sides cancel: Left and A give 0 - 1 = -1, and
// adding Right gives 1 - 1 = 0.
float keyDirection(Key negative, Key negativeAlt, Key positive, Key positiveAlt) {
    return float(held(positive) || held(positiveAlt)) - float(held(negative) || held(negativeAlt));
}

void follow(Axis& axis, float target, float dt) {
    axis.raw = target;
    // On a reversal the old lean is dropped before ramping: from -0.6 towards 1 with dt 0.1, the
    // value becomes 0 and then 0.3.
    if (target != 0.0f && axis.value * target < 0.0f) axis.value = 0.0f;
    float step = Input::kAxisSpeed * dt;
    // min and max stop the ramp at the target, so 0.2 falling to 0 by a step of 0.3 ends at 0, not
    // -0.1.
    axis.value =
        axis.value < target ? std::min(axis.value + step, target) : std::max(axis.value - step, target);
}

const Axis* findAxis(std::string_view name) {
    if (name == "Horizontal") return &state().horizontal;
    if (name == "Vertical") return &state().vertical;
    auto& reported = state().unknownAxesReported;
    if (std::find(reported.begin(), reported.end(), name) == reported.end()) {
        reported.emplace_back(name);
        Log::error("INPUT: unknown axis \"" + std::string(name) + "\" reads 0 (known: Horizontal, Vertical)");
    }
    return nullptr;
}

[[maybe_unused]] const bool kInputFreshStart = Runtime::onFreshStart(&Input::reset);

}  // namespace

void Input::setSource(InputSource* source) {
    state().source = source;
}

void Input::sample(float unscaledDeltaTime) {
    State& s = state();
    // A NaN, infinite or negative delta counts as 0, so `now` never runs backwards or turns into
    // NaN.
    float dt = std::isfinite(unscaledDeltaTime) ? std::max(unscaledDeltaTime, 0.0f) : 0.0f;
    s.now += dt;

    s.frame = RawInput{};
    if (s.source) s.source->read(s.frame);

    // Runs even when given touches replace the result, so the tracker still sees each read's
    // contacts.
    s.tracker.update(s.frame, s.now);
    if (s.frame.touchesGiven)
        s.touches = {s.frame.givenTouches.data(),
                     std::size_t(std::clamp(s.frame.givenTouchCount, 0, kMaxTouches))};
    else
        s.touches = s.tracker.touches();

    // A key pressed and released between two reads still counts as held for this one frame.
    auto nowHeld = s.frame.keysHeld | s.frame.keysPressed;
    // Both edges compare with the previous frame's `held`, so it is overwritten last.
    s.wentDown = nowHeld & ~s.held;
    s.wentUp = s.held & ~nowHeld;
    s.held = nowHeld;

    // keyDirection() reads `held`, which must already be this frame's.
    follow(s.horizontal, keyDirection(Key::Left, Key::A, Key::Right, Key::D), dt);
    follow(s.vertical, keyDirection(Key::Down, Key::S, Key::Up, Key::W), dt);
}

void Input::reset() {
    State& s = state();
    s.source = nullptr;
    s.frame = RawInput{};
    s.tracker.clear();
    s.touches = {};
    s.held.reset();
    s.wentDown.reset();
    s.wentUp.reset();
    s.horizontal = Axis{};
    s.vertical = Axis{};
    s.now = 0.0f;
    s.unknownAxesReported.clear();
}

int Input::touchCount() {
    return int(state().touches.size());
}

const Touch& Input::getTouch(int index) {
    // Returned when asserts are compiled out and the index is bad; static, so the reference
    // outlives the call.
    static const Touch none{-1, {}, {}, TouchPhase::Canceled, 0};
    auto touches = state().touches;
    assert(index >= 0 && index < int(touches.size()) && "Input::getTouch: index out of range");
    if (index < 0 || index >= int(touches.size())) return none;
    return touches[std::size_t(index)];
}

std::span<const Touch> Input::touches() {
    return state().touches;
}

glm::vec3 Input::acceleration() {
    return state().frame.acceleration;
}
glm::vec2 Input::mousePosition() {
    return state().frame.mousePosition;
}

bool Input::getKey(Key key) {
    return held(key);
}
bool Input::getKeyDown(Key key) {
    return state().wentDown.test(std::size_t(key));
}
bool Input::getKeyUp(Key key) {
    return state().wentUp.test(std::size_t(key));
}

float Input::getAxis(std::string_view name) {
    const Axis* axis = findAxis(name);
    return axis ? axis->value : 0.0f;
}

float Input::getAxisRaw(std::string_view name) {
    const Axis* axis = findAxis(name);
    return axis ? axis->raw : 0.0f;
}

}  // namespace sky
