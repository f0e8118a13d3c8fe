/*
 * Plays the sounds of a scene and applies the player's two audio switches to them. The named
 * effect methods go through playAtCamera, which checks the effects switch, the clip and the camera
 * before playing anything. The continuous sounds are held in three groups of sources, and the
 * Check methods start or pause a group according to its switch. The switches are static values in
 * MyAudioSettings, so changing one affects the next effect at once, but a group already playing
 * changes only when its Check method runs again.
 */
#include "game/audio/PlaySound.h"

#include <random>

#include "engine/prefs/Prefs.h"
#include "game/audio/MyAudioSettings.h"
#include "game/state/Keys.h"

namespace sky {
namespace {

// Compares with exactly 1, so a stored 0, 2 or -1 all silence the effects.
bool effectsOn() {
    return MyAudioSettings::soundEffects == 1;
}
bool musicOn() {
    return MyAudioSettings::background == 1;
}

/// On: every set source starts again from its beginning; off: every set source holds where it is.
void switchGroup(const std::vector<Ref<AudioSource>>& group, bool on) {
    for (const Ref<AudioSource>& source : group) {
        if (!source) continue;
        if (on)
            source->play();
        else
            source->pause();
    }
}

// Pauses whatever the switches say, and leaves the switches themselves unchanged.
void pauseGroup(const std::vector<Ref<AudioSource>>& group) {
    switchGroup(group, false);
}

// The generator is static, so successive letters continue one sequence instead of repeating its
// first value. Its seed is fixed, which makes that sequence the same in every run.
float typingVolume() {
    static std::minstd_rand generator{20240601u};
    return std::uniform_real_distribution<float>(0.2f, 0.3f)(generator);
}

// The key is tested first so that a missing entry leaves value as it was, which keeps the built-in
// 1 on a first run. A stored 0 is a real entry and does overwrite it.
void loadIfStored(const char* key, int& value) {
    if (Prefs::hasKey(key)) value = Prefs::getInt(key);
}

}  // namespace

// The string "startDelay" is also what start passes to invoke, so the registered name and that
// call must stay the same.
void PlaySound::registerType() {
    TypeRegistry::add<PlaySound>("PlaySound")
        .field("awakeAudioSources", &PlaySound::awakeAudioSources)
        .field("PlaneAudioSources", &PlaySound::PlaneAudioSources)
        .field("FlyAudioSources", &PlaySound::FlyAudioSources)
        .field("main_camera", &PlaySound::main_camera)
        .field("buttonClickSound", &PlaySound::buttonClickSound)
        .field("typing_Sound", &PlaySound::typing_Sound)
        .field("explosionSound", &PlaySound::explosionSound)
        .field("splashSound", &PlaySound::splashSound)
        .field("collectSound", &PlaySound::collectSound)
        .field("star_Sound", &PlaySound::star_Sound)
        .field("landing_in", &PlaySound::landing_in)
        .field("landing_out", &PlaySound::landing_out)
        .field("LandedSuccessfully", &PlaySound::LandedSuccessfully)
        .field("mission_complete", &PlaySound::mission_complete)
        .field("mission_failed", &PlaySound::mission_failed)
        .field("follow_route_line", &PlaySound::follow_route_line)
        .field("out_of_route", &PlaySound::out_of_route)
        .field("pass_through_squares", &PlaySound::pass_through_squares)
        .field("slow_speed_down", &PlaySound::slow_speed_down)
        .field("increase_speed", &PlaySound::increase_speed)
        .field("Welldone", &PlaySound::Welldone)
        .field("brake", &PlaySound::brake)
        .field("lovely_seaside", &PlaySound::lovely_seaside)
        .field("dont_worry", &PlaySound::dont_worry)
        .field("oh_my_gosh", &PlaySound::oh_my_gosh)
        .field("the_engine_is_almost_to_blow", &PlaySound::the_engine_is_almost_to_blow)
        .field("thunder_audio", &PlaySound::thunder_audio)
        .staticField("instance", &PlaySound::instance)
        .method("startDelay", &PlaySound::startDelay)
        .method("PlayButtonSound", &PlaySound::PlayButtonSound)
        .method("PlayCrashSound", &PlaySound::PlayCrashSound)
        .method("PlaysplashSound", &PlaySound::PlaysplashSound)
        .method("PlayCollectSound", &PlaySound::PlayCollectSound)
        .method("PlayStarSound", &PlaySound::PlayStarSound)
        .method("PlayWelldoneSound", &PlaySound::PlayWelldoneSound)
        .method("PlayFailedSound", &PlaySound::PlayFailedSound)
        .method("PlayCompleteSound", &PlaySound::PlayCompleteSound)
        .method("PlayGearInSound", &PlaySound::PlayGearInSound)
        .method("PlayGearOutSound", &PlaySound::PlayGearOutSound)
        .method("PlayFollowRouteSound", &PlaySound::PlayFollowRouteSound)
        .method("PlayOutOfRouteSound", &PlaySound::PlayOutOfRouteSound)
        .method("PlayPassThroughSound", &PlaySound::PlayPassThroughSound)
        .method("PlayIncreaseSpeedSound", &PlaySound::PlayIncreaseSpeedSound)
        .method("PlaySlowSpeedSound", &PlaySound::PlaySlowSpeedSound)
        .method("PlayLandedSuccessfullySound", &PlaySound::PlayLandedSuccessfullySound)
        .method("PlayBrakeSound", &PlaySound::PlayBrakeSound)
        .method("PlayLovely_seaside_Sound", &PlaySound::PlayLovely_seaside_Sound)
        .method("PlayDont_WorrySound", &PlaySound::PlayDont_WorrySound)
        .method("PlayO_myGoshSound", &PlaySound::PlayO_myGoshSound)
        .method("PlayThe_Engine_blownSound", &PlaySound::PlayThe_Engine_blownSound)
        .method("play_thunder", &PlaySound::play_thunder)
        .method("play_Typing_Sound1", &PlaySound::play_Typing_Sound1)
        .method("BgMusicCheck", &PlaySound::BgMusicCheck)
        .method("PlaneSoundCheck", &PlaySound::PlaneSoundCheck)
        .method("flySoundCheck", &PlaySound::flySoundCheck)
        .method("flySound_Pause", &PlaySound::flySound_Pause)
        .method("PauseBgMusic", &PlaySound::PauseBgMusic)
        .method("UpdateValuesFromPrefs", &PlaySound::UpdateValuesFromPrefs);
}

// Takes over instance without checking for an earlier one, so callers reach the manager that woke
// last. Only the music switch is read from the store here; the effects switch keeps its current
// value until something such as UpdateValuesFromPrefs sets it.
void PlaySound::awake() {
    instance = Ref<PlaySound>(this);
    loadIfStored(keys::BackgroundSound, MyAudioSettings::background);
}

void PlaySound::start() {
    invoke("startDelay", 0.1f);
}

// Starts the groups through their Check methods instead of playing them directly, so a group whose
// switch is off is paused and stays silent.
void PlaySound::startDelay() {
    BgMusicCheck();
    PlaneSoundCheck();
    flySoundCheck();
    AudioListener::setVolume(1);
}

// Common path of the one-shot effects. An unset clip or a missing camera makes the call do
// nothing, so scenes may leave out clips they do not need. The camera's position is read at the
// moment of the call.
void PlaySound::playAtCamera(const AudioClipRef& clip, float volume) const {
    if (!effectsOn() || !clip || !main_camera) return;
    AudioSource::playClipAtPoint(clip, main_camera->position(), volume);
}

// This and the similar methods below differ only in their clip and, for the brake and typing
// sounds, the volume. Callers need not check the effects switch first.
void PlaySound::PlayButtonSound() {
    playAtCamera(buttonClickSound, 1);
}
void PlaySound::PlayCrashSound() {
    playAtCamera(explosionSound, 1);
}
void PlaySound::PlaysplashSound() {
    playAtCamera(splashSound, 1);
}
void PlaySound::PlayCollectSound() {
    playAtCamera(collectSound, 1);
}
void PlaySound::PlayStarSound() {
    playAtCamera(star_Sound, 1);
}
void PlaySound::PlayWelldoneSound() {
    playAtCamera(Welldone, 1);
}
void PlaySound::PlayFailedSound() {
    playAtCamera(mission_failed, 1);
}
void PlaySound::PlayCompleteSound() {
    playAtCamera(mission_complete, 1);
}
void PlaySound::PlayGearInSound() {
    playAtCamera(landing_in, 1);
}
void PlaySound::PlayGearOutSound() {
    playAtCamera(landing_out, 1);
}
void PlaySound::PlayFollowRouteSound() {
    playAtCamera(follow_route_line, 1);
}
void PlaySound::PlayOutOfRouteSound() {
    playAtCamera(out_of_route, 1);
}
void PlaySound::PlayPassThroughSound() {
    playAtCamera(pass_through_squares, 1);
}
void PlaySound::PlayIncreaseSpeedSound() {
    playAtCamera(increase_speed, 1);
}
void PlaySound::PlaySlowSpeedSound() {
    playAtCamera(slow_speed_down, 1);
}
void PlaySound::PlayLandedSuccessfullySound() {
    playAtCamera(LandedSuccessfully, 1);
}
void PlaySound::PlayBrakeSound() {
    playAtCamera(brake, 0.7f);
}
void PlaySound::PlayLovely_seaside_Sound() {
    playAtCamera(lovely_seaside, 1);
}
void PlaySound::PlayDont_WorrySound() {
    playAtCamera(dont_worry, 1);
}
void PlaySound::PlayO_myGoshSound() {
    playAtCamera(oh_my_gosh, 1);
}
void PlaySound::PlayThe_Engine_blownSound() {
    playAtCamera(the_engine_is_almost_to_blow, 1);
}

void PlaySound::play_thunder() {
    // Tested here as well as in playAtCamera, because the log line would otherwise appear with
    // effects off.
    if (!effectsOn()) return;
    Log::info("engine blown");
    playAtCamera(thunder_audio, 1);
}

void PlaySound::play_Typing_Sound1() {
    if (!effectsOn()) return;  // no draw for a letter that is not heard
    playAtCamera(typing_Sound, typingVolume());
}

// Calling this while music is playing restarts it, so it suits a switch change or a scene start
// better than a repeated check. Unset entries in the group are skipped.
void PlaySound::BgMusicCheck() {
    switchGroup(awakeAudioSources, musicOn());
}
// The aircraft and flight groups both follow the effects switch, so turning music off leaves them
// running.
void PlaySound::PlaneSoundCheck() {
    switchGroup(PlaneAudioSources, effectsOn());
}
void PlaySound::flySoundCheck() {
    switchGroup(FlyAudioSources, effectsOn());
}

// PlaneSoundCheck and flySoundCheck bring these groups back, but from the beginning of each sound,
// not from where they were paused.
void PlaySound::flySound_Pause() {
    pauseGroup(FlyAudioSources);
    pauseGroup(PlaneAudioSources);
}

// Leaves the background switch alone, so a later BgMusicCheck starts the music again if the player
// has it on.
void PlaySound::PauseBgMusic() {
    pauseGroup(awakeAudioSources);
}

// Plays at the caller's position and so works without main_camera, while still obeying the effects
// switch.
void PlaySound::PlayClipAtPoint(const AudioClipRef& clip, const Vec3& position, float volume) {
    if (!effectsOn() || !clip) return;
    AudioSource::playClipAtPoint(clip, position, volume);
}

void PlaySound::PlayEffect(AudioSource* source, const AudioClipRef& clip, float volume, bool loop) {
    if (!effectsOn() || !source) return;
    // The looping branch ignores both clip and volume: the source starts with whatever it is
    // already set up with. Whether it really repeats depends on the source, since loop is not
    // passed on to it.
    if (loop) {
        source->play();
        return;
    }
    // A given clip wins over the source's own; with neither set, nothing plays.
    const AudioClipRef& once = clip ? clip : source->clip;
    if (once) source->playOneShot(once, volume);
}

// Behaves exactly like PlayEffect, including the looping branch, despite its name.
void PlaySound::PlayOneShot(AudioSource* source, const AudioClipRef& clip, float volume, bool loop) {
    PlayEffect(source, clip, volume, loop);
}

// Only updates the values. Groups already playing or paused stay as they are until BgMusicCheck,
// PlaneSoundCheck and flySoundCheck are called, while one-shot effects obey the new value from
// their next call.
void PlaySound::UpdateValuesFromPrefs() {
    loadIfStored(keys::BackgroundSound, MyAudioSettings::background);
    loadIfStored(keys::SFX, MyAudioSettings::soundEffects);
}

}  // namespace sky
