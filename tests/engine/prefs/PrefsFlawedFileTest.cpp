// Files that are whole but not clean load, and every flaw is reported; a key read as the wrong kind is
// reported once and reads as the kind's default.
#include <nlohmann/json.hpp>
#include <utility>

#include "tests/engine/prefs/PrefsFixture.h"

namespace sky::test {
namespace {

using namespace std::string_literals;

// A table of damaged but readable files goes through one parameterised test, which opens each
// file, compares the loaded integers and the error lines, checks that the file on disk is
// unchanged, and then saves and reads the result back. A separate test follows one store through
// wrong-kind reads and rewrites, counting error lines after each stage. The counts are cumulative
// there, so its steps depend on their order.
struct FlawedFile {
    const char* name;
    std::string content;
    // A row may leave keys out: the one with a, b, c and d checks only a and d.
    std::vector<std::pair<const char*, int>> ints;  // what loads
    std::vector<std::string> lines;                 // each is in its own error line
};

void PrintTo(const FlawedFile& f, std::ostream* out) {
    *out << f.name;
}

// Byte positions start at 1 and the counts include the NUL: the object with p_Cash 5 is 13 bytes,
// so the NUL is byte 14, and with the 7 letters of "garbage" 8 bytes are left over. The ending
// "and 2 more" fits repeats, not distinct keys: a, b and c repeat once each and d twice, which
// makes 5, of which 3 are named.
const FlawedFile kFlawedFiles[] = {
    {"a key given twice",
     R"({"p_Cash": 1, "health_Index": 30000, "p_Cash": 7})",
     {{"p_Cash", 7}, {"health_Index", 30000}},
     {R"(a key is given more than once ("p_Cash"); the last value of each is used)"}},
    {"many keys given twice",
     R"({"a": 1, "a": 2, "b": 1, "b": 2, "c": 1, "c": 2, "d": 1, "d": 2, "d": 3})",
     {{"a", 2}, {"d", 3}},
     {R"(keys are given more than once ("a", "b", "c" and 2 more))"}},
    {"NUL then garbage",
     "{\"p_Cash\": 5}\0garbage"s,
     {{"p_Cash", 5}},
     {"8 bytes from the NUL byte at byte 14 on are not part of the object"}},
    {"zero padding after a crash",
     "{\"p_Cash\": 5}\n"s + std::string(4096, '\0'),
     {{"p_Cash", 5}},
     {"4096 bytes from the NUL byte at byte 15 on"}},
    {"both flaws",
     "{\"a\": 1, \"a\": 2}\0{\"a\": 3}"s,
     {{"a", 2}},
     {"a key is given more than once", "9 bytes from the NUL byte at byte 17 on"}},
};

class PrefsFlawedFileTest : public PrefsFixture, public ::testing::WithParamInterface<FlawedFile> {};

TEST_P(PrefsFlawedFileTest, LoadsReportsEachFlawAndKeepsTheFileUntilTheNextSave) {
    const FlawedFile& f = GetParam();
    writeFile(path(), f.content);
    ASSERT_TRUE(Prefs::open(path())) << Prefs::lastError();
    for (const auto& [key, value] : f.ints) EXPECT_EQ(Prefs::getInt(key), value) << key;

    // A mismatch must stop the test here, since the loop below indexes the log by row position.
    // That loop also fixes the order: the repeated key is reported before the trailing bytes.
    ASSERT_EQ(Log::errorCount(), f.lines.size());
    for (std::size_t i = 0; i < f.lines.size(); ++i) {
        const auto& line = Log::lines()[i].text;
        EXPECT_TRUE(line.starts_with("PREFS: " + path().string() + ": ")) << line;
        EXPECT_NE(line.find(f.lines[i]), std::string::npos) << line;
        EXPECT_TRUE(line.ends_with("; the file is kept as it is until the next save")) << line;
    }
    EXPECT_FALSE(std::filesystem::exists(path("prefs.json.corrupt")));
    EXPECT_EQ(readFile(path()), f.content) << "the file is not touched by loading it";
    EXPECT_FALSE(Prefs::isDirty());

    // The store is clean after loading, so the rewrite needs an explicit save; saveIfChanged would
    // leave the file alone.
    ASSERT_TRUE(Prefs::save());
    const auto saved = nlohmann::json::parse(readFile(path()));
    for (const auto& [key, value] : f.ints) EXPECT_EQ(saved.at(key), value) << key;
}

INSTANTIATE_TEST_SUITE_P(Table, PrefsFlawedFileTest, ::testing::ValuesIn(kFlawedFiles), [](const auto& info) {
    std::string name = info.param.name;
    for (auto& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

TEST_F(PrefsFixture, AKeyReadAsTheWrongKindIsReportedOnceAndReadsAsTheDefault) {
    writeFile(path(), R"({"p_Cash": "abc", "lastTime": 12})");
    ASSERT_TRUE(Prefs::open(path()));
    ASSERT_EQ(Log::errorCount(), 0u) << "a text under any key is a valid file";

    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Prefs::getInt("p_Cash"), 0);
        EXPECT_EQ(Prefs::getString("lastTime"), "");
        EXPECT_EQ(Prefs::getStringRef("lastTime"), "");
    }
    // Nine wrong reads give two lines, one for each key, as getString and getStringRef share the
    // report for lastTime.
    ASSERT_EQ(Log::errorCount(), 2u) << "a reader that polls every frame does not flood the log";
    EXPECT_EQ(Log::lines()[0].text, R"(PREFS: "p_Cash" holds a text, read as an integer; reading 0)");
    EXPECT_EQ(Log::lines()[1].text,
              R"(PREFS: "lastTime" holds an integer, read as a text; reading the empty text)");
    EXPECT_EQ(Prefs::getString("p_Cash"), "abc") << "the value itself is kept";

    // Written with the right kind it reads quietly; written wrong again it is reported again.
    Prefs::setInt("p_Cash", 50000);
    EXPECT_EQ(Prefs::getInt("p_Cash"), 50000);
    EXPECT_EQ(Log::errorCount(), 2u);
    Prefs::setString("p_Cash", "xyz");
    EXPECT_EQ(Prefs::getInt("p_Cash"), 0);
    EXPECT_EQ(Log::errorCount(), 3u);
    // Absent keys are no fault.
    EXPECT_EQ(Prefs::getInt("Plan4"), 0);
    EXPECT_EQ(Prefs::getString("AdStatus"), "");
    EXPECT_EQ(Log::errorCount(), 3u);
}

}  // namespace
}  // namespace sky::test
