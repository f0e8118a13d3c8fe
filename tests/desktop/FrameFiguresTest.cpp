#include <gtest/gtest.h>

#include <string>

#include "app/desktop/FrameFigures.h"

namespace sky {
namespace {

// A run at the wall-clock second 10 with 5 s of CPU already spent before it (start-up): those do
// not count. Frames every 20 ms, two of them late (40 ms and 100 ms after the one before; 32 ms is still in
// time), each costing 18.269 ms of CPU over all threads.
TEST(FrameFigures, CountsTheRunFromItsStartOnly) {
    FrameFigures f;
    f.start(10.0, 5.0);
    const double gaps[] = {0.020, 0.020, 0.040, 0.020, 0.100, 0.032, 0.020, 0.020};
    double wall = 10.0, cpu = 5.0;
    int draws = 80;
    for (double gap : gaps) {
        wall += gap;
        cpu += 0.018269;
        f.frame(wall, cpu, RenderStats{draws, std::int64_t(draws) * 100});
        draws += 2;
    }
    EXPECT_EQ(f.frames(), 8);
    EXPECT_NEAR(f.cpuMsPerFrame(), 18.269, 1e-6);
    EXPECT_NEAR(f.fps(), 8 / 0.272, 1e-6);
    EXPECT_NEAR(f.drawCallsPerFrame(), 87.0, 1e-9);  // 80, 82 … 94
    EXPECT_NEAR(f.trianglesPerFrame(), 8700.0, 1e-9);
    EXPECT_EQ(f.slowFrames(), 2);

    nlohmann::ordered_json report = {{"scene", "Levl1_Final"}};
    f.addTo(report);
    EXPECT_EQ(report.dump(),
              R"({"scene":"Levl1_Final","cpu_ms_per_frame":18.269,"fps":29.41,"draw_calls":87.0,)"
              R"("triangles":8700,"frames_over_33ms":2})");
}

TEST(FrameFigures, TheCounterShowsTheLastHalfSecond) {
    FrameFigures f;
    f.start(0.0, 0.0);
    EXPECT_EQ(f.counter(), "");
    double wall = 0;
    for (int i = 0; i < 31; ++i) f.frame(wall += 1.0 / 60, 0, RenderStats{84, 22600});
    EXPECT_EQ(std::string(f.counter()), "fps 60.0  draws 84  triangles 22600");
    // Slower frames show once the next half second is over, not before.
    for (int i = 0; i < 10; ++i) f.frame(wall += 1.0 / 25, 0, RenderStats{12, 300});
    EXPECT_EQ(std::string(f.counter()), "fps 60.0  draws 84  triangles 22600");
    for (int i = 0; i < 3; ++i) f.frame(wall += 1.0 / 25, 0, RenderStats{12, 300});
    EXPECT_EQ(std::string(f.counter()), "fps 25.0  draws 12  triangles 300");
    // Starting again forgets the last run.
    f.start(100.0, 0.0);
    EXPECT_EQ(f.counter(), "");
    EXPECT_EQ(f.frames(), 0);
    EXPECT_EQ(f.fps(), 0.0);
}

}  // namespace
}  // namespace sky
