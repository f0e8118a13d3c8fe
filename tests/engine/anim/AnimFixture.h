#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/Anim.h"
#include "engine/core/Core.h"

namespace sky::test {

// A fresh run per test, an animated root "Rig" with a child "Arm", and helpers to read clips and
// run frames. Frame times default to 1/64 s, which adds up exactly, so times can be checked tightly.
class AnimTest : public ::testing::Test {
  public:
    static constexpr float kDt = 1.0f / 64.0f;

  protected:
    void SetUp() override {
        Log::setPrinting(false);
        Runtime::startApplication();
        Time::setTimeScale(1);
        registerAnimTypes();
        Log::clear();
        rig = GameObject::create("Rig");
        arm = GameObject::create("Arm");
        arm->transform().setParent(&rig->transform(), false);
    }
    void TearDown() override { Runtime::startApplication(); }

    static AnimationClip clip(const std::string& json) {
        AnimationClip out;
        const std::string err = parseClip(Json::parse(json), out);
        EXPECT_EQ(err, "") << json;
        return out;
    }

    /// One second long, the arm's x position running 0 → 10, so x reads ten times the clip time.
    static AnimationClip slide(const std::string& name, const std::string& wrap = "Once") {
        return clip(R"({"name": ")" + name + R"(", "length": 1, "wrap": ")" + wrap +
                    R"(", "tracks": [{"path": "Arm", "property": "localPosition",
                              "keys": [[0, [0, 0, 0]], [1, [10, 0, 0]]]}]})");
    }

    Animation* animation(std::vector<AnimationClip> clips) {
        auto* a = rig->addComponent<Animation>();
        a->setClips(std::move(clips));
        return a;
    }

    static void run(float seconds, float dt = kDt) {
        for (int i = 0, n = int(std::lround(seconds / dt)); i < n; ++i) Runtime::frame(dt);
    }

    float armX() const { return arm->transform().localPosition().x; }

    GameObject* rig = nullptr;
    GameObject* arm = nullptr;
};

}  // namespace sky::test
