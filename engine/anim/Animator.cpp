/*
 * Runs one state per layer and writes its clip's pose to the objects below the Animator. Entering
 * a state resets the layer's clock; advance() moves the clock and then poses, so a later layer
 * overwrites an earlier one on a shared target. runs_ matches layers_ by index, and each run's
 * bindings match that layer's states, so they have to be rebuilt together, as setLayers() does.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace sky {

void Animator::setLayers(std::vector<AnimatorLayer> layers) {
    layers_ = std::move(layers);
    // Fresh runs discard state indices and bindings that belonged to the replaced clips.
    runs_.assign(layers_.size(), LayerRun{});
    for (std::size_t i = 0; i < layers_.size(); ++i) runs_[i].bindings.resize(layers_[i].states.size());
    if (isActiveAndEnabled()) whenEnabled();
}

void Animator::setSpeed(float speed) {
    if (!std::isfinite(speed)) {
        Log::error("ANIM: " + gameObject().path() + ": Animator speed must be a finite number");
        return;
    }
    speed_ = speed;
}

void Animator::enter(std::size_t layer, int state, float seconds) {
    LayerRun& run = runs_[layer];
    const AnimatorState& s = layers_[layer].states[std::size_t(state)];
    run.state = state;
    run.clock = {};
    run.clock.speed = s.speed;
    run.clock.time = settleTime(s.clip, seconds);
    run.clock.playing = true;
}

bool Animator::play(std::string_view state, int layer, float normalizedTime) {
    if (layer < 0 || std::size_t(layer) >= layers_.size()) {
        Log::error("ANIM: " + gameObject().path() + ": cannot play \"" + std::string(state) +
                   "\": the Animator has no layer " + std::to_string(layer) + " (it has " +
                   std::to_string(layers_.size()) + ")");
        return false;
    }
    const AnimatorLayer& l = layers_[std::size_t(layer)];
    const int index = l.stateIndex(state);
    if (index < 0) {
        Log::error("ANIM: " + gameObject().path() + ": cannot play \"" + std::string(state) + "\": layer " +
                   std::to_string(layer) + " (\"" + l.name + "\") has no state of that name");
        return false;
    }
    // The last refusal before enter(), so a failed call leaves the running state as it was.
    if (!std::isfinite(normalizedTime)) {
        Log::error("ANIM: " + gameObject().path() + ": cannot play \"" + std::string(state) +
                   "\": the normalised time must be a finite number");
        return false;
    }
    const AnimationClip& clip = l.states[std::size_t(index)].clip;
    // The argument is a fraction of the length: 0.25 of a 2 s clip asks for 0.5 s, which enter()
    // then settles for the clip.
    enter(std::size_t(layer), index, normalizedTime * clip.length);
    runs_[std::size_t(layer)].holdThisStep = true;
    pose(std::size_t(layer));
    return true;
}

AnimatorStateInfo Animator::getCurrentState(int layer) const {
    if (layer < 0 || std::size_t(layer) >= runs_.size() || runs_[std::size_t(layer)].state < 0) return {};
    const LayerRun& run = runs_[std::size_t(layer)];
    const AnimatorState& s = layers_[std::size_t(layer)].states[std::size_t(run.state)];
    return {s.name, normalizedTimeOf(s.clip, run.clock)};
}

void Animator::advance(float dt) {
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        LayerRun& run = runs_[i];
        if (run.state < 0) continue;
        if (run.holdThisStep)
            run.holdThisStep = false;
        else if (run.clock.playing) {
            const AnimationClip& clip = layers_[i].states[std::size_t(run.state)].clip;
            // Once this turns false the clock stands still, but the pose below is still written in
            // later steps, which holds the end pose over other changes to the targets.
            run.clock.playing = advanceClip(clip, run.clock, dt * speed_);
        }
        pose(i);
    }
}

void Animator::pose(std::size_t layer) {
    LayerRun& run = runs_[layer];
    const AnimatorState& s = layers_[layer].states[std::size_t(run.state)];
    // Needs a current state, so run.state must not be −1. Bindings are kept per state because each
    // clip has its own tracks.
    run.bindings[std::size_t(run.state)].pose(s.clip, gameObject(), run.clock.time);
}

void Animator::whenEnabled() {
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        runs_[i].holdThisStep = false;
        // Enabling again restarts the default state instead of resuming the old one. An index of
        // −1 leaves the layer idle: advance() skips it.
        const int state = layers_[i].defaultIndex();
        if (state >= 0)
            enter(i, state, 0);
        else
            runs_[i].state = -1;
    }
}

}  // namespace sky
