#pragma once
// Game time. The runtime advances it once per frame; behaviours read it.
#include <cstdint>

namespace sky {

class Time {
  public:
    /// The frame's game time in seconds: unscaled frame time × time scale (0 while the scale is 0).
    static float deltaTime();
    /// The frame's real duration in seconds, clamped to [0, 0.333].
    static float unscaledDeltaTime();
    /// deltaTime smoothed over recent frames.
    static float smoothDeltaTime();
    /// Game seconds since the application started (stops while the time scale is 0).
    static double time();
    /// Real seconds since the application started.
    static double unscaledTime();
    /// Frames run since the application started; the first frame is number 1.
    static std::int64_t frameCount();
    static float timeScale();
    /// Negative or non-finite scales are refused with an error line.
    static void setTimeScale(float scale);
    /// Length of one physics step in game seconds.
    static constexpr float fixedDeltaTime() { return 0.02f; }
    /// Frame rate the platform is asked to run at; -1 means the platform default.
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);

    /// Runtime only: start a new frame of the given real duration.
    static void beginFrame(float unscaledDt);
    /// Back to the program-start state.
    static void reset();
};

}  // namespace sky
