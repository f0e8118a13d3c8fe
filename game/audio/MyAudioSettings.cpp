/*
 * Loads the two stored sound switches when the object wakes and writes their flipped values on
 * request.
 */
#include "game/audio/MyAudioSettings.h"

#include "engine/audio/AudioListener.h"
#include "engine/prefs/Prefs.h"
#include "game/state/Keys.h"

namespace sky {
namespace {

// A missing key leaves the value as it was, so the built-in 1 survives a first run.
void readIfStored(const char* key, int& value) {
    if (Prefs::hasKey(key)) value = Prefs::getInt(key);
}

// Turns 1 into 0 and 0 into 1. It relies on current being one of those: 2 would be stored as -1.
int storeFlipped(const char* key, int current) {
    Prefs::setInt(key, 1 - current);
    Prefs::save();
    return Prefs::getInt(key);
}

}  // namespace

void MyAudioSettings::registerType() {
    TypeRegistry::add<MyAudioSettings>("MyAudioSettings")
        .staticField("background", &MyAudioSettings::background)
        .staticField("soundEffects", &MyAudioSettings::soundEffects);
}

void MyAudioSettings::awake() {
    // Silent while the switches are read, so nothing is heard at a stale setting.
    AudioListener::setVolume(0);
    readIfStored(keys::SFX, soundEffects);
    readIfStored(keys::BackgroundSound, background);
    AudioListener::setVolume(1);
}

int MyAudioSettings::ToggleSaveSoundEffectsSettings() {
    return storeFlipped(keys::SFX, soundEffects);
}

// Until the caller assigns the result to background, another call computes the same value again.
int MyAudioSettings::ToggleSaveBackgroundSoundSettings() {
    return storeFlipped(keys::BackgroundSound, background);
}

}  // namespace sky
