#pragma once
// The sound manager of a scene: the looping groups (music, aircraft, flight ambience) and the one-shot
// effects every other behaviour asks for through `instance`. Music sounds only while
// MyAudioSettings::background is exactly 1, everything else only while soundEffects is exactly 1.
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Core.h"

namespace sky {

class PlaySound : public Behaviour {
  public:
    std::vector<Ref<AudioSource>> awakeAudioSources;  // music
    std::vector<Ref<AudioSource>> PlaneAudioSources;  // the aircraft's continuous sounds
    std::vector<Ref<AudioSource>> FlyAudioSources;    // flight ambience
    /// Where the listener stands; every one-shot effect is played at its position.
    Ref<Transform> main_camera;
    AudioClipRef buttonClickSound;
    AudioClipRef typing_Sound;
    AudioClipRef explosionSound;
    AudioClipRef splashSound;
    AudioClipRef collectSound;
    AudioClipRef star_Sound;
    AudioClipRef landing_in;
    AudioClipRef landing_out;
    AudioClipRef LandedSuccessfully;
    AudioClipRef mission_complete;
    AudioClipRef mission_failed;
    AudioClipRef follow_route_line;
    AudioClipRef out_of_route;
    AudioClipRef pass_through_squares;
    AudioClipRef slow_speed_down;
    AudioClipRef increase_speed;
    AudioClipRef Welldone;
    AudioClipRef brake;
    AudioClipRef lovely_seaside;
    AudioClipRef dont_worry;
    AudioClipRef oh_my_gosh;
    AudioClipRef the_engine_is_almost_to_blow;
    AudioClipRef thunder_audio;
    /// The sound manager created last; absent once its scene is gone.
    static inline Ref<PlaySound> instance;

    static void registerType();

    void awake() override;
    void start() override;
    /// Scheduled 0.1 s after the first frame: starts the three groups and turns the listener up.
    void startDelay();

    void PlayButtonSound();
    void PlayCrashSound();
    void PlaysplashSound();
    void PlayCollectSound();
    void PlayStarSound();
    void PlayWelldoneSound();
    void PlayFailedSound();
    void PlayCompleteSound();
    void PlayGearInSound();
    void PlayGearOutSound();
    void PlayFollowRouteSound();
    void PlayOutOfRouteSound();
    void PlayPassThroughSound();
    void PlayIncreaseSpeedSound();
    void PlaySlowSpeedSound();
    void PlayLandedSuccessfullySound();
    /// Always at volume 0.7.
    void PlayBrakeSound();
    void PlayLovely_seaside_Sound();
    void PlayDont_WorrySound();
    void PlayO_myGoshSound();
    void PlayThe_Engine_blownSound();
    /// Also logs "engine blown" whenever effects are on, clip or not.
    void play_thunder();
    /// At a volume drawn anew for each letter, uniform in 0.2 … 0.3.
    void play_Typing_Sound1();

    /// Music on: (re)start every music source from its beginning; off: pause them.
    void BgMusicCheck();
    void PlaneSoundCheck();
    void flySoundCheck();
    /// Pauses the flight ambience, then the aircraft sounds; music goes on.
    void flySound_Pause();
    void PauseBgMusic();

    void PlayClipAtPoint(const AudioClipRef& clip, const Vec3& position, float volume);
    /// With `loop`, starts `source` on its own clip; otherwise plays `clip` (or, when unset, the
    /// source's own clip) once on `source` at `volume`. A missing source plays nothing.
    static void PlayEffect(AudioSource* source, const AudioClipRef& clip, float volume, bool loop);
    static void PlayOneShot(AudioSource* source, const AudioClipRef& clip, float volume, bool loop);
    /// Re-reads both switches from the preferences store, each only when stored.
    void UpdateValuesFromPrefs();

  private:
    void playAtCamera(const AudioClipRef& clip, float volume) const;
};

}  // namespace sky
