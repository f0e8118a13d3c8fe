// Every input that once made a reader fail (crash, several-line message, lost value) is fed again
// to the same entry points the fuzzers drive, so the fault stays mended.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzTargets.h"

namespace sky::fuzz {
namespace {

namespace fs = std::filesystem;

using Target = std::string (*)(const std::uint8_t*, std::size_t);

// The name does three jobs: it picks the corpus folder, labels failures and becomes the test-name
// suffix, so it must stay a valid GoogleTest name.
struct Harness {
    const char* name;
    Target target;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Harness.
void PrintTo(const Harness& h, std::ostream* out) {
    *out << h.name;
}

const Harness kHarnesses[] = {
    {"scene", sceneInput},
    {"prefs", prefsInput},
    {"scenario", scenarioInput},
};

// Directory order is unspecified, so the paths are sorted to give the same run everywhere. A
// missing folder throws out of the iterator.
std::vector<fs::path> corpusOf(const char* harness) {
    std::vector<fs::path> files;
    for (const auto& entry :
         fs::directory_iterator(fs::path(SKYROUTE_SOURCE_DIR) / "tests/fuzz/corpus" / harness))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

class FuzzCorpusTest : public ::testing::TestWithParam<Harness> {};

TEST_P(FuzzCorpusTest, EveryOnceFailingInputIsHandled) {
    const Harness& h = GetParam();
    const auto files = corpusOf(h.name);
    // Without this an empty folder would pass with nothing checked.
    ASSERT_FALSE(files.empty()) << "no corpus for " << h.name;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The target returns its complaint, or an empty string when all is well. EXPECT rather
        // than ASSERT lets the remaining files run after a failure.
        EXPECT_EQ(h.target(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), "")
            << file.filename().string();
    }
}

INSTANTIATE_TEST_SUITE_P(Harnesses, FuzzCorpusTest, ::testing::ValuesIn(kHarnesses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sky::fuzz
