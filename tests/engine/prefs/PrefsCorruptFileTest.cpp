// A preferences file that is not ours to read is set aside, never overwritten and never fatal.
#include <nlohmann/json.hpp>

#include "tests/engine/prefs/PrefsFixture.h"

namespace sky::test {
namespace {

using namespace std::string_literals;

// Each test writes a file at the store's path, opens it, and checks what is left on disk, in
// memory and in the log. A shared helper runs that sequence for one content and one expected
// fault, and a table of broken contents feeds it through a parameterised test. Separate tests
// cover the reported byte position, the size limit, the numbering of kept files and the extreme
// values that must still load. Opening has to succeed throughout, because a bad file counts as an
// empty store and not as a failure.
class PrefsCorruptFileTest : public PrefsFixture {
  protected:
    std::filesystem::path corruptPath() const { return path("prefs.json.corrupt"); }

    // Opening the broken file must keep its bytes beside, log one line and start empty.
    void expectSetAside(const std::string& content, const std::string& fault) {
        writeFile(path(), content);
        // Clearing after the write and just before open means the single error line counted below
        // comes from open.
        Log::clear();
        ASSERT_TRUE(Prefs::open(path())) << Prefs::lastError();
        EXPECT_EQ(Prefs::size(), 0u);
        EXPECT_FALSE(Prefs::isDirty());
        EXPECT_FALSE(std::filesystem::exists(path()));
        EXPECT_EQ(readFile(corruptPath()), content);
        ASSERT_EQ(Log::errorCount(), 1u);
        const auto& line = Log::lines().back().text;
        const auto head = "PREFS: " + path().string() + ": ";
        const auto tail = "; kept as " + corruptPath().string() + ", starting from an empty store";
        EXPECT_EQ(line.rfind(head, 0), 0u) << line;
        EXPECT_NE(line.find(fault), std::string::npos) << line;
        EXPECT_TRUE(line.size() >= tail.size() &&
                    line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
            << line;

        // The game goes on: the next save writes a fresh file and leaves the kept one alone.
        Prefs::setInt("p_Cash", 50000);
        ASSERT_TRUE(Prefs::save());
        EXPECT_EQ(nlohmann::json::parse(readFile(path())), nlohmann::json({{"p_Cash", 50000}}));
        EXPECT_EQ(readFile(corruptPath()), content);
    }
};

struct BrokenFile {
    const char* name;
    std::string content;
    const char* fault;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenFile. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const BrokenFile& file, std::ostream* out) {
    *out << file.name;
}

// Deep nesting leaves 100000 brackets unclosed yet expects the array message, so the value has to
// be refused at its first bracket and not after a full parse. In the row with good keys before a
// bad one, a and b are valid, but the helper still expects size 0: nothing loads in part. The
// binary junk needs its s suffix, since a plain literal would end at the leading NUL and repeat
// the empty-file case.
const BrokenFile kBrokenFiles[] = {
    {"truncated", R"({"p_Cash": 50000, "lastTi)", "not valid JSON at byte"},
    {"cut after a comma", R"({"p_Cash": 50000,)", "not valid JSON at byte"},
    {"empty file", "", "not valid JSON at byte"},
    {"trailing garbage", R"({"p_Cash": 1} {"p_Cash": 2})", "not valid JSON at byte"},
    {"single quotes", R"({'p_Cash': 1})", "not valid JSON at byte"},
    {"bad UTF-8 in a text", "{\"lastTime\": \"\xff\xfe\"}", "not valid JSON at byte"},
    {"number too large for any type", R"({"p_Cash": 1e999})", "not valid JSON at byte"},
    {"binary junk", "\x00\x01\x02"s, "not valid JSON at byte"},
    {"top level array", R"([{"p_Cash": 1}])", "top level is an array, not an object"},
    {"top level number", "42", "top level is a number, not an object"},
    {"top level text", R"("p_Cash")", "top level is a text, not an object"},
    {"top level null", "null", "top level is null, not an object"},
    {"float value", R"({"p_Cash": 1, "speed": 1.5})",
     R"(value of "speed" is the floating-point number 1.5, not an integer or a text)"},
    {"whole float value", R"({"p_Cash": 50000.0})",
     R"(value of "p_Cash" is the floating-point number 50000.0)"},
    {"exponent value", R"({"p_Cash": 5e4})", R"(value of "p_Cash" is the floating-point number 5e4)"},
    {"just above int32", R"({"p_Cash": 2147483648})",
     R"(value of "p_Cash" is 2147483648, outside the 32-bit integer range)"},
    {"just below int32", R"({"p_Cash": -2147483649})",
     R"(value of "p_Cash" is -2147483649, outside the 32-bit integer range)"},
    {"beyond 64 bits unsigned", R"({"p_Cash": 18446744073709551615})", "outside the 32-bit integer range"},
    {"array value", R"({"Plan2": [1]})", R"(value of "Plan2" is an array, not an integer or a text)"},
    {"object value", R"({"Plan2": {"owned": 1}})", R"(value of "Plan2" is an object)"},
    {"boolean value", R"({"AdStatus": true})", R"(value of "AdStatus" is a boolean)"},
    {"null value", R"({"AdStatus": null})", R"(value of "AdStatus" is null)"},
    {"good keys then a bad one", R"({"a": 1, "b": "x", "c": [2], "d": 4})", R"(value of "c" is an array)"},
    {"deep nesting", R"({"a": )" + std::string(100000, '['), R"(value of "a" is an array)"},
};

class PrefsBrokenFileTest : public PrefsCorruptFileTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(PrefsBrokenFileTest, IsSetAsideAndTheStoreStartsEmpty) {
    expectSetAside(GetParam().content, GetParam().fault);
}

// Test names may hold only letters, digits and underscores and must be unique, so "cut after a
// comma" becomes cut_after_a_comma. Two rows whose names differ only in punctuation would clash.
INSTANTIATE_TEST_SUITE_P(Table, PrefsBrokenFileTest, ::testing::ValuesIn(kBrokenFiles), [](const auto& info) {
    std::string name = info.param.name;
    for (auto& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

TEST_F(PrefsCorruptFileTest, TheErrorLineNamesTheByteWhereParsingStopped) {
    // Bytes count from 1: the first comma is byte 8 and the second, where a key should stand, is
    // byte 9.
    writeFile(path(), R"({"a": 1,, "b": 2})");
    ASSERT_TRUE(Prefs::open(path()));
    EXPECT_TRUE(Log::containsError("PREFS: " + path().string() + ": not valid JSON at byte 9; kept as " +
                                   corruptPath().string() + ", starting from an empty store"))
        << Log::lines().back().text;
}

TEST_F(PrefsCorruptFileTest, AnOversizedFileIsSetAsideUnread) {
    writeFile(path(), "{}");
    // Growing the file pads it with zero bytes to one past the limit. A small object followed by
    // zeros loads with a mere report, so it is the size that must cause this rejection.
    std::filesystem::resize_file(path(), Prefs::kMaxFileBytes + 1);
    ASSERT_TRUE(Prefs::open(path()));
    EXPECT_EQ(Prefs::size(), 0u);
    EXPECT_TRUE(std::filesystem::exists(corruptPath()));
    EXPECT_TRUE(Log::containsError("more than a preferences file may hold"));
}

TEST_F(PrefsCorruptFileTest, EveryRescuedFileIsKeptUnderItsOwnName) {
    // Three bad starts in a row, with a gap in the numbers left by someone tidying up by hand.
    writeFile(corruptPath(), "first junk");
    writeFile(path("prefs.json.corrupt-3"), "third junk");
    const std::pair<const char*, const char*> starts[] = {
        {"second junk", "prefs.json.corrupt-2"},
        {"fourth junk", "prefs.json.corrupt-4"},
        {"fifth junk", "prefs.json.corrupt-5"},
    };
    // The lowest free number is taken. The plain name is in use, so round one gets 2; round two
    // finds 2 and 3 in use and gets 4; round three gets 5.
    for (const auto& [content, kept] : starts) {
        SCOPED_TRACE(kept);
        writeFile(path(), content);
        Log::clear();
        ASSERT_TRUE(Prefs::open(path()));
        EXPECT_EQ(Prefs::size(), 0u);
        EXPECT_EQ(readFile(path(kept)), content);
        ASSERT_EQ(Log::errorCount(), 1u);
        EXPECT_TRUE(Log::containsError("; kept as " + path(kept).string() + ", starting from an empty store"))
            << Log::lines().back().text;
    }
    EXPECT_EQ(readFile(corruptPath()), "first junk");
    EXPECT_EQ(readFile(path("prefs.json.corrupt-3")), "third junk");
    EXPECT_FALSE(std::filesystem::exists(path()));
}

TEST_F(PrefsCorruptFileTest, TheEdgesOfTheValueRangesLoad) {
    writeFile(path(), R"({"lo": -2147483648, "hi": 2147483647, "zero": -0, "text": "", "a": 2})");
    ASSERT_TRUE(Prefs::open(path()));
    EXPECT_EQ(Log::errorCount(), 0u);
    EXPECT_FALSE(std::filesystem::exists(corruptPath()));
    // The lowest int is written as a subtraction because 2147483648 alone does not fit a 32-bit
    // int.
    EXPECT_EQ(Prefs::getInt("lo"), -2147483647 - 1);
    EXPECT_EQ(Prefs::getInt("hi"), 2147483647);
    EXPECT_EQ(Prefs::kindOf("zero"), PrefKind::Int);
    EXPECT_EQ(Prefs::kindOf("text"), PrefKind::Text);
    EXPECT_EQ(Prefs::getInt("a"), 2);
    EXPECT_EQ(Prefs::size(), 5u);
}

}  // namespace
}  // namespace sky::test
