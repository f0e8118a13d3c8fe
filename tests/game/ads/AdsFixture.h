#pragma once
// A fresh run with the scripted advertising SDK in place of the simulated network, the fixture
// scenes of tests/fixtures/ads loaded through the scene manager, and helpers to read the log.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Core.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/AdManager.h"
#include "game/ads/Gameplayads.h"
#include "game/ads/SettingAds.h"
#include "game/ads/StaticAd_Mode.h"
#include "game/state/SharedStateTypes.h"
#include "tests/game/ads/ScriptedAdsSdk.h"

namespace sky::test {

class AdsTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        Log::setPrinting(false);
        Runtime::startApplication();
        SceneManager::instance();
        registerSharedStateTypes();
        AdManager::registerType();
        Gameplayads::registerType();
        StaticAd_Mode::registerType();
        SettingAds::registerType();
        // Table tests run several cases in one test: each starts from a fresh double.
        sdk = ScriptedAdsSdk();
        simulated.reset();
        simulated.settings() = {};
        AdsSdk::set(&sdk);
        AppOpenAdController::isShowingAd = false;
        Log::clear();
    }

    void TearDown() override {
        Runtime::startApplication();
        Runtime::removeService(&simulated);
        AppOpenAdController::isShowingAd = false;
    }

    static std::string fixturePath(const std::string& file) {
        return std::string(SKYROUTE_SOURCE_DIR) + "/tests/fixtures/ads/" + file;
    }
    void loadScene(const std::string& file) {
        std::string error;
        ASSERT_TRUE(SceneManager::loadNow(fixturePath(file), error)) << error;
    }
    /// The first scene with its manager started and the SDK initialised; the first load is pending.
    AdManager& startedManager() {
        loadScene("ad_first.json");
        frame();
        sdk.finishInit();
        return *AdManager::instance;
    }
    /// startedManager() with its first interstitial loaded.
    std::shared_ptr<ScriptedInterstitial> managerWithInterstitial() {
        startedManager();
        return sdk.fillInterstitial(0);
    }

    void frame(float dt = kDt) { Runtime::frame(dt); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void runFor(float seconds) {
        for (int i = 0, n = int(seconds / kDt + 0.5f); i < n; ++i) frame();
    }

    /// Kept lines of a channel equal to `text`.
    static int count(LogChannel channel, const std::string& text) {
        int n = 0;
        for (const LogLine& line : Log::lines()) n += line.channel == channel && line.text == text;
        return n;
    }
    static int infos(const std::string& text) { return count(LogChannel::Info, text); }
    static int errors(const std::string& text) { return count(LogChannel::Error, text); }
    static std::string allLines() {
        std::string all;
        for (const LogLine& line : Log::lines())
            all += (line.channel == LogChannel::Error ? "E " : "I ") + line.text + "\n";
        return all;
    }

    ScriptedAdsSdk sdk;
    /// For the tests that run the desktop stand-in; outlives every scene of the test.
    SimulatedAdNetwork simulated;
};

}  // namespace sky::test
