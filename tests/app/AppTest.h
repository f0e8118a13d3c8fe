#pragma once
// Shared set-up of the runner's tests: a fresh run on the fixture content (tests/fixtures/app),
// with the probe classes registered and the preferences in a file of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/AppStart.h"
#include "app/TypeRegistrations.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "tests/app/ProbeTypes.h"

namespace sky {

inline std::filesystem::path fixtureContent() {
    return std::filesystem::path(SKYROUTE_SOURCE_DIR) / "tests" / "fixtures" / "app";
}

/// A folder of the running test's own, emptied first.
inline std::filesystem::path testFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto folder = std::filesystem::path(::testing::TempDir()) / "skyroute_test_app" /
                  (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

/// Splits output into its lines.
inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class AppTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setPrinting(false);
        Log::clear();
        addTypeRegistration(registerProbeTypes);
        options.content = fixtureContent();
        options.prefs = testFolder() / "prefs.json";
        std::string error;
        ASSERT_TRUE(startApp(options, input, error)) << error;
    }
    void TearDown() override { Runtime::startApplication(); }

    void load(const std::string& scene) {
        std::string error;
        ASSERT_TRUE(loadFirstScene(scene, error)) << error;
    }

    AppOptions options;
    ScriptedInput input;
};

// The same start on the game's own content/, for tests of what the shipped scenes do.
class ShippedContentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setPrinting(false);
        Log::clear();
        options.content = std::filesystem::path(SKYROUTE_SOURCE_DIR) / "content";
        options.prefs = testFolder() / "prefs.json";
        std::string error;
        ASSERT_TRUE(startApp(options, input, error)) << error;
    }
    void TearDown() override { Runtime::startApplication(); }

    AppOptions options;
    ScriptedInput input;
};

}  // namespace sky
