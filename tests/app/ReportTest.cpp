/*
 * Checks the run report, the frame time statistics behind it and the conversion of seconds into a
 * frame limit. For the report, a scene is loaded and a loop stepped, then its frame count and
 * times go to makeReport with a source of optional callbacks. The statistics and limit tests need
 * no scene.
 */
#include <cstdint>
#include <limits>

#include "app/FrameLoop.h"
#include "app/FrameTimes.h"
#include "app/Report.h"
#include "app/ReportSource.h"
#include "tests/app/AppTest.h"

namespace sky {
namespace {

TEST_F(AppTest, TheReportHasEveryKeyInOrder) {
    load("Probe");
    Prefs::setInt("p_Cash", 13000);
    Prefs::setString("pilot", "Ada");
    // Without a limit every step has to run; 30 frames of 1/60 s make the 0.5 seconds expected
    // below.
    FrameLoop loop(1 / 60.f, std::nullopt);
    for (int i = 0; i < 30; ++i) ASSERT_EQ(loop.step(), FrameStatus::Ran);

    // A source with no callbacks leaves the outcome at "none" and the items at 0.
    const auto report = makeReport(loop.frames(), loop.times(), ReportSource{});
    std::vector<std::string> keys;
    for (auto it = report.begin(); it != report.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"scene", "outcome", "seconds", "items", "prefs", "frames",
                                              "frame_us"}));
    EXPECT_EQ(report["scene"], "Probe");
    EXPECT_EQ(report["outcome"], "none");
    EXPECT_NEAR(report["seconds"].get<double>(), 0.5, 1e-4);
    EXPECT_EQ(report["items"], 0);
    EXPECT_EQ(report["prefs"], nlohmann::ordered_json::parse(R"({"p_Cash": 13000, "pilot": "Ada"})"));
    EXPECT_EQ(report["frames"], 30);
    // Measured times vary between runs, so only their type and order are checked.
    ASSERT_TRUE(report["frame_us"]["median"].is_number_integer());
    ASSERT_TRUE(report["frame_us"]["max"].is_number_integer());
    EXPECT_LE(report["frame_us"]["median"].get<std::int64_t>(),
              report["frame_us"]["max"].get<std::int64_t>());
    EXPECT_EQ(report.dump().find('\n'), std::string::npos);
}

TEST_F(AppTest, TheReportSourceGivesOutcomeAndRouteItems) {
    load("Probe");
    ReportSource source;
    source.outcome = [] { return std::string("complete"); };
    source.routeItems = [] { return 7; };
    const auto report = makeReport(0, FrameTimes(), source);
    EXPECT_EQ(report["outcome"], "complete");
    EXPECT_EQ(report["items"], 7);
    EXPECT_EQ(report["frames"], 0);
    EXPECT_EQ(report["frame_us"], nlohmann::ordered_json::parse(R"({"median": 0, "max": 0})"));
}

TEST(FrameTimes, MedianAndMax) {
    struct Case {
        std::vector<std::int64_t> micros;
        std::int64_t median, max;
    };
    // An even count averages the middle two and drops the fraction: 1, 2, 3, 4 gives 2.5, so 2.
    const Case cases[] = {
        {{}, 0, 0},      {{5}, 5, 5}, {{1, 9, 3}, 3, 9}, {{4, 1, 3, 2}, 2, 4}, {{10, 10, 30, 30}, 20, 30},
        {{7, -3}, 3, 7},  // a clock step back counts as 0
    };
    for (const Case& c : cases) {
        // Up to four values follow the 2 given here, and the median of 20 needs all four counted.
        FrameTimes times(2);
        for (auto m : c.micros) times.record(m);
        EXPECT_EQ(times.medianMicros(), c.median) << ::testing::PrintToString(c.micros);
        EXPECT_EQ(times.maxMicros(), c.max) << ::testing::PrintToString(c.micros);
    }
}

TEST(FrameLimit, TheStricterOfFramesAndSeconds) {
    EXPECT_EQ(frameLimitOf(std::nullopt, std::nullopt, 1 / 60.f), std::nullopt);
    EXPECT_EQ(frameLimitOf(100, std::nullopt, 1 / 60.f), 100);
    EXPECT_EQ(frameLimitOf(std::nullopt, 2.5, 1 / 60.f), 150);
    // As a float 1/50 is slightly under 0.02, so the exact quotient lies just above 50; it must
    // not round up to 51.
    EXPECT_EQ(frameLimitOf(std::nullopt, 1.0, 1 / 50.f), 50);
    EXPECT_EQ(frameLimitOf(std::nullopt, 0.01, 1 / 60.f), 1);  // a part frame is a frame
    EXPECT_EQ(frameLimitOf(100, 1.0, 1 / 60.f), 60);
    EXPECT_EQ(frameLimitOf(10, 1.0, 1 / 60.f), 10);
    // Zero seconds means no frames at all, unlike nullopt, which means no limit.
    EXPECT_EQ(frameLimitOf(std::nullopt, 0.0, 1 / 60.f), 0);
}

TEST(FrameLimit, AWaitBeyondAnyFrameCountIsEndlessNotNegative) {
    // A scenario may ask for any finite wait; more frames than a 64-bit count holds is simply forever.
    const FrameLoop loop(1 / 60.f, std::nullopt);
    // A 64-bit count ends near 9.2e18, and converting a larger double to it is undefined, so the
    // clamp must come before the cast.
    const auto endless = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(loop.framesFor(1e300), endless);
    EXPECT_EQ(loop.framesFor(std::numeric_limits<double>::max()), endless);
}

}  // namespace
}  // namespace sky
