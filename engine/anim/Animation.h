#pragma once
// The clip player of an object: named clips, each with its own speed, time and wrap mode, played one
// at a time.
//
// Playing a clip backwards from its end: setSpeed(name, -1), setTime(name, length(name)), play(name).
// Played at time T, a clip at speed ±1 reaches its end T + length seconds later, in the animation
// step of that frame (so a call scheduled `length` seconds after playing finds it finished), where a
// Once clip stops having applied its end pose.
//
// Stopping leaves a clip where it is (time and pose); play(name) of a clip that is not playing goes on
// from its time, except that a Once or ClampForever clip sitting at the end it runs toward starts over
// from the other end. Unknown names in calls that change something are error lines; queries of unknown
// names read 0 / false.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipBinding.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ClipState.h"

namespace sky {

class Animation final : public ClipPlayer {
  public:
    /// Name of the clip that play() and playAutomatically start ("clip" in files).
    std::string defaultClip;
    /// Play the default clip from its start each time the component becomes enabled and active.
    bool playAutomatically = true;

    const std::vector<AnimationClip>& clips() const { return clips_; }
    /// Replaces the clips; every clip starts stopped at time 0, speed 1.
    void setClips(std::vector<AnimationClip> clips);
    /// Adds a clip, or replaces the clip of that name (its playback starts afresh).
    void addClip(AnimationClip clip);
    const AnimationClip* findClip(std::string_view name) const;

    /// Stops every other clip and plays this one; false (and an error line) for an unknown name.
    bool play(std::string_view name);
    /// Plays the default clip.
    bool play();
    /// Stops every clip where it is.
    void stop();
    void stop(std::string_view name);
    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;
    /// Time back to 0 (not posed until the clip next plays or is sampled).
    bool rewind(std::string_view name);
    void rewind();
    /// Poses every playing clip at its time, now.
    void sample();

    /// The clip's playback, nullptr for an unknown name.
    const ClipState* state(std::string_view name) const;
    float speed(std::string_view name) const;
    float time(std::string_view name) const;
    float normalizedTime(std::string_view name) const;
    float length(std::string_view name) const;
    /// Negative plays backwards, 0 holds; takes effect from the next animation step.
    bool setSpeed(std::string_view name, float speed);
    /// Seconds into the clip, clamped to 0 … length (wrapped for a Loop clip).
    bool setTime(std::string_view name, float seconds);
    bool setNormalizedTime(std::string_view name, float fraction);

    // Entry points for calls by name and bindings.
    /// "Play": the named clip, or the default clip for an empty name.
    bool playNamed(const std::string& name);
    void stopAll() { stop(); }
    void rewindAll() { rewind(); }

    void advance(float dt) override;

    /// Reflection copies of the clip list (scene files).
    std::vector<AnimationClip> clipList() const { return clips_; }

  protected:
    void whenEnabled() override;

  private:
    int indexOf(std::string_view name) const;
    /// The index, or −1 after an error line saying what could not be done.
    int indexOrError(std::string_view name, const char* action) const;
    void pose(std::size_t index);

    std::vector<AnimationClip> clips_;
    std::vector<ClipState> states_;      // one per clip
    std::vector<ClipBinding> bindings_;  // one per clip
};

}  // namespace sky
