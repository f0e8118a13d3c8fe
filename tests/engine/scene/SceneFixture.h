#pragma once
// A fresh run per test with the scene fixtures as content, and small component classes whose
// fields cover every kind a scene file can set.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"

namespace sky::test {

/// "label:hook" entries of every probe, oldest first.
std::vector<std::string>& events();

/// A behaviour that other references point at.
class Marker : public Behaviour {
  public:
    int id = 0;
};

/// Plain data, not a behaviour; its field "type" clashes with the component's class key.
class Gauge : public Component {
  public:
    float level = 0.5f;
    std::string unit = "m";
    std::string type = "analog";
};

/// Records its hooks, and what its references read when awake ran.
class Probe : public Behaviour {
  public:
    int count = 3;
    float speed = 1.5f;
    bool armed = false;
    std::string label = "probe";
    Vec3 offset{0, 0, 0};
    std::vector<int> steps;
    std::vector<Ref<GameObject>> route;
    Ref<GameObject> target;
    Ref<Transform> anchor;
    Ref<Marker> marker;

    // Read in awake: the path of each reference, "-" when absent.
    std::string awakeTarget, awakeAnchor, awakeMarker;
    std::size_t awakeRoute = 0;

    void awake() override;
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void onDestroy() override { note("onDestroy"); }

  private:
    void note(const char* hook) { events().push_back(label + ":" + hook); }
};

void registerSceneTestTypes();

std::filesystem::path fixtureRoot();
std::filesystem::path fixtureFile(const std::string& relative);

class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    /// Loads a fixture file into the active scene; fails the test when it does not load.
    static void loadFixture(const std::string& relative);
    /// The one live object at a full path ("A/B"); nullptr (and a test failure when several).
    static GameObject* at(const std::string& path);
    static Probe* probeAt(const std::string& path);
    /// The path of what a reference points at, "-" when absent.
    template <class T>
    static std::string pathOf(const Ref<T>& ref) {
        if (!ref) return "-";
        if constexpr (std::is_same_v<T, GameObject>)
            return ref->path();
        else
            return ref->gameObject().path();
    }
    static std::vector<std::string> takeEvents();
};

}  // namespace sky::test
