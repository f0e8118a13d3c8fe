#pragma once
// The music and effect switches: 1 on, anything else off. They hold their built-in 1 until a stored
// value replaces them, and outlive scene changes.
#include "engine/core/Core.h"

namespace sky {

class MyAudioSettings : public Behaviour {
  public:
    /// Music switch, stored under "BackgroundSound".
    static inline int background = 1;
    /// Sound-effect switch, stored under "SFX".
    static inline int soundEffects = 1;

    static void registerType();

    void awake() override;

    /// Stores 1 − soundEffects under "SFX", saves the store at once and returns what is stored; the
    /// switch itself is left for the caller to assign.
    static int ToggleSaveSoundEffectsSettings();
    /// The same for background and "BackgroundSound".
    static int ToggleSaveBackgroundSoundSettings();
};

}  // namespace sky
