/*
 * Puts a scenery test in control of time: a scene is loaded from JSON, and nothing advances until
 * the test steps frames itself. A test reads a fixture with fixture(), may change the parsed
 * document, and hands it to load(), or does both at once through loadFixture(). It then steps with
 * frame(), frames() or runFor(), which all end in Runtime::frame, and looks objects up by path to
 * check them. The type registrations in SetUp must come before any load, since scene files name
 * their components by type.
 */
#pragma once
// A fresh run with the render, animation and UI types and every scenery behaviour registered, and
// the fixture scenes of tests/fixtures/scenery loaded from file.
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/anim/Anim.h"
#include "engine/core/Core.h"
#include "engine/platform/Platform.h"
#include "engine/render/Render.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiTypes.h"
#include "game/scenery/AircraftControl.h"
#include "game/scenery/Device_Size.h"
#include "game/scenery/FPS60.h"
#include "game/scenery/GlobalObjectFogController.h"
#include "game/scenery/HaloMaker.h"
#include "game/scenery/HangarGateControl.h"
#include "game/scenery/LightOutIn.h"
#include "game/scenery/MovingTextures.h"
#include "game/scenery/MovingTextures_AP.h"
#include "game/scenery/ObjectFogController.h"
#include "game/scenery/Rotate1.h"
#include "game/scenery/Rotate2.h"
#include "game/scenery/Rotate3.h"
#include "game/scenery/Rotate4.h"
#include "game/scenery/Rotate5.h"
#include "game/scenery/Rotate6.h"
#include "game/scenery/Rotate7.h"
#include "game/scenery/Translate.h"
#include "game/scenery/blink.h"
#include "game/scenery/rotate_me.h"
#include "game/scenery/staring_rotation.h"
#include "tests/support/SceneDocs.h"

namespace sky::test {

class SceneryTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        Log::setPrinting(false);
        Runtime::startApplication();
        registerRenderTypes();
        registerAnimTypes();
        registerUiTypes();
        ObjectFogController::registerType();
        GlobalObjectFogController::registerType();
        MovingTextures::registerType();
        MovingTextures_AP::registerType();
        Rotate1::registerType();
        Rotate2::registerType();
        Rotate3::registerType();
        Rotate4::registerType();
        Rotate5::registerType();
        Rotate6::registerType();
        Rotate7::registerType();
        rotate_me::registerType();
        Translate::registerType();
        staring_rotation::registerType();
        blink::registerType();
        HaloMaker::registerType();
        LightOutIn::registerType();
        AircraftControl::registerType();
        HangarGateControl::registerType();
        FPS60::registerType();
        Device_Size::registerType();
        // Drops whatever was logged during start-up and registration, so a test that counts errors
        // counts from its own scene load.
        Log::clear();
    }

    // Starting the application again ends the test's run, so its objects do not stay behind for
    // the next test.
    void TearDown() override { Runtime::startApplication(); }

    static Json fixture(const std::string& file) {
        std::ifstream in(std::string(SKYROUTE_SOURCE_DIR) + "/tests/fixtures/scenery/" + file);
        return Json::parse(in);
    }
    /// Loads a parsed scene (awake and onEnable run; the first frame has not).
    void load(const Json& doc) {
        std::string error;
        // A fatal assertion returns from load() alone, not from the test that called it, so the
        // test body still goes on after a failed load.
        ASSERT_TRUE(SceneLoader::loadDocument(doc, "scenery fixture", error)) << error;
    }
    void loadFixture(const std::string& file) { load(fixture(file)); }

    // Returns a reference, so a missing object or component throws instead of giving null, and
    // googletest reports the exception as a failure of the test. The loop does not stop at a
    // match: if two objects share a path, the last one is used, while object() returns the first.
    template <class T>
    static T& component(const char* path) {
        GameObject* o = nullptr;
        for (const auto& each : Runtime::objects())
            if (each->path() == path) o = each.get();
        if (!o) throw std::runtime_error(std::string("no object ") + path);
        T* c = o->getComponent<T>();
        if (!c) throw std::runtime_error(std::string("no component on ") + path);
        return *c;
    }
    static GameObject* object(const char* path) {
        for (const auto& each : Runtime::objects())
            if (each->path() == path) return each.get();
        return nullptr;
    }

    void frame(float dt = kDt) { Runtime::frame(dt); }
    void frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
    // Rounds to the nearest whole number of frames, because the float quotient can fall just below
    // it: 0.4 s at 1/60 s is about 24, and 24.5 truncates to 24. Less than half a frame runs
    // nothing.
    void runFor(float seconds, float dt = kDt) { frames(int(seconds / dt + 0.5f), dt); }
};

}  // namespace sky::test
