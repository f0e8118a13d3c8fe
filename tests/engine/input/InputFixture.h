/*
 * Common ground for the input tests: it plugs a scripted device into Input, advances it one sample
 * per frame, and gives gtest readable phase and key names for its failure messages.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

namespace sky {

inline void PrintTo(TouchPhase phase, std::ostream* out) {
    // Indexed by the enum's value, so the order here must follow TouchPhase.
    constexpr const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    *out << names[int(phase)];
}

inline void PrintTo(Key key, std::ostream* out) {
    *out << keyName(key);
}

// Each test drives Input through a scripted device, one sample per frame, from a fresh start.
class InputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setPrinting(false);
        Log::clear();
        Runtime::startApplication();
        Input::setSource(&device);
    }
    void TearDown() override { Runtime::startApplication(); }

    void frame(float dt = 1.0f / 60.0f) { Input::sample(dt); }
    void run(float seconds, float dt) {
        // Rounded, since a float quotient can fall just under the whole number: 1.0 s at 0.1 s is
        // 10 frames.
        for (int i = 0, n = int(std::lround(seconds / dt)); i < n; ++i) frame(dt);
    }

    ScriptedInput device;
};

}  // namespace sky
