#pragma once
// A fresh run for the control pad, switchboard and visuals tests: the UI, input and these flight
// classes registered, touches through ScriptedInput and the UI event system, fixture scenes from
// tests/fixtures/flight.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Ui.h"
#include "game/flight/Aircraft_Handle.h"
#include "game/flight/HeliGhumayoo.h"
#include "game/flight/JoyBtns_On.h"
#include "game/flight/RotateProperller.h"
#include "game/flight/Rotate_propeller_new.h"
#include "game/flight/Yoke.h"
#include "game/flight/plane_activator.h"
#include "game/state/SharedStateTypes.h"

namespace sky::padtest {

constexpr float kFrame = 1.0f / 60.0f;

/// Records the steering vector each frame, before the pad's own update (as the aircraft reads it).
class SteeringProbe : public Behaviour {
  public:
    std::vector<Vec2> seen;
    void update() override { seen.push_back(Aircraft_Handle::position); }

    int framesSeeing(float x, float y) const {
        int n = 0;
        for (const Vec2& p : seen) n += p.x == x && p.y == y;
        return n;
    }
};

inline void registerFlightTestTypes() {
    registerUiTypes();
    registerSharedStateTypes();
    Aircraft_Handle::registerType();
    plane_activator::registerType();
    Yoke::registerType();
    RotateProperller::registerType();
    Rotate_propeller_new::registerType();
    HeliGhumayoo::registerType();
    JoyBtns_On::registerType();
    TypeRegistry::add<SteeringProbe>("PadTestSteeringProbe");
}

inline InputService& inputService() {
    static InputService service;
    return service;
}

class FlightSceneTest : public ::testing::Test {
  protected:
    ScriptedInput input;

    void SetUp() override {
        Log::setPrinting(false);
        Runtime::startApplication();
        registerFlightTestTypes();
        Input::setSource(&input);
        UiEventSystem::instance().reset();
        Runtime::addService(&inputService());
        Runtime::addService(&UiEventSystem::instance());
        Log::clear();
    }

    void TearDown() override {
        Runtime::startApplication();
        Runtime::removeService(&UiEventSystem::instance());
        Runtime::removeService(&inputService());
    }

    /// Loads tests/fixtures/flight/<file> into the scene; the test fails when it does not load.
    bool load(const std::string& file) {
        std::string error;
        const bool ok =
            SceneLoader::loadFile(std::string(SKYROUTE_SOURCE_DIR) + "/tests/fixtures/flight/" + file, error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }

    static void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) Runtime::frame(dt);
    }

    /// The object at that path from the scene root, shown or hidden.
    static GameObject& object(const std::string& path) {
        for (const auto& o : Runtime::objects())
            if (o->path() == path) return *o;
        throw std::runtime_error("no object " + path);
    }

    template <class T>
    static T& component(const std::string& path) {
        T* c = object(path).getComponent<T>();
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }

    /// Where a finger lands on a shown widget.
    static Vec2 centre(const std::string& path) {
        UiResult<Vec2> at = UiQueries::centreOf(object(path));
        EXPECT_TRUE(at.value) << at.error;
        return at.value.value_or(Vec2(-1, -1));
    }

    SteeringProbe& addProbe() { return *GameObject::create("Steering probe")->addComponent<SteeringProbe>(); }
};

}  // namespace sky::padtest
