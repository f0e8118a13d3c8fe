#pragma once
// A fresh run for every test, and a probe behaviour that records its hooks as "object:hook".
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Core.h"

namespace sky::test {

/// Every hook and call the probes saw, oldest first.
std::vector<std::string>& hookLog();
/// Returns the log and starts a new one.
std::vector<std::string> takeLog();
/// The entries of `log` for one hook name, e.g. only(log, "update").
std::vector<std::string> only(const std::vector<std::string>& log, std::string_view hook);

class Probe : public Behaviour {
  public:
    /// Runs inside update, after it was recorded; lets a test act at a given point of the frame.
    std::function<void(Probe&)> duringUpdate;

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override {
        note("update");
        if (duringUpdate) duringUpdate(*this);
    }
    void lateUpdate() override { note("lateUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }

    void mark() { note("mark"); }
    /// Notes "routine" in the routine phase of every frame.
    Routine pulse();

  protected:
    void note(std::string_view what) { hookLog().push_back(gameObject().name() + ":" + std::string(what)); }
};

/// Same hooks, registered to run before (order −10) or after (order 10) plain probes.
class EarlyProbe : public Probe {};
class LateProbe : public Probe {};
/// A class nothing derives from, below one that others may.
class SealedProbe final : public LateProbe {};

/// Registers the probe classes once; safe to call from every test.
void registerProbeTypes();

class CoreTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs `count` frames of `dt` real seconds.
    static void frames(int count, float dt = 0.1f);
    /// A new root object (or a child of `parent`) carrying a probe.
    template <class P = Probe>
    static P* probeOn(const std::string& name, GameObject* parent = nullptr) {
        GameObject* go = GameObject::create(name);
        if (parent) go->transform().setParent(&parent->transform(), false);
        return go->addComponent<P>();
    }
};

}  // namespace sky::test
