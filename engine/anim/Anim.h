#pragma once
// The face of engine/anim: legacy clip players (Animation), animator states (Animator), clip data and
// its file form, and the registry of properties that other modules animate.
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationProperties.h"
#include "engine/anim/AnimationService.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorLayer.h"
#include "engine/anim/ClipCodec.h"
#include "engine/anim/ClipState.h"

namespace sky {

/// Registers Animation and Animator with their file fields and calls by name, and adds the animation
/// step to the frame. Calling it again changes nothing.
void registerAnimTypes();

}  // namespace sky
