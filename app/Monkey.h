#pragma once
// A random player for soak tests: taps shown widgets, drags sliders and the screen, tilts the device,
// presses the back key and waits, all through the scripted input a finger would use. The same seed
// gives the same run. It fails when a scene load fails or when nothing on the screen can be pressed
// for longer than a player would wait; a frame that does not return ends the process (FrameWatchdog).
// A load of a scene whose file the content does not have yet ends the run without failing it: the
// game got there soundly and there is nothing more to play.
#include <cstdint>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/MonkeyControls.h"
#include "engine/core/Math.h"

namespace sky {

class FrameLoop;
class ScriptedInput;

class Monkey {
  public:
    /// Longest stretch of unscaled time with no usable control: splash bars, the loading screen and
    /// opening shots take up to about 3 s.
    static constexpr double kMaxSecondsWithoutControl = 8;
    /// Wall-clock time a frame may take, sanitizers included.
    static constexpr double kFrameTimeoutSeconds = 30;

    Monkey(std::uint64_t seed, FrameLoop& loop, ScriptedInput& input);

    /// Plays until the loop's frame limit or the game asks to quit; 0 when nothing went wrong, else 1
    /// with one line on `err`. A summary line goes to `out`.
    int run(std::ostream& out, std::ostream& err);

  private:
    void act();
    void tap(const MonkeyControl& control);
    void dragSlider(const MonkeyControl& control);
    void swipe();
    void tilt();
    void backKey();
    void wait(int frames);
    void glide(int finger, Vec2 from, Vec2 to, int frames);
    /// One frame and its checks; false once the run is over (limit, quit or failure).
    bool step();
    void checkControls();
    void loadFailed(const std::string& failure);
    void fail(const std::string& why);

    int randomInt(int lo, int hi);
    float randomFloat(float lo, float hi);
    Vec2 randomPoint();
    Vec2 randomPointIn(const UiRect& rect);

    std::uint64_t seed_;
    FrameLoop& loop_;
    ScriptedInput& input_;
    std::mt19937_64 random_;
    std::vector<MonkeyControl> controls_;
    std::int64_t lastControlFrame_ = 0;
    double longestWithoutControl_ = 0;
    std::string missingScene_;
    bool over_ = false;
    bool quit_ = false;
    std::string failure_;
    std::set<std::string> scenes_;
    int taps_ = 0, drags_ = 0, swipes_ = 0, tilts_ = 0, backKeys_ = 0;
};

}  // namespace sky
