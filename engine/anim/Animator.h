#pragma once
// Named states on layers, each state bound to a clip; each layer plays one state at a time, and
// later layers pose after earlier ones. The current state of every layer is posed in every animation
// step; a state whose clip does not loop holds its end pose.
//
// play(state, layer, t) shows the state at normalised time t at once and in the animation step of the
// same frame, and time runs on from the next frame (at the state's speed times the Animator's), so a
// behaviour that calls it every frame holds the pose it asks for.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorLayer.h"
#include "engine/anim/ClipBinding.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ClipState.h"

namespace sky {

struct AnimatorStateInfo {
    /// Name of the layer's current state; empty when it has none. Valid while the layers are unchanged.
    std::string_view name;
    /// Time into the state's clip as a fraction of its length (0 … 1).
    float normalizedTime = 0;
};

class Animator final : public ClipPlayer {
  public:
    const std::vector<AnimatorLayer>& layers() const { return layers_; }
    /// Replaces the layers; each enters its default state now if the Animator is enabled and active,
    /// otherwise when it next becomes so.
    void setLayers(std::vector<AnimatorLayer> layers);

    /// Multiplies every state's speed; negative plays backwards, 0 freezes.
    float speed() const { return speed_; }
    void setSpeed(float speed);

    /// Makes `state` the current state of `layer` at `normalizedTime` (wrapped for a Loop clip, clamped
    /// to 0 … 1 otherwise) and poses it. False, with an error line, for an unknown layer or state.
    bool play(std::string_view state, int layer = 0, float normalizedTime = 0);
    AnimatorStateInfo getCurrentState(int layer) const;

    /// "Play": the named state on layer 0 from its start.
    bool playNamed(const std::string& state) { return play(state, 0, 0); }

    void advance(float dt) override;

    /// Reflection copy of the layers (scene files).
    std::vector<AnimatorLayer> layerList() const { return layers_; }

  protected:
    void whenEnabled() override;

  private:
    struct LayerRun {
        int state = -1;
        ClipState clock;
        bool holdThisStep = false;          // play() asked for this time; move on from the next step
        std::vector<ClipBinding> bindings;  // one per state
    };

    void enter(std::size_t layer, int state, float seconds);
    void pose(std::size_t layer);

    std::vector<AnimatorLayer> layers_;
    std::vector<LayerRun> runs_;  // one per layer
    float speed_ = 1;
};

}  // namespace sky
