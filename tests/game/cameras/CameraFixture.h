/*
 * Rebuilds the engine's shared runtime, input source, UI event system and type registry around
 * each test, then lets the test patch a JSON scene, load it and step it by hand. Data runs from
 * fixture through the patch and load into SceneLoader. After that frame, frames or runUntil
 * advance the run in fixed steps, and object, component and at read the outcome. A failed lookup
 * throws, so a wrong path ends the test there instead of giving a null to dereference. Scripted
 * touches are seen in the frame that follows them, so tests alternate input calls with frames.
 */
#pragma once
// A fresh run for the camera behaviours: every camera class registered, touches and keys through
// ScriptedInput (and the UI event system, for drags), scenes from tests/fixtures/cameras patched
// per test before loading.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/anim/Anim.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Ui.h"
#include "game/cameras/AccelerometerCalibrator.h"
#include "game/cameras/CamController.h"
#include "game/cameras/CockpitCam.h"
#include "game/cameras/LookatAirplan.h"
#include "game/cameras/MainCameraSwipe.h"
#include "game/cameras/MinimapCamera.h"
#include "game/cameras/SmoothFollowBB.h"
#include "game/cameras/SmoothFollowBB1.h"
#include "game/cameras/SmoothFollowCSharp.h"
#include "game/cameras/SmoothMouseLook.h"
#include "game/cameras/Smooth_Look_At.h"
#include "game/cameras/rotate_cam.h"
#include "game/state/SharedStateTypes.h"
#include "tests/support/SceneDocs.h"

namespace sky::test {

inline void expectNear(const Vec3& got, const Vec3& want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

class CameraTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        Log::setPrinting(false);
        Runtime::startApplication();
        Input::setSource(&input);
        UiEventSystem::instance().reset();
        // Handed over by address while owned by the fixture, so TearDown has to remove it before
        // the member is destroyed.
        Runtime::addService(&inputService);
        Runtime::addService(&UiEventSystem::instance());
        // Scenes name their components by type string, so the registrations have to come before
        // any load.
        registerPhysicsTypes();
        registerAnimTypes();
        registerUiTypes();
        registerRenderTypes();
        registerSharedStateTypes();
        rotate_cam::registerType();
        SmoothFollowBB::registerType();
        SmoothFollowBB1::registerType();
        MinimapCamera::registerType();
        LookatAirplan::registerType();
        AccelerometerCalibrator::registerType();
        CamController::registerType();
        SmoothMouseLook::registerType();
        SmoothFollowCSharp::registerType();
        Smooth_Look_At::registerType();
        MainCameraSwipe::registerType();
        CockpitCam::registerType();
        // Drops whatever set-up logged, so the check in TearDown judges the test's own lines only.
        Log::clear();
    }

    void TearDown() override {
        if (!errorsExpected) expectNoErrorLines();
        Runtime::startApplication();
        Runtime::removeService(&UiEventSystem::instance());
        Runtime::removeService(&inputService);
    }

    static Json fixture(const std::string& file) {
        std::ifstream in(std::string(SKYROUTE_SOURCE_DIR) + "/tests/fixtures/cameras/" + file);
        if (!in) throw std::runtime_error("no fixture " + file);
        return Json::parse(in);
    }

    /// The fixture's top-level object of that name, as JSON, to patch before loading.
    static Json& objectIn(Json& doc, const std::string& name) {
        for (Json& o : doc["objects"])
            if (o.value("name", "") == name) return o;
        throw std::runtime_error("fixture has no object " + name);
    }
    // Returns a reference into `doc`, so assigning through it edits the scene about to be loaded.
    // The first component of the type wins.
    static Json& componentIn(Json& doc, const std::string& name, const std::string& type) {
        for (Json& c : objectIn(doc, name)["components"])
            if (c["type"] == type) return c;
        throw std::runtime_error("fixture object " + name + " has no " + type);
    }

    /// Loads a fixture after `patch` has changed it; the first frame has not run yet.
    void load(const std::string& file, const std::function<void(Json&)>& patch = {}) {
        // Read anew on each call, so one test's patch cannot leak into another's scene.
        Json doc = fixture(file);
        if (patch) patch(doc);
        std::string error;
        ASSERT_TRUE(SceneLoader::loadDocument(doc, file, error)) << error;
    }

    static GameObject& object(const std::string& path) {
        // Objects waiting to be destroyed are passed over, so a path that was used again resolves
        // to the live object.
        for (const auto& o : Runtime::objects())
            if (o->path() == path && !o->destroyRequested()) return *o;
        throw std::runtime_error("no object " + path);
    }
    template <class T>
    static T& component(const std::string& path) {
        T* c = object(path).getComponent<T>();
        if (!c) throw std::runtime_error(path + " has no such component");
        return *c;
    }
    static Transform& at(const std::string& path) { return object(path).transform(); }

    static void frame(float dt = kDt) { Runtime::frame(dt); }
    static void frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
    /// Runs frames until game time reaches `t` (at least one frame).
    static void runUntil(double t, float dt = kDt) {
        // May overshoot `t` by up to one step, about 0.017 s, so timed checks need that much
        // margin. It needs a running clock: paused stretches are stepped with frames instead.
        do frame(dt);
        while (Time::time() < t);
    }

    /// How well `t` looks at `point`: 1 when its forward points straight at it.
    static float facing(const Transform& t, const Vec3& point) {
        // The cosine of the angle between the two directions: a tolerance of 1e-4 allows about 0.8
        // degrees. The point must not coincide with the position, since a zero vector cannot be
        // normalized.
        return glm::dot(t.forward(), glm::normalize(point - t.position()));
    }

    // Set by tests that provoke an error; they check the logged text themselves.
    bool errorsExpected = false;
    ScriptedInput input;
    InputService inputService;
};

}  // namespace sky::test
