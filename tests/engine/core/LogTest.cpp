// A log line is always one whole line: bytes that would cut it short or drive the terminal are escaped.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace sky {
namespace {

using namespace std::string_literals;

// One row of the table: what goes into Log::error and what has to come out of it.
struct Escape {
    // Shown in failure messages through PrintTo.
    const char* name;
    // A std::string, since a row may hold a NUL in the middle.
    std::string text;
    // The same text is expected in the stored line and on stderr.
    std::string kept;
};

// gtest finds this overload by argument type and calls it instead of dumping the object's bytes.
void PrintTo(const Escape& e, std::ostream* out) {
    *out << e.name;
}

// The s suffix keeps text after a NUL; a plain literal would be cut there.
const Escape kEscapes[] = {
    {"plain text", "PREFS: saved", "PREFS: saved"},
    {"embedded NUL", "refused: \"a\0b\" is not a key"s, "refused: \"a\\x00b\" is not a key"},
    {"NUL at the end", "reason\0"s, "reason\\x00"},
    {"newline", "first\nsecond", "first\\nsecond"},
    {"tab and return", "a\tb\rc", "a\\tb\\rc"},
    {"terminal escape", "\x1b[31mred", "\\x1b[31mred"},
    {"delete", "a\x7f", "a\\x7f"},
    {"UTF-8 stays", "caf\xc3\xa9", "caf\xc3\xa9"},
};

class LogEscapeTest : public ::testing::TestWithParam<Escape> {};

TEST_P(LogEscapeTest, KeepsAndPrintsOneWholeLine) {
    const Escape& e = GetParam();
    Log::clear();
    Log::setPrinting(true);
    ::testing::internal::CaptureStderr();
    Log::error(e.text);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    Log::setPrinting(false);

    // ASSERT, because back() on an empty list is undefined.
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_EQ(Log::lines().back().text, e.kept);
    EXPECT_EQ(printed, "ERROR: " + e.kept + "\n");
    EXPECT_TRUE(Log::containsError(e.kept));
}

INSTANTIATE_TEST_SUITE_P(Texts, LogEscapeTest, ::testing::ValuesIn(kEscapes));

}  // namespace
}  // namespace sky
