#pragma once
// A fresh run with the recording audio device and an empty preferences store, and a small sound
// scene built in code: a camera away from the origin (under a moved rig, so its world position
// differs from its local one), music, two aircraft sources around an unset list entry, one ambience
// source, and a sound manager whose every effect clip is named after its field.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Core.h"
#include "engine/prefs/Prefs.h"
#include "game/audio/MyAudioSettings.h"
#include "game/audio/PlaySound.h"
#include "tests/support/RecordedAudio.h"

namespace sky::test {

class SoundTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 64.0f;

    void SetUp() override {
        Log::setPrinting(false);
        Log::clear();
        Runtime::startApplication();
        registerAudioTypes();
        PlaySound::registerType();
        MyAudioSettings::registerType();
        recorder = recordSound();
    }

    void TearDown() override { Runtime::startApplication(); }

    /// A fresh start within a test: the engine as at program start, then the recording output again.
    void freshRun() {
        Runtime::startApplication();
        recorder = recordSound();
    }

    /// A clip made in memory, `seconds` long, not silent.
    static AudioClipRef clip(const std::string& name, double seconds = 0.5) {
        std::vector<std::int16_t> samples(std::size_t(seconds * 8000), 1200);
        return AudioClip::fromSamples(name, 1, 8000, std::move(samples));
    }

    /// An idle source on its own object: nothing plays until the sound manager asks.
    static AudioSource* source(const std::string& name, bool loop = true) {
        auto* s = GameObject::create(name)->addComponent<AudioSource>();
        s->playOnAwake = false;
        s->loop = loop;
        s->clip = clip(name, 2.0);
        return s;
    }

    /// The scene; the manager is created last, as its awake reads the store.
    PlaySound* buildScene() {
        GameObject* rig = GameObject::create("CameraRig");
        rig->transform().setPosition({10, 0, 0});
        camera = GameObject::create("Main Camera");
        camera->transform().setParent(&rig->transform(), false);
        camera->transform().setLocalPosition({0, 2, -5});
        music = source("music");
        engine = source("engine");
        propeller = source("propeller");
        wind = source("wind");

        manager = GameObject::create("SoundManager")->addComponent<PlaySound>();
        manager->awakeAudioSources = {Ref<AudioSource>(music)};
        manager->PlaneAudioSources = {Ref<AudioSource>(engine), Ref<AudioSource>(),
                                      Ref<AudioSource>(propeller)};
        manager->FlyAudioSources = {Ref<AudioSource>(wind)};
        manager->main_camera = Ref<Transform>(&camera->transform());
        for (const auto& [name, member] : effectClips()) manager->*member = clip(name);
        return manager;
    }

    static const std::vector<std::pair<std::string, AudioClipRef PlaySound::*>>& effectClips() {
        static const std::vector<std::pair<std::string, AudioClipRef PlaySound::*>> clips = {
            {"buttonClickSound", &PlaySound::buttonClickSound},
            {"typing_Sound", &PlaySound::typing_Sound},
            {"explosionSound", &PlaySound::explosionSound},
            {"splashSound", &PlaySound::splashSound},
            {"collectSound", &PlaySound::collectSound},
            {"star_Sound", &PlaySound::star_Sound},
            {"landing_in", &PlaySound::landing_in},
            {"landing_out", &PlaySound::landing_out},
            {"LandedSuccessfully", &PlaySound::LandedSuccessfully},
            {"mission_complete", &PlaySound::mission_complete},
            {"mission_failed", &PlaySound::mission_failed},
            {"follow_route_line", &PlaySound::follow_route_line},
            {"out_of_route", &PlaySound::out_of_route},
            {"pass_through_squares", &PlaySound::pass_through_squares},
            {"slow_speed_down", &PlaySound::slow_speed_down},
            {"increase_speed", &PlaySound::increase_speed},
            {"Welldone", &PlaySound::Welldone},
            {"brake", &PlaySound::brake},
            {"lovely_seaside", &PlaySound::lovely_seaside},
            {"dont_worry", &PlaySound::dont_worry},
            {"oh_my_gosh", &PlaySound::oh_my_gosh},
            {"the_engine_is_almost_to_blow", &PlaySound::the_engine_is_almost_to_blow},
            {"thunder_audio", &PlaySound::thunder_audio},
        };
        return clips;
    }

    void frame() { Runtime::frame(kDt); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    Vec3 cameraPosition() const { return camera->transform().position(); }

    RecordingAudioDevice* recorder = nullptr;
    GameObject* camera = nullptr;
    AudioSource* music = nullptr;
    AudioSource* engine = nullptr;
    AudioSource* propeller = nullptr;
    AudioSource* wind = nullptr;
    PlaySound* manager = nullptr;
};

}  // namespace sky::test
