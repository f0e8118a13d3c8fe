/*
 * Supports the preference tests with plain file helpers and a fixture around the process-wide
 * Prefs and Log. A test starts without a file, opens one under path() if it needs it, and can call
 * restart() to send its values through that file and back. Teardown detaches the store before
 * deleting the folder, so Prefs is not left attached to a file in it.
 */
#pragma once
// A fresh temporary folder and an empty, detached store for every test.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace sky::test {

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

inline std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order, so the names are sorted to make results
    // comparable.
    std::sort(names.begin(), names.end());
    return names;
}

class PrefsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setPrinting(false);
        Log::clear();
        Prefs::detach();
        std::string pattern = (std::filesystem::temp_directory_path() / "sky-prefs-XXXXXX").string();
        // mkdtemp() replaces the six X in place and so needs a writable buffer; afterwards the
        // text names the new folder.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }

    void TearDown() override {
        Prefs::detach();
        // With an error code, a failed removal does not throw out of teardown.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    std::filesystem::path path(const std::string& name = "prefs.json") const { return dir_ / name; }

    /// What quitting and starting the game again does: save if changed, forget memory, load the file.
    void restart() {
        const auto file = Prefs::file();
        ASSERT_FALSE(file.empty());
        ASSERT_TRUE(Prefs::saveIfChanged());
        Prefs::detach();
        ASSERT_TRUE(Prefs::open(file)) << Prefs::lastError();
    }

    std::filesystem::path dir_;
};

}  // namespace sky::test
