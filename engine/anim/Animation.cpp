/*
 * Plays an object's clips from three parallel vectors, where one index picks a clip, its playback
 * state and its binding. Playing and stopping only change the state; advance then moves the time
 * of each playing clip and poses the object through the binding. Calls that change one named clip
 * look it up with indexOrError, which logs a miss, while queries use the silent indexOf.
 */
#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace sky {

void Animation::setClips(std::vector<AnimationClip> clips) {
    clips_ = std::move(clips);
    // Every state is replaced, so even a clip that keeps its name loses its time and speed.
    states_.assign(clips_.size(), ClipState{});
    bindings_.assign(clips_.size(), ClipBinding{});
}

void Animation::addClip(AnimationClip clip) {
    if (const int i = indexOf(clip.name); i >= 0) {
        clips_[std::size_t(i)] = std::move(clip);
        states_[std::size_t(i)] = {};
        // The binding served the replaced clip's tracks, so it starts over along with the state.
        bindings_[std::size_t(i)].reset();
        return;
    }
    clips_.push_back(std::move(clip));
    states_.emplace_back();
    bindings_.emplace_back();
}

const AnimationClip* Animation::findClip(std::string_view name) const {
    const int i = indexOf(name);
    // Points into the vector: setClips, or an addClip that appends, can leave it dangling.
    return i >= 0 ? &clips_[std::size_t(i)] : nullptr;
}

// The first match wins, so if setClips was given two clips of one name, the later one cannot be
// reached by name.
int Animation::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return int(i);
    return -1;
}

int Animation::indexOrError(std::string_view name, const char* action) const {
    const int i = indexOf(name);
    if (i < 0)
        Log::error("ANIM: " + gameObject().path() + ": cannot " + action + " clip \"" + std::string(name) +
                   "\": the Animation has no clip of that name");
    return i;
}

bool Animation::play(std::string_view name) {
    const int index = indexOrError(name, "play");
    if (index < 0) return false;
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (int(i) != index) states_[i].playing = false;
    ClipState& s = states_[std::size_t(index)];
    // A clip already playing is left alone, so repeated play calls do not restart it.
    if (!s.playing) {
        rewindIfFinished(clips_[std::size_t(index)], s);
        s.returning = false;
        s.playing = true;
    }
    return true;
}

bool Animation::play() {
    if (defaultClip.empty()) {
        Log::error("ANIM: " + gameObject().path() + ": the Animation has no default clip to play");
        return false;
    }
    return play(defaultClip);
}

bool Animation::playNamed(const std::string& name) {
    return name.empty() ? play() : play(name);
}

void Animation::stop() {
    for (ClipState& s : states_) s.playing = false;
}

void Animation::stop(std::string_view name) {
    if (const int i = indexOrError(name, "stop"); i >= 0) states_[std::size_t(i)].playing = false;
}

bool Animation::isPlaying() const {
    for (const ClipState& s : states_)
        if (s.playing) return true;
    return false;
}

bool Animation::isPlaying(std::string_view name) const {
    const ClipState* s = state(name);
    return s && s->playing;
}

bool Animation::rewind(std::string_view name) {
    const int i = indexOrError(name, "rewind");
    if (i < 0) return false;
    // The playing flag is untouched: a clip in motion carries on from 0.
    states_[std::size_t(i)].time = 0;
    states_[std::size_t(i)].returning = false;
    return true;
}

void Animation::rewind() {
    for (ClipState& s : states_) {
        s.time = 0;
        s.returning = false;
    }
}

void Animation::sample() {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].playing) pose(i);
}

const ClipState* Animation::state(std::string_view name) const {
    const int i = indexOf(name);
    return i >= 0 ? &states_[std::size_t(i)] : nullptr;
}

float Animation::speed(std::string_view name) const {
    const ClipState* s = state(name);
    return s ? s->speed : 0.0f;
}

float Animation::time(std::string_view name) const {
    const ClipState* s = state(name);
    return s ? s->time : 0.0f;
}

float Animation::normalizedTime(std::string_view name) const {
    const int i = indexOf(name);
    return i >= 0 ? normalizedTimeOf(clips_[std::size_t(i)], states_[std::size_t(i)]) : 0.0f;
}

float Animation::length(std::string_view name) const {
    const AnimationClip* clip = findClip(name);
    return clip ? clip->length : 0.0f;
}

bool Animation::setSpeed(std::string_view name, float speed) {
    const int i = indexOrError(name, "set the speed of");
    if (i < 0) return false;
    // A NaN or infinite speed would spoil the clip's time at the next advance.
    if (!std::isfinite(speed)) {
        Log::error("ANIM: " + gameObject().path() + ": clip \"" + std::string(name) +
                   "\": speed must be a finite number");
        return false;
    }
    states_[std::size_t(i)].speed = speed;
    return true;
}

bool Animation::setTime(std::string_view name, float seconds) {
    const int i = indexOrError(name, "set the time of");
    if (i < 0) return false;
    if (!std::isfinite(seconds)) {
        Log::error("ANIM: " + gameObject().path() + ": clip \"" + std::string(name) +
                   "\": time must be a finite number");
        return false;
    }
    // Only the state changes here; the object takes the new pose at the next advance or sample,
    // and only if the clip is playing.
    states_[std::size_t(i)].time = settleTime(clips_[std::size_t(i)], seconds);
    return true;
}

bool Animation::setNormalizedTime(std::string_view name, float fraction) {
    const AnimationClip* clip = findClip(name);
    // A fraction of 0.25 in a 2-second clip becomes 0.5 seconds. For an unknown name the 0 is
    // never applied: setTime logs the error and returns false.
    return setTime(name, clip ? fraction * clip->length : 0.0f);
}

void Animation::advance(float dt) {
    // Index loops: posing can show or hide objects, whose hooks may play or stop clips here.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        // If a hook run by pose starts a clip later in the list, this same pass advances it; an
        // earlier one waits for the next step.
        if (!states_[i].playing) continue;
        // The flag drops before the final pose, so the end pose is still applied and a hook that
        // replays this clip during it is not cancelled afterwards.
        if (!advanceClip(clips_[i], states_[i], dt)) states_[i].playing = false;
        pose(i);
    }
}

void Animation::pose(std::size_t index) {
    bindings_[index].pose(clips_[index], gameObject(), states_[index].time);
}

void Animation::whenEnabled() {
    if (!playAutomatically || defaultClip.empty()) return;
    const int i = indexOf(defaultClip);
    // Checked here because the state is indexed below, before play could report the missing name.
    if (i < 0) {
        Log::error("ANIM: " + gameObject().path() + ": default clip \"" + defaultClip +
                   "\" is not among the Animation's clips");
        return;
    }
    ClipState& s = states_[std::size_t(i)];
    // A backwards clip starts at its end: speed -1 and length 2 give time 2.
    s.time = s.speed < 0 ? clips_[std::size_t(i)].length : 0.0f;
    // Without this, a clip still marked as playing from before would make play skip its start
    // branch and keep an old returning flag.
    s.playing = false;
    play(defaultClip);
}

}  // namespace sky
