/*
 * Feeds argument lists to parseCommandLine and checks the options, the exit status and the text
 * written to the two streams, without starting the program. parse() stands in for main: it adds
 * the program name, builds argv and captures both streams. An empty status means the run may go
 * on, 0 that the help was printed and 2 that the command line was refused. Accepted lines are
 * checked field by field, refused ones through a table whose rows give the arguments and a text
 * the message must contain.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace sky {
namespace {

// What one call left behind; `options` is worth reading only when `status` is empty.
struct Parsed {
    std::optional<int> status;
    AppOptions options;
    std::string out, err;
};

Parsed parse(std::vector<std::string> args) {
    args.insert(args.begin(), "skyroute");
    std::vector<const char*> argv;
    // The pointers lead into the strings of `args`, so the program name goes in first and `args`
    // must not change afterwards. Unlike main's, this argv has no closing null pointer, so the
    // count alone marks its end.
    for (const auto& a : args) argv.push_back(a.c_str());
    Parsed p;
    std::ostringstream out, err;
    p.status = parseCommandLine(int(argv.size()), argv.data(), p.options, out, err);
    p.out = out.str();
    p.err = err.str();
    return p;
}

TEST(CommandLine, ReadsEveryOption) {
    // The source folder serves as --content and a file in it as --script because paths that do not
    // exist are refused for both, as the table of bad cases shows. The scene, preferences and
    // screenshot values are plain texts here.
    const std::string here = SKYROUTE_SOURCE_DIR;
    const Parsed p = parse({"--scene",
                            "Levl1_Final",
                            "--prefs",
                            "/tmp/p.json",
                            "--fps",
                            "30",
                            "--headless",
                            "--seconds",
                            "2.5",
                            "--frames",
                            "90",
                            "--script",
                            here + "/CMakeLists.txt",
                            "--autopilot",
                            "--report",
                            "--screenshot",
                            "shot.png",
                            "--size",
                            "800x600",
                            "--content",
                            here,
                            "--msaa",
                            "2"});
    ASSERT_FALSE(p.status) << p.err;
    EXPECT_EQ(p.options.scene, "Levl1_Final");
    EXPECT_EQ(p.options.prefs, "/tmp/p.json");
    EXPECT_EQ(p.options.fps, 30);
    EXPECT_TRUE(p.options.headless);
    // 2.5 has an exact binary form, so comparing for equality is sound. The frame count next to it
    // is kept as well: giving both lengths is accepted.
    EXPECT_EQ(p.options.seconds, 2.5);
    EXPECT_EQ(p.options.frames, 90);
    EXPECT_EQ(p.options.script, here + "/CMakeLists.txt");
    EXPECT_TRUE(p.options.autopilot);
    EXPECT_TRUE(p.options.report);
    EXPECT_EQ(p.options.screenshot, "shot.png");
    EXPECT_EQ(p.options.size.width, 800);
    EXPECT_EQ(p.options.size.height, 600);
    EXPECT_EQ(p.options.content, here);
    EXPECT_EQ(p.options.msaa, 2);
}

TEST(CommandLine, ReadsTheMonkeySeed) {
    // This is 2^64 - 1, the largest unsigned 64-bit number; reading it through a signed type or a
    // double would not give it back exactly.
    const Parsed p = parse({"--headless", "--monkey", "18446744073709551615", "--seconds", "5"});
    ASSERT_FALSE(p.status) << p.err;
    EXPECT_EQ(p.options.monkey, 18446744073709551615ull);
    EXPECT_FALSE(parse({"--headless"}).options.monkey);
}

TEST(CommandLine, DefaultsWhenNothingIsGiven) {
    const Parsed p = parse({});
    ASSERT_FALSE(p.status) << p.err;
    EXPECT_EQ(p.options.scene, "");
    EXPECT_EQ(p.options.fps, 60);
    EXPECT_FALSE(p.options.headless);
    // The run length stays unset although the help speaks of 600 frames, so the parser does not
    // fill that default in.
    EXPECT_FALSE(p.options.seconds);
    EXPECT_FALSE(p.options.frames);
    EXPECT_EQ(p.options.size.width, 1280);
    EXPECT_EQ(p.options.size.height, 720);
    EXPECT_TRUE(p.options.content.empty());
    EXPECT_TRUE(p.options.prefs.empty());
    EXPECT_FALSE(p.options.msaa);  // the window picks by renderer
}

TEST(CommandLine, HelpNamesTheDefaultRunLength) {
    const Parsed p = parse({"--help"});
    // An empty status does not equal 0, so this also fails if the help let the run go on.
    ASSERT_EQ(p.status, 0);
    EXPECT_NE(p.out.find("--headless"), std::string::npos);
    EXPECT_NE(p.out.find("600 frames"), std::string::npos) << p.out;
}

TEST(CommandLine, HelpSaysAnAutopilotRunLastsUntilTheLevelEnds) {
    const Parsed p = parse({"--help"});
    ASSERT_EQ(p.status, 0);
    // The sentence is searched for in one piece, so a line break inside it in the help would fail
    // the test.
    EXPECT_NE(p.out.find("With --autopilot it lasts until the level completes or fails"), std::string::npos)
        << p.out;
}

// `messagePart` is often just the option's name; where an option depends on another one, it can be
// the other's name or the whole rule.
struct BadCase {
    std::vector<std::string> args;
    const char* messagePart;
};

// gtest finds this through the namespace of BadCase and uses it to show the arguments of a failing
// case; without it the case would be shown as raw bytes.
void PrintTo(const BadCase& c, std::ostream* out) {
    for (std::size_t i = 0; i < c.args.size(); ++i) *out << (i ? " " : "") << c.args[i];
}

class BadCommandLine : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadCommandLine, ExitsWithStatusTwoAndSaysWhich) {
    const Parsed p = parse(GetParam().args);
    EXPECT_EQ(p.status, 2);
    // Going by the prefix, the message goes to the error stream and opens with the program name.
    EXPECT_TRUE(p.err.starts_with("skyroute: ")) << p.err;
    EXPECT_NE(p.err.find(GetParam().messagePart), std::string::npos) << p.err;
}

// Some rows guard against easy slips: "nan" passes a plain `< 0` test because comparisons with it
// are false, "0x600" is a width of 0, "800x600x2" has text left over after a valid size, and
// "--fps" alone has no value to read. The second --script row leaves out --headless, and the
// message must name that missing option. SKYROUTE_SOURCE_DIR has to be a string literal, as it is
// joined to the text after it.
INSTANTIATE_TEST_SUITE_P(
    Options, BadCommandLine,
    ::testing::Values(BadCase{{"--fly"}, "--fly"}, BadCase{{"--fps", "fast"}, "--fps"},
                      BadCase{{"--fps", "0"}, "--fps"}, BadCase{{"--fps"}, "--fps"},
                      BadCase{{"--frames", "-3"}, "--frames"}, BadCase{{"--frames", "1.5"}, "--frames"},
                      BadCase{{"--seconds", "-1"}, "--seconds"}, BadCase{{"--seconds", "nan"}, "--seconds"},
                      BadCase{{"--size", "800"}, "--size"}, BadCase{{"--size", "0x600"}, "--size"},
                      BadCase{{"--size", "800x600x2"}, "--size"}, BadCase{{"--size", "wide"}, "--size"},
                      BadCase{{"--headless", "--script", "/nonexistent/s.json"}, "--script"},
                      BadCase{{"--script", SKYROUTE_SOURCE_DIR "/tests/scenarios/CMakeLists.txt"},
                              "--headless"},
                      BadCase{{"--content", "/nonexistent/content"}, "--content"},
                      BadCase{{"--prefs", ""}, "--prefs: expected a file path"},
                      BadCase{{"--monkey", "7"}, "--monkey runs only with --headless"},
                      BadCase{{"--headless", "--monkey", "seven"}, "--monkey"},
                      BadCase{{"--headless", "--monkey", "7", "--autopilot"}, "--monkey"},
                      BadCase{{"--msaa", "3"}, "--msaa"}, BadCase{{"--msaa", "-4"}, "--msaa"},
                      BadCase{{"stray"}, "stray"}));

}  // namespace
}  // namespace sky
